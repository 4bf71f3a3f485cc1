// The scene "Home": fitted camera, random background, the start-up loader, the sound and music
// players, the title, the menu (five modes with their progress, rate, share and the two switches),
// the first-run tutorial panel and the controller that brings them to life.
#include "game/shell/HomeScene.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "game/board/PanelTutorial.h"
#include "game/shell/GameSettingDataScript.h"
#include "game/shell/HomeManagerScript.h"
#include "game/shell/RandomBackground.h"
#include "game/shell/SceneScript.h"
#include "game/shell/fx/HomeFx.h"
#include "game/shell/fx/ParentTint.h"
#include "game/state/AudioButtonScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/InitFilesScript.h"
#include "game/state/MusicButtonScript.h"
#include "game/state/MusicStatic.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

constexpr Vec2 backgroundSize{13, 23.2f};  // covers every fitted view from 3:4 to 9:19.5
constexpr Vec2 roundButtonSize{1.25f, 1.31f};
constexpr Vec2 iconSize{0.72f, 0.72f};
constexpr Vec2 modeButtonSize{4.32f, 1.8f};  // the pill's own 2.4 : 1
constexpr float modeStep = 2.15f;
constexpr Vec2 cellSize{1.0f, 1.09f};  // a tile plate that fits a tray slot
constexpr Color white{1, 1, 1, 1};
constexpr Color ink{0.29f, 0.2f, 0.45f, 1};  // the panels' text, the purple of their rim

Font mainFont() {
    return loadFont("Fonts/NotoSans");
}

// ---- building blocks ----

Object& image(const std::string& name, Object& parent, const std::string& sprite, Vec2 size, Vec2 at) {
    Object& object = createObject(name, &parent);
    object.local().position = {at.x, at.y, 0};
    Image& picture = object.add<Image>();
    picture.sprite = loadSprite(sprite);
    picture.size = size;
    picture.raycastTarget = false;
    return object;
}

Text& label(const std::string& name, Object& parent, const std::string& text, float size, Color color,
            Vec2 at) {
    Object& object = createObject(name, &parent);
    object.local().position = {at.x, at.y, 0};
    Text& label = object.add<Text>();
    label.text = text;
    label.font = mainFont();
    label.size = size;
    label.color = color;
    return label;
}

// White letters over a soft dark copy of themselves, for titles on coloured art.
void shadowedTitle(Object& parent, const std::string& text, float size, Color shadow, Vec2 at) {
    label({}, parent, text, size, shadow, {at.x + size * 0.05f, at.y - size * 0.08f});
    label({}, parent, text, size, white, at);
}

Object& anchored(const std::string& name, Object* parent, Vec2 viewPoint, Vec2 offset) {
    Object& object = createObject(name, parent);
    Anchor& anchor = object.add<Anchor>();
    anchor.viewPoint = viewPoint;
    anchor.offset = offset;
    return object;
}

// A tappable picture; its bindings run in order when it is clicked.
Button& button(Object& object, const std::string& sprite, Vec2 size) {
    Image& face = object.add<Image>();
    face.sprite = loadSprite(sprite);
    face.size = size;
    return object.add<Button>();
}

// Every button of the home screen clicks through `scene` first, then does what it is for.
void bindAfterClick(Button& tap, SceneScript& scene, std::function<void()> action) {
    tap.addBinding([&scene] { scene.playAudioClick(); });
    tap.addBinding(std::move(action));
}

// A tile plate with a picture laid on its face (the face is the plate's upper 168 of 192 pixels).
Object& plateWithPicture(const std::string& name, Object& parent, const std::string& plate,
                         const std::string& picture, Vec2 size, Vec2 at) {
    Object& object = image(name, parent, plate, size, at);
    image({}, object, picture, {size.x * 0.82f, size.x * 0.82f}, {0, size.y * 0.0625f});
    return object;
}

// ---- the loader's companions: the two long-lived players ----

AudioClip effect(const std::string& name) {
    return loadClip("Audio/" + name);
}

void addAudioPlayer() {
    Object& player = createObject("AudioStatic");
    auto& audio = player.add<AudioStatic>();
    audio.audioSourceEffect = player.add<AudioSource>();
    audio.audioSourceTap = player.add<AudioSource>();
    audio.hint = effect("hint");
    audio.refresh = effect("refresh");
    audio.match = effect("match");
    audio.win = effect("win");
    audio.gameOver = effect("gameOver");
    audio.tapUnit = effect("tapUnit");
    audio.click = effect("click");
    audio.tapEndless = effect("tapEndless");
    audio.moveFast = effect("moveFast");
    audio.drop = effect("drop");
    audio.clear = effect("clear");
}

void addMusicPlayer() {
    Object& player = createObject("MusicStatic");
    auto& music = player.add<MusicStatic>();
    AudioSource& source = player.add<AudioSource>();
    source.loop = true;
    music.audioSource = source;
    music.audiosLoop = loadAllClips("Music");
}

// ---- the menu ----

struct Mode {
    const char* buttonName;  // after its scene change
    const char* title;
    const char* labelName;
    const char* art;
    const char* badge;  // the picture on the tile at the pill's left end
    Color shade;        // a dark tone of the button's colour, for the progress line and the shadow
    void (SceneScript::*open)();
    Ref<Text> HomeManagerScript::*progress;  // the controller's field for the label
};

const std::array<Mode, 5> modes{{
        {"OpenGameClassic",
         "Classic",
         "textLevelClassic",
         "UI/buttonGreen",
         "Animal/69",
         {0.1f, 0.38f, 0.16f, 1},
         &SceneScript::OpenGameClassic,
         &HomeManagerScript::textLevelClassic},
        {"OpenGameTravel",
         "Travel",
         "textLevelTravel",
         "UI/buttonBlue",
         "SpriteRoadMap/00_Japan/0",
         {0.08f, 0.3f, 0.52f, 1},
         &SceneScript::OpenGameTravel,
         &HomeManagerScript::textLevelTravel},
        {"OpenGameUnlimited",
         "Hard",
         "textLevelUnlimited",
         "UI/buttonRed",
         "Animal/32",
         {0.5f, 0.1f, 0.14f, 1},
         &SceneScript::OpenGameUnlimited,
         &HomeManagerScript::textLevelUnlimited},
        {"OpenEndless",
         "Endless",
         "textLevelEndless",
         "UI/buttonOrange",
         "Animal/64",
         {0.5f, 0.24f, 0.02f, 1},
         &SceneScript::OpenEndless,
         &HomeManagerScript::textLevelEndless},
        {"OpenZumbla",
         "Zumbla",
         "textLevelZumbla",
         "UI/buttonPurple",
         "Animal/90",
         {0.3f, 0.16f, 0.55f, 1},
         &SceneScript::OpenZumbla,
         &HomeManagerScript::textLevelZumbla},
}};

// A pill with the mode's name and, under it, the label the controller fills with its progress.
Text& addModeButton(Object& column, const Mode& mode, float y, SceneScript& scene) {
    Object& object = createObject(mode.buttonName, &column);
    object.local().position = {0, y, 0};
    Button& tap = button(object, mode.art, modeButtonSize);
    bindAfterClick(tap, scene, [&scene, open = mode.open] { (scene.*open)(); });
    Object& badge =
            plateWithPicture({}, object, "BackgroundUnit/4", mode.badge, {1.3f, 1.42f}, {-2.0f, 0.12f});
    badge.local().rotation = -8;
    badge.get<Image>()->raycastTarget = true;  // a tap on the badge is a tap on its pill
    Color shadow = mode.shade;
    shadow.a = 0.55f;
    shadowedTitle(object, mode.title, 0.62f, shadow, {0.3f, 0.3f});
    return label(mode.labelName, object, {}, 0.38f, mode.shade, {0.3f, -0.32f});
}

Object& icon(const std::string& name, const std::string& sprite, Object& parent) {
    return image(name, parent, sprite, iconSize, {0, 0.03f});
}

Object& roundButton(const std::string& name, Object& bar, float x, const std::string& face) {
    Object& object = createObject(name, &bar);
    object.local().position = {x, 0, 0};
    button(object, face, roundButtonSize);
    return object;
}

// A round switch; its tap clicks, then flips the switch.
template <class Switch>
Switch& addToggle(const std::string& name, Object& bar, float x, SceneScript& scene) {
    Object& toggle = roundButton(name, bar, x, "UI/buttonRoundBlue");
    auto& script = toggle.add<Switch>();
    bindAfterClick(*toggle.get<Button>(), scene, [&script] { script.SoundClick(); });
    return script;
}

// A round button that clicks, then runs one SceneScript operation.
void addSceneButton(const char* name, Object& bar, float x, const std::string& face, const std::string& glyph,
                    SceneScript& scene, void (SceneScript::*operation)()) {
    Object& object = roundButton(name, bar, x, face);
    icon({}, glyph, object);
    bindAfterClick(*object.get<Button>(), scene, [&scene, operation] { (scene.*operation)(); });
}

// Bottom left, part of the menu: rate and share.
void addStoreButtons(Object& panelTop, SceneScript& scene) {
    Object& bar = anchored("StoreButtons", &panelTop, {-1, -1}, {0, 0.95f});
    addSceneButton("Rating", bar, 1.2f, "UI/buttonRoundPurple", "UI/iconRate", scene, &SceneScript::Rating);
    addSceneButton("ShareGame", bar, 2.6f, "UI/buttonRoundGreen", "UI/iconShare", scene,
                   &SceneScript::ShareGame);
}

Object& buildPanelTop(HomeManagerScript& home, SceneScript& scene) {
    Object& panelTop = createObject("panelTop");
    Object& column = anchored("Modes", &panelTop, {0, 0}, {0.25f, -1.1f});
    for (std::size_t i = 0; i < modes.size(); ++i) {
        float y = modeStep * (2 - static_cast<float>(i));
        home.*modes[i].progress = addModeButton(column, modes[i], y, scene);
    }
    addStoreButtons(panelTop, scene);
    return panelTop;
}

// ---- the tutorial panel ----

// Cells 5, 6, 9 are one animal and 7, 8, 2 another, as the demonstration matches them; the covered
// cells 0, 1, 3 and 4 show animals of their own.
constexpr std::array<int, 10> cellAnimals{40, 52, 39, 75, 54, 69, 69, 39, 39, 69};
constexpr std::array<int, 7> queueAnimals{79, 17, 59, 122, 44, 98, 114};
constexpr float lowerRowY = 0.7f;
constexpr float upperRowY = 1.3f;  // each upper cell covers the top half of the one below
constexpr float cellStep = 1.15f;
constexpr Vec2 trayAt{0, -1.25f};
constexpr Vec2 traySize{8.2f, 1.509f};  // the picture's 1000 x 184

// The centre of the tray picture's slot k (inner squares from x = 22 + 136 k, y = 22, 124 x 136 px).
Vec2 slotCentre(int slot) {
    float pixelsToUnits = traySize.x / 1000;
    return {trayAt.x - traySize.x / 2 + (22 + 136 * static_cast<float>(slot) + 62) * pixelsToUnits,
            trayAt.y + traySize.y / 2 - (22 + 68) * pixelsToUnits};
}

// An animal tile whose animal follows the plate's tint, as a covered tile greys as a whole.
Image& tile(const std::string& name, Object& parent, int animal, Vec2 at) {
    Object& plate = plateWithPicture(name, parent, "BackgroundUnit/0", "Animal/" + std::to_string(animal),
                                     cellSize, at);
    plate.children().front()->add<ParentTint>();
    return *plate.get<Image>();
}

Object& hint(const std::string& name, Object& panel, const std::string& text) {
    Text& hint = label(name, panel, text, 0.46f, ink, {0, 2.95f});
    hint.box = {7.6f, 0};
    return hint.object();
}

Object& buildPanelTutorial(Object& panelTop, SceneScript& scene) {
    Object& panel = anchored("panelTutorial", nullptr, {0, 0}, {0, -1.7f});
    auto& tutorial = panel.add<PanelTutorial>();
    image("Panel", panel, "UI/panel", {8.9f, 9.0f}, {0, 0});
    image("Header", panel, "UI/panelHeader", {5.4f, 1.27f}, {0, 4.4f});
    shadowedTitle(panel, "How to play", 0.58f, {0.55f, 0.25f, 0.02f, 0.6f}, {0, 4.51f});
    tutorial.textHold = hint("textHold", panel, "Tapped tiles wait here, in seven slots");
    tutorial.textCanNotClick = hint("textCanNotClick", panel, "A tile under another one can't be tapped yet");
    tutorial.textClick = hint("textClick", panel, "Tap free tiles: three alike vanish!");

    for (int cell = 0; cell < 10; ++cell) {
        float x = cellStep * static_cast<float>(cell % 5 - 2);
        float y = cell < 5 ? lowerRowY : upperRowY;
        Object& rest = createObject("cell_StartPosition" + std::to_string(cell), &panel);
        rest.local().position = {x, y, 0};
        tutorial.cell_StartPosition.push_back(rest);
    }
    image("Tray", panel, "UI/tray", traySize, trayAt);
    for (int slot = 0; slot < 7; ++slot) {
        Image& dummy = tile("arrTempUnitOnQueue" + std::to_string(slot), panel, queueAnimals[slot],
                            slotCentre(slot));
        dummy.object().add<CanvasGroup>().blocksRaycasts = false;
        tutorial.arrTempUnitOnQueue.push_back(dummy.object());
    }
    for (int cell = 0; cell < 10; ++cell) {
        Vec3 rest = tutorial.cell_StartPosition[cell]->local().position;
        tutorial.arrImageCell.push_back(
                tile("arrImageCell" + std::to_string(cell), panel, cellAnimals[cell], {rest.x, rest.y}));
    }

    Object& ok = createObject("buttonOk", &panel);
    ok.local().position = {0, -3.3f, 0};
    Button& tap = button(ok, "UI/buttonGreen", {3.36f, 1.4f});
    shadowedTitle(ok, "OK", 0.62f, {0.1f, 0.38f, 0.16f, 0.55f}, {0, 0.12f});
    Ref<Object> panelRef = panel;
    Ref<Object> menuRef = panelTop;
    bindAfterClick(tap, scene, [panelRef] { panelRef->setActive(false); });
    tap.addBinding([menuRef] { menuRef->setActive(true); });
    tutorial.buttonOk = ok;

    Object& handRest = createObject("handStartPosition", &panel);
    handRest.local().position = {3.45f, 0.5f, 0};
    tutorial.handStartPosition = handRest;
    // The hand's object stands at the fingertip, so every move points the fingertip at its goal.
    Object& hand = createObject("hand", &panel);
    hand.local().position = handRest.local().position;
    image({}, hand, "Tutorial/hand", {1.1f, 1.1f}, {0.17f, -0.495f});
    tutorial.hand = hand;

    panel.setActive(false);
    return panel;
}

// ---- the scene ----

void buildHome() {
    Object& camera = createObject("MainCamera");
    camera.add<Camera>();
    camera.add<GameSettingDataScript>();

    Object& background = createObject("Background");
    Image& backdrop = background.add<Image>();
    backdrop.size = backgroundSize;
    backdrop.raycastTarget = false;
    background.add<RandomBackground>();

    addLoaderAndPlayers();

    auto& scene = createObject("SceneScript").add<SceneScript>();
    auto& home = createObject("HomeManagerScript").add<HomeManagerScript>();
    home.fxs = loadAllTemplates("HomeFx");

    Object& title = anchored("Logo", nullptr, {0, 1}, {0, -2.9f});
    Image& logo = title.add<Image>();
    logo.sprite = loadSprite("Home/logo");
    logo.size = {6.4f, 2.69f};
    logo.raycastTarget = false;

    Object& panelTop = buildPanelTop(home, scene);
    home.panelTop = panelTop;
    addSwitches(scene);
    home.panelTutorial = buildPanelTutorial(panelTop, scene);
}

}  // namespace

void addLoaderAndPlayers() {
    createObject("InitFilesScript").add<InitFilesScript>();
    addAudioPlayer();
    addMusicPlayer();
}

// The switches stay at hand while the tutorial plays.
void addSwitches(SceneScript& scene) {
    Object& bar = anchored("Switches", nullptr, {1, -1}, {0, 0.95f});
    auto& music = addToggle<MusicButtonScript>("MusicButtonScript", bar, -2.6f, scene);
    music.musicOn = icon("musicOn", "UI/iconMusicOn", music.object());
    music.musicOff = icon("musicOff", "UI/iconMusicOff", music.object());
    auto& sound = addToggle<AudioButtonScript>("AudioButtonScript", bar, -1.2f, scene);
    sound.soundOn = icon("soundOn", "UI/iconSoundOn", sound.object());
    sound.soundOff = icon("soundOff", "UI/iconSoundOff", sound.object());
}

void registerHomeScene() {
    registerHomeFx();
    registerScene("Home", buildHome);
}

}  // namespace game
