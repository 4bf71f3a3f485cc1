// The design of the board scene: every object, its place at the 9 × 16 reference view, its picture
// and its button bindings. The bars cling to the top and bottom edges of taller views; the board and
// the tray stay around the centre.
#include "game/board/GameClassicScene.h"

#include <string>

#include "game/board/ButtonMatch3Script.h"
#include "game/board/ButtonRefreshScript.h"
#include "game/board/ClassicManager.h"
#include "game/board/Classic_PanelWinLose.h"
#include "game/board/LayerGrid.h"
#include "game/board/win/PrefabWin.h"
#include "game/shell/HandleCameraScript.h"
#include "game/shell/RandomBackground.h"
#include "game/shell/SceneScript.h"
#include "game/state/AudioButtonScript.h"
#include "game/state/MusicButtonScript.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

constexpr const char* emptyCellTemplate = "GameClassic/Empty";

constexpr Color ink{0.16f, 0.2f, 0.3f, 1};
constexpr Color softInk{0.36f, 0.4f, 0.5f, 1};
constexpr Color white = Color::white();
constexpr Color dimmer{0.05f, 0.07f, 0.12f, 0.6f};
constexpr Vec2 screenCover{13, 23.2f};  // covers every fitted view from 3:4 to 9:19.5

// Board: nine plates across the nine-unit width with a little room at the edges.
constexpr float boardY = 1.25f;
constexpr Vec2 cellSize{0.95f, 1.03f};
constexpr float layerWaitX = 10;  // beyond the edge of every fitted view

// Tray: tray.png is 1000 × 184 px; slot k's inner square is centred at x = 84 + 136 k px.
constexpr float trayY = -4.55f;
constexpr float trayWidth = 8.6f;
constexpr float trayUnitsPerPixel = trayWidth / 1000;
constexpr Vec2 traySize{trayWidth, 184 * trayUnitsPerPixel};
constexpr float queueMoveToLift = 1.3f;  // matched tiles rise to just above the tray

// Bars, from the edges of the view.
constexpr float topBarDrop = 0.95f;
constexpr float bottomBarLift = 1.35f;

// Interface art proportions: round buttons 160 × 168 px, pills 360 × 150 px, ribbons 640 × 150 px.
constexpr Vec2 roundButtonSize{1.3f, 1.365f};
constexpr Vec2 boosterSize{1.6f, 1.68f};
constexpr Vec2 pillSize{4.2f, 1.75f};
constexpr Vec2 ribbonSize{6.2f, 1.453f};
// The level label's ribbon spans the bar beside the pause button; its face holds the longest label
// ("The Netherlands - Level 1000", 28 letters) at this letter height.
constexpr Vec2 levelRibbonSize{7.3f, 1.5f};
constexpr float levelRibbonX = 0.75f;
constexpr float levelLabelSize = 0.37f;
constexpr float iconSize = 0.75f;
constexpr float pillFaceLift = 0.15f;  // the lower 26 px of a pill are its edge
constexpr float cardSize = 7.4f;
constexpr float cardY = 0.4f;
constexpr float cardWaitY = 14;  // end cards wait above every fitted view

Object& node(const std::string& name, Object* parent, Vec3 local = {}) {
    Object& object = createObject(name, parent);
    object.local().position = local;
    return object;
}

Image& picture(Object& object, const std::string& sprite, Vec2 size) {
    Image& image = object.add<Image>();
    image.sprite = loadSprite(sprite);
    image.size = size;
    image.raycastTarget = false;
    return image;
}

Object& decoration(Object& parent, const std::string& sprite, Vec2 size, Vec3 local = {}) {
    Object& object = node({}, &parent, local);
    picture(object, sprite, size);
    return object;
}

Text& label(const std::string& name, Object& parent, const std::string& text, Vec3 local, float size,
            Color color) {
    Object& object = node(name, &parent, local);
    Text& label = object.add<Text>();
    label.text = text;
    label.font = loadFont("Fonts/NotoSans");
    label.size = size;
    label.color = color;
    return label;
}

// A screen-wide dark veil that also keeps taps from reaching what lies behind it: an opaque
// background picture tinted nearly black.
void veil(Object& panel) {
    Object& object = node({}, &panel);
    Image& image = object.add<Image>();
    image.sprite = loadSprite("Background/0");
    image.size = screenCover;
    image.color = dimmer;
}

Button& button(const std::string& name, Object& parent, const std::string& face, Vec2 size, Vec3 local) {
    Object& object = node(name, &parent, local);
    Image& image = object.add<Image>();
    image.sprite = loadSprite(face);
    image.size = size;
    return object.add<Button>();
}

Button& roundButton(const std::string& name, Object& parent, const std::string& colour,
                    const std::string& icon, Vec3 local) {
    Button& pressed = button(name, parent, "UI/buttonRound" + colour, roundButtonSize, local);
    decoration(pressed.object(), icon, {iconSize, iconSize}, {0, 0.05f, 0});
    return pressed;
}

Button& pillButton(const std::string& name, Object& parent, const std::string& colour,
                   const std::string& icon, const std::string& caption, Vec3 local) {
    Button& pressed = button(name, parent, "UI/button" + colour, pillSize, local);
    decoration(pressed.object(), icon, {0.75f, 0.75f}, {-1.4f, pillFaceLift, 0});
    label({}, pressed.object(), caption, {0.35f, pillFaceLift, 0}, 0.55f, white);
    return pressed;
}

// A panel card with its title ribbon across the top edge.
Object& card(const std::string& name, Object& parent, const std::string& title, Vec3 local) {
    Object& object = node(name, &parent, local);
    picture(object, "UI/panel", {cardSize, cardSize});
    decoration(object, "UI/panelHeader", ribbonSize, {0, cardSize / 2 - 0.15f, 0});
    label({}, object, title, {0, cardSize / 2 - 0.05f, 0}, 0.6f, white);
    return object;
}

// The sound and music switches: a round button showing the icon of the switch's state.
template <class Switch>
void toggle(const std::string& name, Object& parent, Vec3 local, const char* onName, const char* onSprite,
            Ref<Object> Switch::*onField, const char* offName, const char* offSprite,
            Ref<Object> Switch::*offField) {
    Button& pressed = button(name, parent, "UI/buttonRoundBlue", roundButtonSize, local);
    auto& script = pressed.object().add<Switch>();
    pressed.addBinding([&script] { script.SoundClick(); });
    Object& on = decoration(pressed.object(), onSprite, {iconSize, iconSize}, {0, 0.05f, 0});
    on.setName(onName);
    script.*onField = on;
    Object& off = decoration(pressed.object(), offSprite, {iconSize, iconSize}, {0, 0.05f, 0});
    off.setName(offName);
    script.*offField = off;
}

template <class Booster>
Booster& booster(const std::string& name, Object& parent, const std::string& colour, const std::string& icon,
                 Vec3 local) {
    Button& pressed = button(name, parent, "UI/buttonRound" + colour, boosterSize, local);
    Object& object = pressed.object();
    auto& script = object.add<Booster>();
    script.canvasGroup = object.add<CanvasGroup>();
    decoration(object, icon, {0.95f, 0.95f}, {0, 0.06f, 0});
    Object& badge = decoration(object, "UI/counterBadge", {0.62f, 0.62f}, {0.58f, 0.58f, 0});
    script.textNumber = label("textNumber", badge, "", {0, 0.01f, 0}, 0.34f, white);
    return script;
}

// What every way out of the board does: the controller tidies up, then the scene changes.
void bindLeaving(Button& pressed, ClassicManager& manager, void (SceneScript::*change)(),
                 SceneScript& scenes) {
    pressed.addBinding([&manager] { manager.clickButtonQuit(); });
    pressed.addBinding([&scenes, change] { (scenes.*change)(); });
}

// The end cards' row: home on the left, the board again (next level or retry) on the right.
void homeAndPlayButtons(Object& card, const char* colour, const char* icon, const char* caption,
                        ClassicManager& manager, SceneScript& scenes) {
    bindLeaving(roundButton("OpenHome", card, "Blue", "UI/iconHome", {-2.3f, -1.7f, 0}), manager,
                &SceneScript::OpenHome, scenes);
    bindLeaving(pillButton("OpenGameWithMode", card, colour, icon, caption, {0.9f, -1.7f, 0}), manager,
                &SceneScript::OpenGameWithMode, scenes);
}

void buildBoard(ClassicManager& manager) {
    Object& board = node("panelParentMatrix", nullptr, {0, boardY, 0});
    manager.panelParentMatrix = board;
    for (std::size_t k = 0; k < ClassicManager::layerCount; ++k) {
        const std::string index = std::to_string(k);
        const Vec3 waiting{k % 2 == 0 ? -layerWaitX : layerWaitX, 0, 0};
        Object& panel = node("panelMatrix" + index, &board, waiting);
        auto& grid = panel.add<GridLayout>();
        grid.columns = layerSide(static_cast<std::int32_t>(k));
        grid.cellSize = cellSize;
        manager.panelMatrix[k] = panel;
        manager.positionMatrixMoveTo[k] = node("positionMatrixMoveTo" + index, &board);
        manager.positionMatrixStart[k] = node("positionMatrixStart" + index, &board, waiting);
    }
}

Object& buildTray() {
    Object& tray = node("panelQueue", nullptr, {0, trayY, 0});
    picture(tray, "UI/tray", traySize);
    return tray;
}

// The slot markers sit over the tray but are drawn above the board: tiles join them in the queue.
void buildQueueSlots(ClassicManager& manager) {
    Object& slots = node("queueSlots", nullptr, {0, trayY, 0});
    for (std::size_t slot = 0; slot < manager.arrQueuePosition.size(); ++slot) {
        const float x = (84 + 136 * static_cast<float>(slot) - 500) * trayUnitsPerPixel;
        manager.arrQueuePosition[slot] = node("arrQueuePosition" + std::to_string(slot), &slots, {x, 0, 0});
    }
    manager.positionQueueMoveTo = node("positionQueueMoveTo", &slots, {0, queueMoveToLift, 0});
}

Object& buildTopBar(ClassicManager& manager) {
    Object& bar = node("panelTop", nullptr);
    Anchor& anchor = bar.add<Anchor>();
    anchor.viewPoint = {0, 1};
    anchor.offset = {0, -topBarDrop};
    Button& pause = roundButton("clickButtonPause", bar, "Blue", "UI/iconPause", {-3.7f, 0, 0});
    manager.buttonPause = pause.object();
    // The pause panel covers the board; hiding the board too keeps it out of sight and out of reach
    // (the tiles waiting in the tray stay, under the veil).
    pause.addBinding([&manager] { manager.clickButtonPause(); });
    pause.addBinding([&manager] { manager.panelParentMatrix->setActive(false); });
    decoration(bar, "UI/panelHeader", levelRibbonSize, {levelRibbonX, 0, 0});
    manager.textCurrentlevel =
            label("textCurrentlevel", bar, "", {levelRibbonX, 0.08f, 0}, levelLabelSize, white);
    return bar;
}

Object& buildBottomBar(ClassicManager& manager) {
    Object& bar = node("panelBottom", nullptr);
    Anchor& anchor = bar.add<Anchor>();
    anchor.viewPoint = {0, -1};
    anchor.offset = {0, bottomBarLift};
    auto& match3 = booster<ButtonMatch3Script>("ButtonMatch3Script", bar, "Purple", "UI/iconAutoMatch",
                                               {-1.5f, 0, 0});
    match3.object().get<Button>()->addBinding([&match3] { match3.clickButtonMatch3(); });
    auto& refresh =
            booster<ButtonRefreshScript>("ButtonRefreshScript", bar, "Green", "UI/iconShuffle", {1.5f, 0, 0});
    refresh.object().get<Button>()->addBinding([&manager] { manager.clickButtonRefresh(); });
    manager.buttonRefresh = refresh;
    return bar;
}

void buildPausePanel(ClassicManager& manager, SceneScript& scenes) {
    Object& panel = node("panelPause", nullptr);
    veil(panel);
    Object& paused = card({}, panel, "Paused", {0, cardY, 0});
    toggle("AudioButtonScript", paused, {-1.2f, 1.55f, 0}, "soundOn", "UI/iconSoundOn",
           &AudioButtonScript::soundOn, "soundOff", "UI/iconSoundOff", &AudioButtonScript::soundOff);
    toggle("MusicButtonScript", paused, {1.2f, 1.55f, 0}, "musicOn", "UI/iconMusicOn",
           &MusicButtonScript::musicOn, "musicOff", "UI/iconMusicOff", &MusicButtonScript::musicOff);
    pillButton("clickButtonContinue", paused, "Green", "UI/iconPlay", "Continue", {0, -0.35f, 0})
            .addBinding([&manager] { manager.clickButtonContinue(); });
    bindLeaving(roundButton("OpenHome", paused, "Blue", "UI/iconHome", {-1.2f, -2.25f, 0}), manager,
                &SceneScript::OpenHome, scenes);
    bindLeaving(roundButton("OpenGameWithMode", paused, "Orange", "UI/iconRetry", {1.2f, -2.25f, 0}), manager,
                &SceneScript::OpenGameWithMode, scenes);
    manager.panelPause = panel;
    panel.setActive(false);
}

void buildWinPanel(Classic_PanelWinLose& presenter, ClassicManager& manager, SceneScript& scenes) {
    Object& panel = node("panelWin", nullptr);
    veil(panel);
    presenter.prefabWinPosition = node("prefabWinPosition", &panel);
    Object& won = card("panelWinMovement", panel, "Well done!", {0, cardWaitY, 0});
    decoration(won, "UI/iconStar", {0.95f, 0.95f}, {-1.4f, 1.75f, 0});
    decoration(won, "UI/iconStar", {1.3f, 1.3f}, {0, 1.95f, 0});
    decoration(won, "UI/iconStar", {0.95f, 0.95f}, {1.4f, 1.75f, 0});
    manager.textNextLevel = label("textNextLevel", won, "", {0, 0.35f, 0}, 0.62f, ink);
    homeAndPlayButtons(won, "Green", "UI/iconNext", "Next", manager, scenes);
    presenter.panelWin = panel;
    presenter.panelWinMovement = won;
    panel.setActive(false);
}

void buildLosePanel(Classic_PanelWinLose& presenter, ClassicManager& manager, SceneScript& scenes) {
    Object& panel = node("panelLose", nullptr);
    veil(panel);
    Object& lost = card("panelLoseMovement", panel, "Oh no!", {0, cardWaitY, 0});
    presenter.textFailed = label("textFailed", lost, "Level failed", {0, 1.2f, 0}, 0.62f, ink);
    label({}, lost, "The tray is full", {0, 0.3f, 0}, 0.44f, softInk);
    homeAndPlayButtons(lost, "Orange", "UI/iconRetry", "Retry", manager, scenes);
    presenter.panelLose = panel;
    presenter.panelLoseMovement = lost;
    panel.setActive(false);
}

void buildGameClassic() {
    Object& camera = node("MainCamera", nullptr);
    camera.add<Camera>();
    camera.add<HandleCameraScript>();

    Object& background = node("Background", nullptr);
    Image& backdrop = background.add<Image>();
    backdrop.size = screenCover;
    backdrop.raycastTarget = false;
    background.add<RandomBackground>();

    auto& scenes = node("SceneScript", nullptr).add<SceneScript>();
    auto& manager = node("ClassicManager", nullptr).add<ClassicManager>();
    manager.sceneScript = scenes;
    manager.unitPrefab = loadTemplate("UnitPrefab/Unit");
    manager.prefabEmpty = loadTemplate(emptyCellTemplate);
    auto& presenter = node("Classic_PanelWinLose", nullptr).add<Classic_PanelWinLose>();

    // Drawn in this order: the tray, the board, the tiles in the queue, the bars and panels on top.
    presenter.panelQueue = buildTray();
    buildBoard(manager);
    buildQueueSlots(manager);
    presenter.panelTop = buildTopBar(manager);
    presenter.panelBottom = buildBottomBar(manager);
    buildPausePanel(manager, scenes);
    buildWinPanel(presenter, manager, scenes);
    buildLosePanel(presenter, manager, scenes);
    presenter.panelPositionCenter = node("panelPositionCenter", nullptr, {0, cardY, 0});
}

// Holds an empty cell open in a layer's grid: nothing to draw, nothing to tap.
Object& buildEmptyCell(Object* parent) {
    return createObject({}, parent);
}

}  // namespace

void registerGameClassicScene() {
    registerTemplate(emptyCellTemplate, buildEmptyCell);
    win::registerPrefabWin();
    registerScene("GameClassic", buildGameClassic);
}

}  // namespace game
