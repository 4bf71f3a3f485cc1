// The design of the Zumbla scene: every object, its place in the world and its button bindings. The
// camera stands below the origin so that the path (x −4.5 … 4.5, y −7.5 … 3.5) lies between the
// countdown bar above it and the queue below it on every portrait shape from 3:4 to 9:19.5; the top
// bar clings to the top edge of taller views.
#include "game/zumbla/ZumblaScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/mode/SceneScript.h"
#include "game/screen/HandleCameraScript.h"
#include "game/shell/ShellPieces.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "game/ui/RulesCard.h"
#include "game/zumbla/RandomWorldBackground.h"
#include "game/zumbla/ZumblaGameOverCard.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/ZumblaPrefabs.h"
#include "game/zumbla/ZumblaTexts.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/toast.h"

namespace game {

namespace {

using namespace engine;
using namespace zumbla;

// The view is at least 9 × 17 units around (0, cameraY): y −10.25 … 6.75 at the least.
constexpr float cameraY = -1.75f;
constexpr float minHalfHeight = 8.5f;

constexpr Vec2 fieldCentre{0, -2};
constexpr Vec2 fieldSize{8.6f, 11.6f};
// The burrow stands against the left edge of the narrowest view (9 units across), over the entry
// point's side of it, so no shape of screen cuts it.
constexpr float narrowestHalfWidth = 4.5f;
constexpr Vec2 burrowSize{0.92f, 1.01f};
constexpr Vec2 endPosition{3.5f, 3};  // the path's last point
// Small enough that only a tile standing on the last point overlaps it: a tile one cell away is
// 1 unit off, more than the two half sizes (0.45 + 0.15).
constexpr Vec2 endMarkerSize{0.3f, 0.3f};

// Tray: tray.png is 1000 × 184 px; slot k's inner square is centred at x = 84 + 136 k px.
constexpr float trayY = -8.85f;
constexpr float trayWidth = 8.6f;
constexpr float trayUnitsPerPixel = trayWidth / 1000;
constexpr Vec2 traySize{trayWidth, 184 * trayUnitsPerPixel};
constexpr float slotLift = 0.02f;  // the slot squares lie a little above the tray's middle

// The bar just above the goal's flag (its top at y 4): zumblaBarFrame.png is 720 × 72 px with the 692 × 40
// fill centred in it.
constexpr float barY = 4.45f;
constexpr float barWidth = 8.0f;
constexpr Vec2 barFrameSize{barWidth, barWidth * 72 / 720};
constexpr Vec2 barFillSize{barWidth * 692 / 720, barWidth * 40 / 720};

// Top bar, from the top edge of the view: the pause button and a ribbon with the two scores.
constexpr float topBarDrop = 0.95f;
constexpr Vec2 scoreRibbonSize{7.3f, 1.5f};
constexpr float scoreRibbonX = 0.75f;
constexpr float ribbonFaceLift = 0.08f;
constexpr float scoreLetters = 0.62f;
constexpr float bestLetters = 0.36f;

constexpr Vec2 cardPlace{0, cameraY + 0.4f};
constexpr float cardPopScale = 0.7f;  // the game-over card pops in from here, a little quicker than Endless's
constexpr float cardPopSeconds = 0.3f;
// The game-over card's two lines beside the shared ones: why the run ended, under the ribbon, and the
// news of a beaten best, under the best score.
constexpr float endReasonY = 2.25f;
constexpr float newBestY = -0.45f;
constexpr Color newBestInk{0.85f, 0.45f, 0.05f, 1};

void buildCameraAndBackground() {
    Object& camera = ui::node("MainCamera", nullptr, {0, cameraY});
    camera.add<Camera>();
    camera.add<HandleCameraScript>().minHalfHeight = minHalfHeight;
    ui::worldPicture("Background", nullptr, {0, cameraY}, {}, ui::theme::screenCover, sortingBackground)
            .object()
            .add<RandomWorldBackground>();
}

// The field, the end marker at the last point and, laid by the controller, the track pieces.
void buildPath(ZumblaManager& manager) {
    Object& path = ui::node("pathParent", nullptr);
    ui::worldPicture("field", &path, fieldCentre, "Zumbla/field", fieldSize, sortingField);
    Object& end = ui::node("End", &path, endPosition);
    end.setTag("End");
    end.add<BoxCollider>().size = endMarkerSize;
    manager.pathParent = path;
    manager.prefabRow = loadTemplate(rowTemplate);
    manager.prefabLeftDown = loadTemplate(leftDownTemplate);
    manager.prefabLeftTop = loadTemplate(leftTopTemplate);
    manager.prefabRightDown = loadTemplate(rightDownTemplate);
    manager.prefabRightTop = loadTemplate(rightTopTemplate);
    manager.prefabEnd = loadTemplate(endTemplate);
}

// The burrow stands by the entry point, so each batch comes out of it; it goes with the path.
void buildBurrow(const ZumblaManager& manager) {
    ui::worldPicture("burrow", manager.pathParent.get(),
                     {burrowSize.x / 2 - narrowestHalfWidth, manager.heightStart + 0.05f}, "Zumbla/burrow",
                     burrowSize, sortingBurrow);
}

void buildQueue(ZumblaManager& manager) {
    Object& tray =
            ui::worldPicture("panelQueue", nullptr, {0, trayY}, "UI/tray", traySize, sortingTray).object();
    toast::placeOver(tray);  // notices cover the tray, clear of every button and of the pause card
    for (std::size_t slot = 0; slot < manager.arrQueuePosition.size(); ++slot) {
        const float x = (84 + 136 * static_cast<float>(slot) - 500) * trayUnitsPerPixel;
        manager.arrQueuePosition[slot] =
                ui::node("arrQueuePosition" + std::to_string(slot), &tray, {x, slotLift});
    }
}

void buildBar(ZumblaManager& manager) {
    Image& frame = ui::picture("barProcess", nullptr, {0, barY}, "UI/zumblaBarFrame", barFrameSize);
    manager.imageProcess = ui::picture("imageProcess", &frame.object(), {}, "UI/zumblaBarFill", barFillSize);
}

void buildTopBar(ZumblaManager& manager) {
    Object& bar = ui::anchored("panelTop", nullptr, {0, 1}, {0, -topBarDrop});
    Button& pause = ui::roundButton("clickButtonPause", &bar, {-3.7f, 0}, "Blue", "UI/iconPause");
    pause.addBinding([&manager] { manager.clickButtonPause(); });
    manager.buttonPause = pause.object();
    ui::picture({}, &bar, {scoreRibbonX, 0}, "UI/panelHeader", scoreRibbonSize);
    ui::picture({}, &bar, {-1.75f, ribbonFaceLift}, "UI/iconStar", {0.7f, 0.7f});
    manager.textScore = ui::label("textScore", &bar, {-0.65f, ribbonFaceLift}, "0", scoreLetters);
    manager.textBestScore = ui::label("textBestScore", &bar, {2.05f, ribbonFaceLift}, "", bestLetters);
}

void buildPausePanel(ZumblaManager& manager, SceneScript& scenes) {
    manager.panelPause =
            ui::pausePanel("panelPause", nullptr, cardPlace,
                           {.resume = [&manager] { manager.clickButtonContinue(); },
                            .home = ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
                            .rules = [&manager] { manager.panelRules->openOverPause(); }});
}

// The rules card's picture: the countdown bar half run down over a short chain heading for the flag.
void barOverChain(Object& stage) {
    constexpr float pictureBarWidth = 5.6f;
    Image& frame = ui::picture({}, &stage, {-0.3f, 0.65f}, "UI/zumblaBarFrame",
                               {pictureBarWidth, pictureBarWidth * 72 / 720});
    Image& fill = ui::picture({}, &frame.object(), {}, "UI/zumblaBarFill",
                              {pictureBarWidth * 692 / 720, pictureBarWidth * 40 / 720});
    fill.fillAmount = 0.45f;
    constexpr std::array<int, 5> chainAnimals{12, 40, 12, 77, 12};
    for (std::size_t i = 0; i < chainAnimals.size(); ++i)
        ui::plate({}, &stage, {-2.8f + static_cast<float>(i) * 1.0f, -0.4f}, "BackgroundUnit/1",
                  "Animal/" + std::to_string(chainAnimals[i]), ui::theme::tilePlateSize);
    ui::picture({}, &stage, {2.75f, -0.1f}, "Zumbla/flag", {0.8f, 0.96f});
}

void buildRulesCard(ZumblaManager& manager) {
    ui::RulesCardLook look{.title = tr(zumbla_texts::rulesTitle), .picture = barOverChain};
    std::transform(zumbla_texts::rules.begin(), zumbla_texts::rules.end(), look.lines.begin(),
                   [](const char* line) { return tr(line); });
    ui::RulesCard& rules = ui::rulesCard("panelRules", nullptr, cardPlace, look);
    rules.buttonPause = manager.buttonPause;
    manager.panelRules = rules;
}

void buildGameOverPanel(ZumblaManager& manager, SceneScript& scenes) {
    Object& panel = ui::veiledPanel("panelGameOver", nullptr);
    addAdvertTriggers(panel);
    ui::EndCard card = ui::endCard("panelGameOverMovement", &panel, cardPlace,
                                   {.title = tr("Game over"),
                                    .headlineName = "textRunScore",
                                    .noteName = "textRunBest",
                                    .playColour = "Green",
                                    .playIcon = "UI/iconRetry",
                                    .playCaption = tr("Again")},
                                   {ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
                                    ui::leaving("OpenZumbla", manager, &SceneScript::OpenZumbla, scenes)});
    auto& popIn = card.card.add<ui::CardPopIn>();
    popIn.startScale = cardPopScale;
    popIn.seconds = cardPopSeconds;
    auto& lines = card.card.add<ZumblaGameOverCard>();
    lines.manager = manager;
    lines.textRunEnd = ui::label("textRunEnd", &card.card, {0, endReasonY}, "", ui::theme::noteLetters,
                                 ui::theme::softInk);
    ui::shrinkToFit(*lines.textRunEnd, ui::theme::cardLineWidth);
    Text& newBest = ui::label("textRunNewBest", &card.card, {0, newBestY}, tr(zumbla_texts::newBest),
                              ui::theme::noteLetters, newBestInk);
    ui::shrinkToFit(newBest, ui::theme::cardLineWidth);
    lines.textRunNewBest = newBest.object();
    lines.textScore = manager.textScore;
    lines.textBestScore = manager.textBestScore;
    lines.textRunScore = card.headline;
    lines.textRunBest = card.note;
    manager.panelGameOver = panel;
    panel.setActive(false);
}

void buildZumbla() {
    buildCameraAndBackground();
    addAdvertPacer();
    addBackKey();
    auto& scenes = ui::node("SceneScript", nullptr).add<SceneScript>();
    auto& manager = ui::node("ZumblaManager", nullptr).add<ZumblaManager>();
    manager.sceneScript = scenes;
    manager.prefabUnit = loadTemplate(unitTemplate);

    buildPath(manager);
    buildBurrow(manager);
    buildQueue(manager);
    // Interface, drawn over the world in this order: the bars, then the panels.
    buildBar(manager);
    buildTopBar(manager);
    buildPausePanel(manager, scenes);
    buildRulesCard(manager);
    buildGameOverPanel(manager, scenes);
}

}  // namespace

void registerZumblaScene() {
    registerScene("Zumbla", buildZumbla);
}

}  // namespace game
