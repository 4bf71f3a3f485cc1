// The Zumbla scene's controller: lays the winding path, feeds batches of tiles into it, advances the
// chain at a quickening pace while the countdown bar drains, runs the scene's own seven-slot queue
// (three alike score one point), and ends the run when a tile reaches the end or the queue fills.
//
// When its object is created it makes the run's random choices and lays the path; before its first
// frame it starts the fill routine, which owns the rhythm of the run until the run ends. Everything
// runs in game time, so a time scale of 0 (the pause) freezes the bar, the chain and the queue.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace game {

class SceneScript;
namespace ui {
class RulesCard;
}

class ZumblaManager : public engine::Script {
public:
    static constexpr std::size_t queueLength = 7;

    // ---- the path ----
    engine::Ref<engine::Object> pathParent;  // every path piece; hidden when a run ends
    engine::Template prefabLeftDown;         // left end of an odd row
    engine::Template prefabLeftTop;          // left end of an even row above row 0
    engine::Template prefabRightDown;        // right end of row 0 and of every even row but the last
    engine::Template prefabRightTop;         // right end of an odd row
    engine::Template prefabRow;              // every other cell, and the extra start piece
    engine::Template prefabEnd;              // the path's last point
    std::vector<engine::Vec3> pathVt3;       // the path points in travel order (z = 0)
    std::int32_t lengthPath = 0;
    engine::Vec2 startPosition;  // where new tiles are created, one cell before the first point
    // Entry [i / lengthWidth][i % lengthWidth] holds the tile whose last reached point is path index i.
    std::vector<std::vector<engine::Ref<engine::Object>>> arr2d_Object;
    std::int32_t lengthWidth = 8;
    std::int32_t lengthheight = 11;
    float widthStart = -3.5f;
    float heightStart = -7;

    // ---- the game ----
    engine::Template prefabUnit;  // "Zumbla/Unit"
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textBestScore;
    engine::Ref<engine::Object> buttonPause;
    engine::Ref<engine::Object> panelPause;
    engine::Ref<engine::Object> panelGameOver;
    // The rules card: shown by itself the first time the mode opens, and from the pause panel's "?".
    engine::Ref<ui::RulesCard> panelRules;
    engine::Ref<engine::Image> imageProcess;  // the countdown bar, drawn by its fill amount
    std::array<engine::Ref<engine::Object>, queueLength> arrQueuePosition;
    std::vector<engine::Sprite> arrSprites;  // entry v − 1 shows animal value v
    engine::RoutineHandle coroutineInit;     // the fill routine, stopped when the run ends
    std::int32_t currentScore = 0;
    std::int32_t lengthAnimalDifferent = 0;    // uniform in [11, 15), once per scene load
    std::int32_t amountIndexMovePerTimes = 0;  // batch size and advance step, uniform in [14, 18)
    engine::Wait waitScore;
    std::array<engine::Ref<engine::Object>, queueLength> arrQueueObject;
    std::array<std::int32_t, queueLength> arrQueueValue{};  // 0 = empty slot
    float timeDelayMoveUp = 20;
    float timeMinMoveUp = 10;
    bool isGameOver = false;
    float timeEffectEndGame = 1.5f;
    // How the run ended, for the game-over card: the tray filled (else the chain reached the goal),
    // and whether the score beat the best one.
    bool trayFilled = false;
    bool beatBestScore = false;

    // The way home when the scene is opened before the saves are loaded.
    engine::Ref<SceneScript> sceneScript;

    void awake() override;
    void start() override;

    // A chain tile was tapped (the tile checks the pause and clickable flags first).
    void tapUnit(engine::Object& go, std::int32_t value);
    // Ends the run; only the first call does anything.
    void gameOver();
    void clickButtonPause();
    void clickButtonContinue();
    // Every button that leaves the scene calls this before its scene change; it only tidies up.
    void clickButtonQuit();

    // ---- the path ----
    void initPath();
    // The slot-grid entry of a path index: {index / lengthWidth, index % lengthWidth}.
    std::array<std::int32_t, 2> indexToPosition(std::int32_t index) const;
    void addUnitToArray(engine::Object* go, std::int32_t index);
    // Moves the record of indexOld (possibly none) to indexNew; an index past the grid changes nothing.
    void moveObjectTo(std::int32_t indexOld, std::int32_t indexNew);
    // The tile recorded at a path index, or nullptr.
    engine::Object* unitAt(std::int32_t index) const;

    // ---- the queue ----
    std::int32_t getIndexQueueEmpty(std::int32_t valueCheck);
    void checkMatch3(std::int32_t lastIndexQueue);
    void checkLose();

private:
    void layPiece(const engine::Template& piece, std::int32_t row, std::int32_t column,
                  std::vector<engine::Vec3>& points);
    void initArrUnit();
    void initUnits(std::int32_t lengthCurrentPath);
    void moveAllToUp();
    void moveNextUnit(engine::Object& go);
    void fillProcess();
    void moveToQueue(engine::Object& go, std::int32_t value);
    void showBestScore();

    engine::Routine waitInit();
    engine::Routine delaySetScore();
    engine::Routine countDownGameOver();

    std::int32_t unitsCreated_ = 0;  // names the tiles z0, z1, … in creation order
};

}  // namespace game
