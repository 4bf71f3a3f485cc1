// The design of the board scene: every object, its place at the 9 × 16 reference view, its picture
// and its button bindings. The bars cling to the top and bottom edges of taller views; the board and
// the tray stay around the centre.
#include "game/board/scene/GameClassicScene.h"

#include <string>

#include "game/board/levels/LayerGrid.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/scene/ButtonMatch3Script.h"
#include "game/board/scene/ButtonRefreshScript.h"
#include "game/board/scene/ClassicManager.h"
#include "game/board/scene/Classic_PanelWinLose.h"
#include "game/board/scene/TrayWarning.h"
#include "game/board/scene/WinStars.h"
#include "game/board/win/PrefabWin.h"
#include "game/mode/SceneScript.h"
#include "game/screen/HandleCameraScript.h"
#include "game/shell/ShellPieces.h"
#include "game/state/GameStatic.h"
#include "game/ui/Kit.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

constexpr const char* emptyCellTemplate = "GameClassic/Empty";

// Board: nine plates across the nine-unit width with a little room at the edges.
constexpr float boardY = 1.25f;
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

// The level label's ribbon spans the bar beside the pause button; its face holds the longest label
// ("The Netherlands - Level 1000", 28 letters) at this letter height.
constexpr Vec2 levelRibbonSize{7.3f, 1.5f};
constexpr float levelRibbonX = 0.75f;
constexpr float levelLabelSize = 0.37f;
constexpr float cardY = 0.4f;
constexpr float cardWaitY = 14;  // end cards wait above every fitted view

// The end cards' row: home on the left, the scene change `play` names on the right.
ui::EndButtons homeAndPlay(ClassicManager& manager, SceneScript& scenes, const char* play,
                           void (SceneScript::*open)()) {
    return {ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
            ui::leaving(play, manager, open, scenes)};
}

void buildBoard(ClassicManager& manager) {
    Object& board = ui::node("panelParentMatrix", nullptr, {0, boardY});
    manager.panelParentMatrix = board;
    for (std::size_t k = 0; k < ClassicManager::layerCount; ++k) {
        const std::string index = std::to_string(k);
        const Vec2 waiting{k % 2 == 0 ? -layerWaitX : layerWaitX, 0};
        Object& panel = ui::node("panelMatrix" + index, &board, waiting);
        auto& grid = panel.add<GridLayout>();
        grid.columns = layerSide(static_cast<std::int32_t>(k));
        grid.cellSize = ui::theme::boardCellSize;
        manager.panelMatrix[k] = panel;
        manager.positionMatrixMoveTo[k] = ui::node("positionMatrixMoveTo" + index, &board);
        manager.positionMatrixStart[k] = ui::node("positionMatrixStart" + index, &board, waiting);
    }
}

Object& buildTray() {
    Object& tray = ui::node("panelQueue", nullptr, {0, trayY});
    tray.add<TrayWarning>().tray = ui::addPicture(tray, "UI/tray", traySize);
    return tray;
}

// The slot markers sit over the tray but are drawn above the board: tiles join them in the queue.
void buildQueueSlots(ClassicManager& manager) {
    Object& slots = ui::node("queueSlots", nullptr, {0, trayY});
    for (std::size_t slot = 0; slot < manager.arrQueuePosition.size(); ++slot) {
        const float x = (84 + 136 * static_cast<float>(slot) - 500) * trayUnitsPerPixel;
        manager.arrQueuePosition[slot] = ui::node("arrQueuePosition" + std::to_string(slot), &slots, {x, 0});
    }
    manager.positionQueueMoveTo = ui::node("positionQueueMoveTo", &slots, {0, queueMoveToLift});
}

Object& buildTopBar(ClassicManager& manager) {
    Object& bar = ui::anchored("panelTop", nullptr, {0, 1}, {0, -topBarDrop});
    Button& pause = ui::roundButton("clickButtonPause", &bar, {-3.7f, 0}, "Blue", "UI/iconPause");
    manager.buttonPause = pause.object();
    // The pause panel covers the board; hiding the board too keeps it out of sight and out of reach
    // (the tiles waiting in the tray stay, under the veil).
    pause.addBinding([&manager] { manager.clickButtonPause(); });
    pause.addBinding([&manager] { manager.panelParentMatrix->setActive(false); });
    ui::picture({}, &bar, {levelRibbonX, 0}, "UI/panelHeader", levelRibbonSize);
    manager.textCurrentlevel = ui::label("textCurrentlevel", &bar, {levelRibbonX, 0.08f}, "", levelLabelSize);
    return bar;
}

Object& buildBottomBar(ClassicManager& manager) {
    Object& bar = ui::anchored("panelBottom", nullptr, {0, -1}, {0, bottomBarLift});
    auto& match3 = ui::booster<ButtonMatch3Script>("ButtonMatch3Script", &bar, {-1.5f, 0}, "Purple",
                                                   "UI/iconAutoMatch");
    match3.object().get<Button>()->addBinding([&match3] { match3.clickButtonMatch3(); });
    auto& refresh = ui::booster<ButtonRefreshScript>("ButtonRefreshScript", &bar, {1.5f, 0}, "Green",
                                                     "UI/iconShuffle");
    refresh.object().get<Button>()->addBinding([&manager] { manager.clickButtonRefresh(); });
    manager.buttonRefresh = refresh;
    return bar;
}

void buildPausePanel(ClassicManager& manager, SceneScript& scenes) {
    manager.panelPause = ui::pausePanel(
            "panelPause", nullptr, {0, cardY},
            {.resume = [&manager] { manager.clickButtonContinue(); },
             .home = ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
             .replay = ui::leaving("OpenGameWithMode", manager, &SceneScript::OpenGameWithMode, scenes)});
}

// The win card's right-hand pill is the board mode's.
WinStars& buildWinPanel(Classic_PanelWinLose& presenter, ClassicManager& manager, SceneScript& scenes) {
    Object& panel = ui::veiledPanel("panelWin", nullptr);
    addAdvertTriggers(panel);
    presenter.prefabWinPosition = ui::node("prefabWinPosition", &panel);
    const WinCardPlay& play = manager.mode->winPlay;
    ui::EndCard won = ui::endCard("panelWinMovement", &panel, {0, cardWaitY},
                                  {.title = "Well done!",
                                   .headlineName = "textNextLevel",
                                   .playColour = play.colour,
                                   .playIcon = play.icon,
                                   .playCaption = play.caption},
                                  homeAndPlay(manager, scenes, play.buttonName, play.open));
    auto& stars = won.card.add<WinStars>();
    stars.stars = {ui::picture("starLeft", &won.card, {-1.4f, 1.75f}, "UI/iconStar", {0.95f, 0.95f}),
                   ui::picture("starMiddle", &won.card, {0, 1.95f}, "UI/iconStar", {1.3f, 1.3f}),
                   ui::picture("starRight", &won.card, {1.4f, 1.75f}, "UI/iconStar", {0.95f, 0.95f})};
    manager.textNextLevel = won.headline;
    presenter.panelWin = panel;
    presenter.panelWinMovement = won.card;
    panel.setActive(false);
    return stars;
}

void buildLosePanel(Classic_PanelWinLose& presenter, ClassicManager& manager, SceneScript& scenes) {
    Object& panel = ui::veiledPanel("panelLose", nullptr);
    addAdvertTriggers(panel);
    ui::EndCard lost =
            ui::endCard("panelLoseMovement", &panel, {0, cardWaitY},
                        {.title = "Oh no!",
                         .headlineName = "textFailed",
                         .headline = "Level failed",
                         .note = "The tray is full",
                         .playColour = "Orange",
                         .playIcon = "UI/iconRetry",
                         .playCaption = "Retry"},
                        homeAndPlay(manager, scenes, "OpenGameWithMode", &SceneScript::OpenGameWithMode));
    presenter.textFailed = lost.headline;
    presenter.panelLose = panel;
    presenter.panelLoseMovement = lost.card;
    panel.setActive(false);
}

void buildGameClassic() {
    ui::cameraAndBackground<HandleCameraScript>();
    addAdvertPacer();
    addBackKey();
    auto& scenes = ui::node("SceneScript", nullptr).add<SceneScript>();
    auto& manager = ui::node("ClassicManager", nullptr).add<ClassicManager>();
    manager.sceneScript = scenes;
    manager.mode = boardMode(GameStatic::typeGame);
    if (!manager.mode)
        return;  // nothing to play: the controller sends the player home
    manager.unitPrefab = loadTemplate("UnitPrefab/Unit");
    manager.prefabEmpty = loadTemplate(emptyCellTemplate);
    auto& presenter = ui::node("Classic_PanelWinLose", nullptr).add<Classic_PanelWinLose>();
    presenter.classicManager = manager;

    // Drawn in this order: the tray, the board, the tiles in the queue, the bars and panels on top.
    presenter.panelQueue = buildTray();
    buildBoard(manager);
    buildQueueSlots(manager);
    presenter.panelTop = buildTopBar(manager);
    Object& bottomBar = buildBottomBar(manager);
    presenter.panelBottom = bottomBar;
    buildPausePanel(manager, scenes);
    buildWinPanel(presenter, manager, scenes).boosters = {bottomBar.getInChildren<ButtonMatch3Script>(),
                                                          manager.buttonRefresh.get()};
    buildLosePanel(presenter, manager, scenes);
    presenter.panelPositionCenter = ui::node("panelPositionCenter", nullptr, {0, cardY});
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
