// The design of the board scene: every object, its place at the 9 × 16 reference view, its picture
// and its button bindings. The bars cling to the top and bottom edges of taller views; the board and
// the tray stay around the centre.
#include "game/board/scene/GameClassicScene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/levels/LayerGrid.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/scene/BoardAnnouncer.h"
#include "game/board/scene/ButtonHintScript.h"
#include "game/board/scene/ButtonMatch3Script.h"
#include "game/board/scene/ButtonRefreshScript.h"
#include "game/board/scene/ClassicManager.h"
#include "game/board/scene/Classic_PanelWinLose.h"
#include "game/board/scene/TrayWarning.h"
#include "game/board/scene/UndoButtons.h"
#include "game/board/scene/WinStars.h"
#include "game/board/win/PrefabWin.h"
#include "game/mode/SceneScript.h"
#include "game/screen/HandleCameraScript.h"
#include "game/shell/ShellPieces.h"
#include "game/state/GameStatic.h"
#include "game/state/SettingsInEffect.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "game/ui/RulesCard.h"
#include "platform/drawing.h"
#include "platform/focus.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/toast.h"

namespace game {

namespace {

using namespace engine;

constexpr const char* emptyCellTemplate = "GameClassic/Empty";

// The words of the board's rules card, shown from the pause panel's "?".
constexpr std::string_view rulesTitle = englishMessage("How to play");
constexpr std::array<std::string_view, 3> rulesLines{
        englishMessage("Tap a free tile into the tray of seven"),
        englishMessage("Three alike vanish; a full tray loses"),
        englishMessage("Undo, auto-match and shuffle help"),
};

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

// The row under the tray: round buttons of the booster's size, a sixth of one apart, centred, so that
// four of them and the redo button fit the narrowest view. The undo button keeps room at its right
// for the redo button.
constexpr float rowGap = ui::theme::boosterSize.x / 6;
constexpr float boosterIconLift = 0.06f;  // as the kit lays a booster's icon
constexpr float redoShare = 0.95f;        // of a round button, still 9.6 mm across on a phone
constexpr Vec2 shareOf(Vec2 size, float share) {
    return {size.x * share, size.y * share};
}
constexpr Vec2 redoSize = shareOf(ui::theme::roundButtonSize, redoShare);
constexpr float redoGap = 0.1f;
constexpr float undoPairWidth = ui::theme::boosterSize.x + redoGap + redoSize.x;

// The level label's ribbon spans the bar beside the pause button; its face holds the longest label
// ("The Netherlands - Level 1000", 28 letters) at this letter height.
constexpr Vec2 levelRibbonSize{7.3f, 1.5f};
constexpr float levelRibbonX = 0.75f;
constexpr float levelLabelSize = 0.37f;
constexpr Vec2 levelLabelPlace{levelRibbonX, 0.08f};
// The hint's line when the board can no longer be won stands in the ribbon for a while instead of the
// level label: smaller letters, so that "No way to win from here: undo 10 moves" fits its face too.
constexpr float hintNoteLetters = 0.27f;
// Both shrink to the face where a language's words run longer.
constexpr float levelRibbonFace = 6.5f;
constexpr float cardY = 0.4f;
constexpr float cardWaitY = 14;  // end cards wait above every fitted view

// The lose card, from the top: the two lines, the undo pill, and a row of round buttons with their
// captions under them.
constexpr float loseHeadlineY = 2.05f;
constexpr float loseNoteY = 1.3f;
constexpr float loseUndoY = 0.0f;
constexpr float loseRowY = -1.75f;
constexpr float loseRowPitch = 2.2f;
constexpr float loseCaptionY = -2.75f;
constexpr float loseCaptionLetters = 0.36f;

// The win card's row: home on the left, the scene change `play` names on the right.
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
    manager.textCurrentlevel = ui::label("textCurrentlevel", &bar, levelLabelPlace, "", levelLabelSize);
    ui::shrinkToFit(*manager.textCurrentlevel, levelRibbonFace);
    return bar;
}

// One button of the row, or the undo pair: how wide it is and how it is built about its centre x.
struct RowPiece {
    float width;
    std::function<void(Object& bar, float x)> build;
};

void layOutRow(Object& bar, const std::vector<RowPiece>& pieces) {
    float width = -rowGap;
    for (const RowPiece& piece : pieces)
        width += piece.width + rowGap;
    float left = -width / 2;
    for (const RowPiece& piece : pieces) {
        piece.build(bar, left + piece.width / 2);
        left += piece.width + rowGap;
    }
}

// The undo button, and the small redo button at its right; the redo is the undo's sibling, so the
// undo's greyed fader leaves it alone.
Object& buildUndoPair(ClassicManager& manager, Object& bar, float x) {
    const float undoX = x - undoPairWidth / 2 + ui::theme::boosterSize.x / 2;
    Button& undo = ui::button("ButtonUndo", &bar, {undoX, 0}, "UI/buttonRoundBlue", ui::theme::boosterSize);
    ui::picture({}, &undo.object(), {0, boosterIconLift}, "UI/iconUndo",
                {ui::theme::boosterIconSize, ui::theme::boosterIconSize});
    undo.addBinding([&manager] { manager.clickButtonUndo(); });
    const float redoX = x + undoPairWidth / 2 - redoSize.x / 2;
    Button& redo = ui::button("ButtonRedo", &bar, {redoX, 0}, "UI/buttonRoundBlue", redoSize);
    const float iconSize = ui::theme::iconSize * redoShare;
    ui::picture({}, &redo.object(), {0, ui::theme::iconLift * redoShare}, "UI/iconRedo",
                {iconSize, iconSize});
    redo.addBinding([&manager] { manager.clickButtonRedo(); });
    auto& looks = undo.object().add<UndoButtons>();
    looks.undoGroup = undo.object().add<CanvasGroup>();
    looks.redo = redo.object();
    redo.object().setActive(false);
    return undo.object();
}

void buildAutoMatch(Object& bar, float x) {
    auto& match3 =
            ui::booster<ButtonMatch3Script>("ButtonMatch3Script", &bar, {x, 0}, "Purple", "UI/iconAutoMatch");
    match3.object().get<Button>()->addBinding([&match3] { match3.clickButtonMatch3(); });
}

void buildShuffle(ClassicManager& manager, Object& bar, float x) {
    auto& refresh =
            ui::booster<ButtonRefreshScript>("ButtonRefreshScript", &bar, {x, 0}, "Green", "UI/iconShuffle");
    refresh.object().get<Button>()->addBinding([&manager] { manager.clickButtonRefresh(); });
    manager.buttonRefresh = refresh;
}

// The hint button, and the line it shows in the level ribbon when the board can no longer be won.
void buildHint(ClassicManager& manager, Object& bar, float x, Object* undo) {
    Button& hint = ui::button("ButtonHint", &bar, {x, 0}, "UI/buttonRoundOrange", ui::theme::boosterSize);
    ui::picture({}, &hint.object(), {0, boosterIconLift}, "UI/iconHint",
                {ui::theme::boosterIconSize, ui::theme::boosterIconSize});
    auto& script = hint.object().add<ButtonHintScript>();
    hint.addBinding([&script] { script.clickButtonHint(); });
    script.undoButton = undo;
    script.levelLabel = manager.textCurrentlevel->object();
    script.noteText =
            ui::label("textHintNote", script.levelLabel->parent(), levelLabelPlace, "", hintNoteLetters);
    ui::shrinkToFit(*script.noteText, levelRibbonFace);
    script.note = script.noteText->object();
    script.note->setActive(false);
}

// Left to right: undo (with redo), auto-match, shuffle and the hint; the settings can hide the undo
// pair and the hint (the lose card keeps its Undo).
Object& buildBottomBar(ClassicManager& manager) {
    Object& bar = ui::anchored("panelBottom", nullptr, {0, -1}, {0, bottomBarLift});
    const float booster = ui::theme::boosterSize.x;
    Object* undo = nullptr;
    std::vector<RowPiece> pieces;
    if (undoButtonShown())
        pieces.push_back({undoPairWidth,
                          [&manager, &undo](Object& row, float x) { undo = &buildUndoPair(manager, row, x); }});
    pieces.push_back({booster, buildAutoMatch});
    pieces.push_back({booster, [&manager](Object& row, float x) { buildShuffle(manager, row, x); }});
    if (hintButtonShown())
        pieces.push_back(
                {booster, [&manager, &undo](Object& row, float x) { buildHint(manager, row, x, undo); }});
    layOutRow(bar, pieces);
    return bar;
}

// The level on screen again, whichever level the mode's counter stands at.
ui::PanelButton replaying(ClassicManager& manager, SceneScript& scenes) {
    return {"OpenGameWithMode", [&manager, &scenes] {
                manager.clickButtonReplay();
                scenes.OpenGameWithMode();
            }};
}

void buildPausePanel(ClassicManager& manager, SceneScript& scenes, std::function<void()> openRules) {
    manager.panelPause = ui::pausePanel(
            "panelPause", nullptr, {0, cardY},
            {.resume = [&manager] { manager.clickButtonContinue(); },
             .home = ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
             .replay = replaying(manager, scenes),
             .rules = std::move(openRules)});
}

// The rules card's picture: the tray with three alike in it and a fourth tile on its way.
void trayWithThree(Object& stage) {
    constexpr float width = 6.4f;
    constexpr float unitsPerPixel = width / 1000;
    constexpr float trayLocalY = -0.35f;
    ui::picture({}, &stage, {0, trayLocalY}, "UI/tray", {width, 184 * unitsPerPixel});
    constexpr std::array<int, 4> animals{12, 12, 12, 40};
    for (std::size_t slot = 0; slot < animals.size(); ++slot) {
        const float x = (84 + 136 * static_cast<float>(slot) - 500) * unitsPerPixel;
        const float y = slot + 1 < animals.size() ? trayLocalY + 0.02f : trayLocalY + 0.95f;
        ui::plate({}, &stage, {x, y}, "BackgroundUnit/0", "Animal/" + std::to_string(animals[slot]),
                  {0.76f, 0.83f});
    }
}

ui::RulesCard& buildRulesCard() {
    ui::RulesCardLook look{.title = tr(rulesTitle), .picture = trayWithThree};
    std::transform(rulesLines.begin(), rulesLines.end(), look.lines.begin(),
                   [](std::string_view line) { return tr(line); });
    return ui::rulesCard("panelRules", nullptr, {0, cardY}, look);
}

// The win card's right-hand pill is the board mode's.
WinStars& buildWinPanel(Classic_PanelWinLose& presenter, ClassicManager& manager, SceneScript& scenes) {
    Object& panel = ui::veiledPanel("panelWin", nullptr);
    addAdvertTriggers(panel);
    presenter.prefabWinPosition = ui::node("prefabWinPosition", &panel);
    const WinCardPlay& play = manager.mode->winPlay;
    ui::EndCard won = ui::endCard("panelWinMovement", &panel, {0, cardWaitY},
                                  {.title = tr("Well done!"),
                                   .headlineName = "textNextLevel",
                                   .playColour = play.colour,
                                   .playIcon = play.icon,
                                   .playCaption = tr(play.caption)},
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

// A round button of the lose card with its caption under it.
struct CaptionedButton {
    ui::PanelButton button;
    const char* colour;
    const char* icon;
    std::string_view caption;
};

// The lose card offers the step back first, then home, the same deal again, and a new deal.
void buildLosePanel(Classic_PanelWinLose& presenter, ClassicManager& manager, SceneScript& scenes) {
    Object& panel = ui::veiledPanel("panelLose", nullptr);
    addAdvertTriggers(panel);
    Object& card = ui::card("panelLoseMovement", &panel, {0, cardWaitY}, tr("Oh no!"));
    presenter.textFailed = ui::label("textFailed", &card, {0, loseHeadlineY}, tr("Level failed"),
                                     ui::theme::headlineLetters, ui::theme::ink);
    ui::shrinkToFit(*presenter.textFailed, ui::theme::cardLineWidth);
    ui::shrinkToFit(ui::label({}, &card, {0, loseNoteY}, tr("The tray is full"), ui::theme::noteLetters,
                              ui::theme::softInk),
                    ui::theme::cardLineWidth);
    Button& undo =
            ui::pillButton("clickButtonUndoLoss", &card, {0, loseUndoY}, "Green", "UI/iconUndo", tr("Undo"));
    ui::clickThen(undo, [&presenter] { presenter.clickButtonUndoLoss(); });
    undo.object().add<FocusFirst>();
    const std::array<CaptionedButton, 3> row{{
            {ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes), "Blue", "UI/iconHome", englishMessage("Home")},
            {{"clickButtonSameDeal",
              [&manager, &scenes] {
                  manager.clickButtonSameDeal();
                  scenes.OpenGameWithMode();
              }},
             "Purple",
             "UI/iconSameDeal",
             englishMessage("Same deal")},
            {replaying(manager, scenes), "Orange", "UI/iconRetry", englishMessage("Retry")},
    }};
    for (std::size_t i = 0; i < row.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2) * loseRowPitch;
        ui::roundButton(row[i].button.name, &card, {x, loseRowY}, row[i].colour, row[i].icon)
                .addBinding(row[i].button.tap);
        ui::label({}, &card, {x, loseCaptionY}, tr(row[i].caption), loseCaptionLetters, ui::theme::softInk);
    }
    presenter.panelLose = panel;
    presenter.panelLoseMovement = card;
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
    presenter.object().add<BoardAnnouncer>().manager = manager;

    // Drawn in this order: the tray, the board, the tiles in the queue, the bars and panels on top.
    presenter.panelQueue = buildTray();
    toast::placeOver(*presenter.panelQueue);  // notices cover the tray, clear of the buttons and boosters
    buildBoard(manager);
    buildQueueSlots(manager);
    presenter.panelTop = buildTopBar(manager);
    Object& bottomBar = buildBottomBar(manager);
    presenter.panelBottom = bottomBar;
    // The rules card is built after the pause panel, so that it shows over it.
    auto rules = std::make_shared<Ref<ui::RulesCard>>();
    buildPausePanel(manager, scenes, [rules] { (*rules)->openOverPause(); });
    *rules = buildRulesCard();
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
