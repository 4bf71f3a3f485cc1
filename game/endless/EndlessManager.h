// The Endless scene's controller: lines of five tiles rise from the start line to the end line, a new
// line every three seconds; the player selects tiles of one animal, three selected vanish for three
// points; the run ends when a tile touches the end line, and a beaten best score is saved.
//
// When its object is created it chooses the run's tile background and animals and sets the pause
// flag; before its first frame it places three lines, starts the line routine, clears the pause flag
// and starts the music. Everything runs in game time, so a time scale of 0 freezes the whole field.
// Opened without the saves loaded (not through the home screen), it goes back to the home screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/timing.h"

namespace game {

class SceneScript;
namespace ui {
class RulesCard;
}

class EndlessManager : public engine::Script {
public:
    static constexpr std::size_t startPlaces = 7;

    engine::Template prefabUnit;  // the tile, carrying an Endless_Unit
    std::array<engine::Ref<engine::Object>, startPlaces> arrStartPosition;  // on one horizontal line
    engine::Ref<engine::Object> endPosition;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textBestScore;
    engine::Ref<engine::Object> buttonPause;
    engine::Ref<engine::Object> panelPause;
    engine::Ref<engine::Object> panelGameOver;
    // The rules card: shown by itself the first time the mode opens, and from the pause panel's "?".
    engine::Ref<ui::RulesCard> panelRules;
    std::vector<engine::Sprite> arrSprites;  // entry v shows animal value v
    engine::RoutineHandle coroutineInit;     // the line routine
    engine::Wait waitForInit;
    float timeWaitInit = 0;  // seconds between two lines
    std::vector<std::int32_t> arrIndex;
    std::int32_t currentScore = 0;
    std::int32_t unitPerLine = 5;
    std::int32_t lengthArrStartPosition = static_cast<std::int32_t>(startPlaces);
    std::int32_t lengthAnimalDifferent = 8;
    std::vector<engine::Ref<engine::Object>> listUnitTaped;  // the selection, in tap order
    std::int32_t valueOfUnitTaped = -1;
    float timeOut = 0.2f;  // the vanish animation
    bool isGameOver = false;
    float timeEffectEndGame = 1.5f;
    // The way home when the saves were never loaded (the scene opened without the home screen).
    engine::Ref<SceneScript> sceneScript;
    // The game-over card's two lines, written as it shows: the run's score, and the best score or the
    // news that this run set it.
    engine::Ref<engine::Text> textGameOverScore;
    engine::Ref<engine::Text> textGameOverBest;

    void awake() override;
    void start() override;

    // Called by a tile that accepted a tap.
    void tapUnit(engine::Object& go, std::int32_t value);
    // Ends the run; later calls do nothing.
    void gameOver();
    void clickButtonPause();
    void clickButtonContinue();
    // Every button that leaves the scene calls this before its scene change.
    void clickButtonQuit();

private:
    void calculatorTimeWait();
    void initWhenStart();
    engine::Routine delayInit();
    void initLineUnit();
    // One tile at a world position, named after the count of tiles made before it ("u0", "u1", …).
    void createUnit(engine::Vec3 position, float timeMove);
    void match3();
    void setScore();
    void showBestScore();
    void resumeTheEnd();
    engine::Routine countDownGameOver();

    std::int32_t unitsCreated = 0;
    bool beatBestScore = false;
};

}  // namespace game
