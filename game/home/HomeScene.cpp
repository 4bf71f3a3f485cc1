// The scene "Home": fitted camera, random background, the start-up loader, the sound and music
// players, the advert pacer (here first, as every run starts here) and the back key, the title, the menu
// (the modes with their progress, statistics and settings, rate, share and the two switches), the
// first-run tutorial panel and the controller that brings them to life.
#include "game/home/HomeScene.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "game/home/HomeColumn.h"
#include "game/home/HomeManagerScript.h"
#include "game/home/PanelTutorial.h"
#include "game/home/fx/HomeFx.h"
#include "game/home/fx/ParentTint.h"
#include "game/mode/SceneScript.h"
#include "game/screen/GameSettingDataScript.h"
#include "game/shell/ShellPieces.h"
#include "game/state/AudioStatic.h"
#include "game/state/InitFilesScript.h"
#include "game/state/MusicStatic.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/focus.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/toast.h"

namespace game {

namespace {

using namespace engine;

constexpr Vec2 modeButtonSize{4.32f, 1.8f};  // the pill's own 2.4 : 1
constexpr float modeTitleWidth = 2.9f;       // between the badge and the pill's rounded end
constexpr float modeLineWidth = 3.2f;        // the line under it, in smaller letters
constexpr float modeColumnX = 0.25f;         // a little right of the middle, for the badges at the left
constexpr Vec2 logoSize{6.4f, 2.69f};
constexpr float logoDrop = 3.0f;       // the logo's centre below the view's top edge
constexpr float barRise = 0.95f;       // the bottom buttons' centres above the view's bottom edge
// The top corners' buttons, wholly inside the view and above the logo's box.
constexpr float cornerDrop = ui::theme::roundButtonSize.y / 2 + 0.05f;
constexpr Vec2 cellSize{1.0f, 1.09f};  // a tile plate that fits a tray slot
// The levels button stands just right of its pill, a finger wide however the column is scaled.
constexpr float levelsButtonScale = 1.2f;
constexpr Vec2 levelsButtonAt{modeButtonSize.x / 2 + 0.1f + levelsButtonScale * ui::theme::roundButtonSize.x / 2,
                              0};
// The corner round buttons, a little apart, their outer edges 0.55 in from the view's.
constexpr float cornerButtonX = 0.55f + ui::theme::roundButtonSize.x / 2;
constexpr float nextCornerButtonX = cornerButtonX + ui::theme::roundButtonSize.x + 0.1f;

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
    music.tracksFolder = "Music";
    music.audiosLoop = loadAllClips(music.tracksFolder);
}

// ---- the menu ----

// The round button beside a pill that opens the mode's levels; the pill still plays the current
// level.
void addLevelsButton(Object& pill, const HomeEntry& mode, SceneScript& scene) {
    Button& levels = ui::roundButton(mode.levelsButton, &pill, levelsButtonAt, "Yellow", "UI/iconLevels");
    levels.object().setLocalScale({levelsButtonScale, levelsButtonScale, 1});
    ui::clickThen(levels, [&scene, open = mode.openLevels] { (scene.*open)(); });
}

// A pill with the mode's name and, under it, the label the controller fills with its progress; its
// column places it. Every button of the home screen clicks first, then does what it is for.
Object& addModeButton(Object& column, const HomeEntry& mode, HomeManagerScript& home, SceneScript& scene) {
    Button& tap = ui::button(mode.buttonName, &column, {}, mode.art, modeButtonSize);
    Object& object = tap.object();
    ui::clickThen(tap, [&scene, open = mode.open] { (scene.*open)(); });
    Object& badge =
            ui::plate({}, &object, {-2.0f, 0.12f}, "BackgroundUnit/4", mode.badge, {1.3f, 1.42f}).object();
    badge.setLocalRotation(-8);
    badge.get<Image>()->raycastTarget = true;  // a tap on the badge is a tap on its pill
    if (mode.badgePicture)
        home.*mode.badgePicture = *badge.children().front()->get<Image>();
    Color shadow = mode.shade;
    shadow.a = 0.55f;
    ui::shadowedTitle(&object, {0.3f, 0.3f}, tr(mode.title), ui::theme::headlineLetters, shadow, modeTitleWidth);
    home.*mode.progress = ui::label(mode.labelName, &object, {0.3f, -0.32f}, {}, 0.38f, mode.shade);
    ui::shrinkToFit(*(home.*mode.progress), modeLineWidth);
    if (mode.levelsButton)
        addLevelsButton(object, mode, scene);
    return object;
}

// A round button that clicks, then runs one SceneScript operation.
void addSceneButton(const char* name, Object& bar, float x, const std::string& colour,
                    const std::string& glyph, SceneScript& scene, void (SceneScript::*operation)()) {
    ui::clickThen(ui::roundButton(name, &bar, {x, 0}, colour, glyph),
                  [&scene, operation] { (scene.*operation)(); });
}

// Bottom left, part of the menu: rate and share.
void addStoreButtons(Object& panelTop, SceneScript& scene) {
    Object& bar = ui::anchored("StoreButtons", &panelTop, {-1, -1}, {0, barRise});
    addSceneButton("Rating", bar, cornerButtonX, "Purple", "UI/iconRate", scene, &SceneScript::Rating);
    addSceneButton("ShareGame", bar, nextCornerButtonX, "Green", "UI/iconShare", scene, &SceneScript::ShareGame);
}

// The top corners, part of the menu: the statistics at the left, the settings at the right.
void addScreenButtons(Object& panelTop, SceneScript& scene) {
    Object& left = ui::anchored("StatisticsCorner", &panelTop, {-1, 1}, {0, -cornerDrop});
    addSceneButton("OpenStatistics", left, cornerButtonX, "Orange", "UI/iconStatistics", scene,
                   &SceneScript::OpenStatistics);
    Object& right = ui::anchored("SettingsCorner", &panelTop, {1, 1}, {0, -cornerDrop});
    addSceneButton("OpenSettings", right, -cornerButtonX, "Blue", "UI/iconSettings", scene,
                   &SceneScript::OpenSettings);
}

// The entries share the band between the logo and the bottom buttons.
void addModeColumn(Object& panelTop, std::span<const HomeEntry> entries, HomeManagerScript& home,
                   SceneScript& scene) {
    Object& column = ui::anchored("Modes", &panelTop, {0, 0}, {modeColumnX, 0});
    auto& stacking = column.add<HomeColumn>();
    stacking.entryHeight = modeButtonSize.y;
    stacking.clearTop = logoDrop + logoSize.y / 2;
    stacking.clearBottom = barRise + ui::theme::roundButtonSize.y / 2;
    for (const HomeEntry& entry : entries)
        stacking.entries.push_back(addModeButton(column, entry, home, scene));
}

Object& buildPanelTop(std::span<const HomeEntry> entries, HomeManagerScript& home, SceneScript& scene) {
    Object& panelTop = ui::node("panelTop", nullptr);
    addModeColumn(panelTop, entries, home, scene);
    addStoreButtons(panelTop, scene);
    addScreenButtons(panelTop, scene);
    return panelTop;
}

// ---- the tutorial panel ----

// The tutorial's words: a hint for each part of the demonstration, the queue's sweep saying what a
// full tray means.
constexpr const char* tutorialTitle = englishMessage("How to play");
constexpr const char* hintQueue =
        englishMessage("Tapped tiles wait here, in seven slots\nAll seven full and the level is lost");
constexpr const char* hintCovered = englishMessage("A tile under another one can't be tapped yet");
constexpr const char* hintTap = englishMessage("Tap free tiles: three alike vanish!");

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
    Image& plate =
            ui::plate(name, &parent, at, "BackgroundUnit/0", "Animal/" + std::to_string(animal), cellSize);
    plate.object().children().front()->add<ParentTint>();
    return plate;
}

Object& hint(const std::string& name, Object& panel, const std::string& text) {
    Text& hint = ui::label(name, &panel, {0, 2.95f}, text, 0.46f, ui::theme::purpleInk);
    hint.box = {7.6f, 0};
    return hint.object();
}

Object& buildPanelTutorial(Object& panelTop) {
    Object& panel = ui::anchored("panelTutorial", nullptr, {0, 0}, {0, -1.7f});
    auto& tutorial = panel.add<PanelTutorial>();
    ui::picture("Panel", &panel, {0, 0}, "UI/panel", {8.9f, 9.0f});
    ui::picture("Header", &panel, {0, 4.4f}, "UI/panelHeader", {5.4f, 1.27f});
    ui::shadowedTitle(&panel, {0, 4.51f}, tr(tutorialTitle), 0.58f, {0.55f, 0.25f, 0.02f, 0.6f});
    tutorial.textHold = hint("textHold", panel, tr(hintQueue));
    tutorial.textCanNotClick = hint("textCanNotClick", panel, tr(hintCovered));
    tutorial.textClick = hint("textClick", panel, tr(hintTap));

    for (int cell = 0; cell < 10; ++cell) {
        float x = cellStep * static_cast<float>(cell % 5 - 2);
        float y = cell < 5 ? lowerRowY : upperRowY;
        tutorial.cell_StartPosition.push_back(
                ui::node("cell_StartPosition" + std::to_string(cell), &panel, {x, y}));
    }
    ui::picture("Tray", &panel, trayAt, "UI/tray", traySize);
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

    Button& tap = ui::button("buttonOk", &panel, {0, -3.3f}, "UI/buttonGreen", {3.48f, 1.45f});
    ui::shadowedTitle(&tap.object(), {0, 0.12f}, tr("OK"), ui::theme::headlineLetters,
                      {0.1f, 0.38f, 0.16f, 0.55f});
    Ref<Object> panelRef = panel;
    Ref<Object> menuRef = panelTop;
    ui::clickThen(tap, [panelRef] { panelRef->setActive(false); });
    tap.addBinding([menuRef] { menuRef->setActive(true); });
    tutorial.buttonOk = tap.object();
    tap.object().add<FocusFirst>();  // the focus comes to OK when it shows

    constexpr Vec2 handRest{3.45f, 0.5f};
    tutorial.handStartPosition = ui::node("handStartPosition", &panel, handRest);
    // The hand's object stands at the fingertip, so every move points the fingertip at its goal.
    Object& hand = ui::node("hand", &panel, handRest);
    ui::picture({}, &hand, {0.17f, -0.495f}, "Tutorial/hand", {1.1f, 1.1f});
    tutorial.hand = hand;

    panel.setActive(false);
    return panel;
}

}  // namespace

// ---- the scene ----

void buildHome(std::span<const HomeEntry> entries) {
    ui::cameraAndBackground<GameSettingDataScript>();
    Object& decorations = ui::node("Decorations", nullptr);
    addLoaderAndPlayers();
    addAdvertPacer();
    addBackKey();

    auto& scene = ui::node("SceneScript", nullptr).add<SceneScript>();
    auto& home = ui::node("HomeManagerScript", nullptr).add<HomeManagerScript>();
    home.fxs = loadAllTemplates("HomeFx");
    home.decorations = decorations;

    Object& title = ui::anchored("Logo", nullptr, {0, 1}, {0, -logoDrop});
    ui::addPicture(title, "Home/logo", logoSize);
    // Notices (the back key's, the share's) cover the logo for a moment, clear of every button.
    toast::placeOver(title);

    Object& panelTop = buildPanelTop(entries, home, scene);
    home.panelTop = panelTop;
    addSwitches();
    home.panelTutorial = buildPanelTutorial(panelTop);
}

void addLoaderAndPlayers() {
    createObject("InitFilesScript").add<InitFilesScript>();
    addAudioPlayer();
    addMusicPlayer();
}

// The switches stay at hand while the tutorial plays.
void addSwitches() {
    Object& bar = ui::anchored("Switches", nullptr, {1, -1}, {0, barRise});
    ui::musicSwitch(&bar, {-nextCornerButtonX, 0});
    ui::soundSwitch(&bar, {-cornerButtonX, 0});
}

void registerHomeScene() {
    registerHomeFx();
    registerScene("Home", [] { buildHome(homeEntries()); });
}

}  // namespace game
