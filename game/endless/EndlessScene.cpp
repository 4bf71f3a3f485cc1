// The design of the Endless scene. The tiles are world sprites, so the field (background and lines)
// is drawn in the world too, under them; the bar and the panels are interface, over them.
#include "game/endless/EndlessScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/endless/EndlessManager.h"
#include "game/endless/EndlessTexts.h"
#include "game/mode/SceneScript.h"
#include "game/screen/HandleCamera.h"
#include "game/shell/ShellPieces.h"
#include "game/state/GameStatic.h"
#include "game/state/Texts.h"
#include "game/ui/Kit.h"
#include "game/ui/RulesCard.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/toast.h"

namespace game {

namespace {

using namespace engine;

// The view is at least 9 units wide and 17 high: the 14 units between the lines, the bar above.
constexpr float halfWidth = 4.5f;
constexpr float minHalfHeight = 8.5f;

// Seven places across the nine-unit width; tiles are 0.9 wide.
constexpr float placeStep = 1.25f;
// Line art is 1080 px across the 9-unit width: 120 px a unit.
constexpr Vec2 endLineSize{9, 44.0f / 120};
constexpr Vec2 startLineSize{9, 20.0f / 120};
constexpr Vec2 finishSize{9, 0.1f};  // a tile touches the line when its collider's top edge reaches it

enum SortingOrder { backgroundOrder = -100, startLineOrder = 0, endLineOrder = 20 };

// The bar, from the top edge of the view; it stands over the 2 units above the end line.
constexpr float topBarDrop = 0.95f;
constexpr Vec2 scoreRibbonSize{4.4f, 1.03f};
constexpr float scoreX = 0.55f;
constexpr float scoreLetters = 0.62f;
constexpr float bestLetters = 0.36f;
constexpr float bestY = -0.55f;
constexpr float bestLeft = scoreX - 1.1f;
constexpr float bestBox = 4.2f;
constexpr float cardY = 0.4f;
constexpr float noticeLift = 1.3f;  // the notice's centre above the view's bottom edge

// The rules card's picture: a scatter of tiles, three of one animal among them, two already ringed
// as selected and the hand on the third.
constexpr int shownAnimal = 12;
constexpr std::array<int, 5> scatterAnimals{shownAnimal, 40, shownAnimal, 77, shownAnimal};
constexpr std::array<Vec2, 5> scatterPlaces{
        {{-2.6f, 0.35f}, {-1.3f, -0.4f}, {0, 0.3f}, {1.3f, -0.35f}, {2.6f, 0.4f}}};
constexpr Vec2 ringSize{1.06f, 1.14f};
constexpr Vec2 handSize{1.1f, 1.1f};

// The camera's fitting places the lines (HandleCamera) before anything reads them.
void buildCamera(EndlessManager& manager, Object& startLine) {
    Object& camera = ui::node("MainCamera", nullptr);
    camera.add<Camera>();
    auto& fitting = camera.add<HandleCamera>();
    fitting.halfWidth = halfWidth;
    fitting.minHalfHeight = minHalfHeight;
    fitting.startPosition = startLine;
    fitting.endPosition = manager.endPosition;
}

// One background for the run, drawn in the world behind the tiles.
void buildBackground() {
    ui::worldPicture("Background", nullptr, {}, {}, ui::theme::screenCover, backgroundOrder).sprite =
            GameStatic::getRandomBackground();
}

Object& buildStartLine(EndlessManager& manager) {
    Object& line =
            ui::worldPicture("startPosition", nullptr, {}, "Endless/lineStart", startLineSize, startLineOrder)
                    .object();
    for (std::size_t i = 0; i < EndlessManager::startPlaces; ++i) {
        const float x = (static_cast<float>(i) - 3) * placeStep;
        manager.arrStartPosition[i] = ui::node("arrStartPosition" + std::to_string(i), &line, {x, 0});
    }
    return line;
}

void buildEndLine(EndlessManager& manager) {
    Object& line = ui::worldPicture("endPosition", nullptr, {}, "Endless/lineEnd", endLineSize, endLineOrder)
                           .object();
    line.setTag("Finish");
    line.add<BoxCollider>().size = finishSize;
    manager.endPosition = line;
}

// Notices stand low over the field, where new lines come in, clear of the pause button and the cards.
void buildNoticePlace() {
    toast::placeOver(ui::anchored("noticePlace", nullptr, {0, -1}, {0, noticeLift}));
}

void buildTopBar(EndlessManager& manager) {
    Object& bar = ui::anchored("panelTop", nullptr, {0, 1}, {0, -topBarDrop});
    Button& pause = ui::roundButton("clickButtonPause", &bar, {-3.7f, 0}, "Blue", "UI/iconPause");
    pause.addBinding([&manager] { manager.clickButtonPause(); });
    manager.buttonPause = pause.object();
    ui::picture({}, &bar, {scoreX, 0.25f}, "UI/panelHeader", scoreRibbonSize);
    manager.textScore = ui::label("textScore", &bar, {scoreX, 0.32f}, "0", scoreLetters);
    // The trophy, then the best score starting just after it, however long the number grows.
    ui::picture({}, &bar, {bestLeft - 0.35f, bestY}, "Endless/iconBest", {0.46f, 0.46f});
    Text& best = ui::label("textBestScore", &bar, {bestLeft + bestBox / 2, bestY}, "", bestLetters,
                           ui::theme::ink);
    best.align = TextAlign::Left;
    best.box = {bestBox, 0};
    manager.textBestScore = best;
}

void buildPausePanel(EndlessManager& manager, SceneScript& scenes) {
    manager.panelPause =
            ui::pausePanel("panelPause", nullptr, {0, cardY},
                           {.resume = [&manager] { manager.clickButtonContinue(); },
                            .home = ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
                            .rules = [&manager] { manager.panelRules->openOverPause(); }});
}

void scatterOfTiles(Object& stage) {
    for (std::size_t i = 0; i < scatterPlaces.size(); ++i) {
        const bool ringed = scatterAnimals[i] == shownAnimal && i + 1 < scatterPlaces.size();
        if (ringed)
            ui::picture({}, &stage, scatterPlaces[i], "Endless/grow", ringSize);
        ui::plate({}, &stage, scatterPlaces[i], "BackgroundUnit/0",
                  "Animal/" + std::to_string(scatterAnimals[i]), ui::theme::tilePlateSize);
    }
    const Vec2 last = scatterPlaces.back();
    ui::picture({}, &stage, {last.x + 0.17f, last.y - 0.5f}, "Tutorial/hand", handSize);
}

ui::RulesCard& buildRulesCard(EndlessManager& manager) {
    ui::RulesCardLook look{.title = tr(endless_texts::rulesTitle), .picture = scatterOfTiles};
    std::transform(endless_texts::rules.begin(), endless_texts::rules.end(), look.lines.begin(),
                   [](const char* line) { return tr(line); });
    ui::RulesCard& rules = ui::rulesCard("panelRules", nullptr, {0, cardY}, look);
    rules.buttonPause = manager.buttonPause;
    manager.panelRules = rules;
    return rules;
}

void buildGameOverPanel(EndlessManager& manager, SceneScript& scenes) {
    Object& panel = ui::veiledPanel("panelGameOver", nullptr);
    addAdvertTriggers(panel);
    ui::EndCard over = ui::endCard("panelGameOverCard", &panel, {0, cardY},
                                   {.title = tr("Game over"),
                                    .headlineName = "textGameOverScore",
                                    .noteName = "textGameOverBest",
                                    .playColour = "Green",
                                    .playIcon = "UI/iconRetry",
                                    .playCaption = tr("Again")},
                                   {ui::leaving("OpenHome", manager, &SceneScript::OpenHome, scenes),
                                    ui::leaving("OpenEndless", manager, &SceneScript::OpenEndless, scenes)});
    over.card.add<ui::CardPopIn>();
    ui::picture({}, &over.card, {0, 2.35f}, "Endless/iconBest", {1.1f, 1.1f});
    manager.textGameOverScore = over.headline;
    manager.textGameOverBest = over.note;
    manager.panelGameOver = panel;
    panel.setActive(false);
}

void buildEndless() {
    addAdvertPacer();
    addBackKey();
    auto& scenes = ui::node("SceneScript", nullptr).add<SceneScript>();
    auto& manager = ui::node("EndlessManager", nullptr).add<EndlessManager>();
    manager.sceneScript = scenes;
    manager.prefabUnit = loadTemplate("Endless/Unit");
    buildEndLine(manager);
    Object& startLine = buildStartLine(manager);
    buildCamera(manager, startLine);
    buildBackground();
    buildTopBar(manager);
    buildNoticePlace();
    buildPausePanel(manager, scenes);
    buildRulesCard(manager);
    buildGameOverPanel(manager, scenes);
}

}  // namespace

void registerEndlessScene() {
    registerScene("Endless", buildEndless);
}

}  // namespace game
