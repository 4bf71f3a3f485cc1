// The board scene's controller: turns the board mode's row and its saved level into a running level
// (the row's level, animals dealt in threes, one tile per occupied cell, the row's pictures and label),
// slides the layers in, gives the live verdict its search every frame, and serves the pause, continue,
// quit, shuffle, undo and redo buttons. It does not watch for the level's end.
//
// When its object is created it builds the whole board of the level chosen for it or the mode's own,
// dealt anew or, after the lose card's "Same deal", with the deal just played; before its first frame it
// starts the entry slide, the screen-sleep countdown and the music. With no board mode chosen, no saves
// loaded or a level file that cannot be read, it builds nothing and goes back to the home screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/rules/BoardDeal.h"
#include "game/board/rules/BoardState.h"
#include "game/board/rules/MatrixStatic.h"
#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/timing.h"

namespace game {

class ButtonRefreshScript;
class SceneScript;

class ClassicManager : public engine::Script {
public:
    static constexpr std::size_t layerCount = ClassicSpec::layerCount;

    std::array<engine::Ref<engine::Object>, layerCount> panelMatrix;           // each layer's grid panel
    std::array<engine::Ref<engine::Object>, layerCount> positionMatrixMoveTo;  // where layers stand in play
    std::array<engine::Ref<engine::Object>, layerCount> positionMatrixStart;   // where they wait off screen
    engine::Ref<engine::Object> panelParentMatrix;  // the whole board; shown again on continue
    engine::Template unitPrefab;                    // the tile, carrying a UnitScript
    engine::Template prefabEmpty;                   // holds an empty cell open in the grid
    std::array<engine::Ref<engine::Object>, MatrixStatic::queueLength> arrQueuePosition;
    engine::Ref<engine::Object> positionQueueMoveTo;
    engine::Ref<ButtonRefreshScript> buttonRefresh;
    engine::Ref<engine::Object> panelPause;
    engine::Ref<engine::Object> buttonPause;
    engine::Ref<engine::Text> textNextLevel;
    engine::Ref<engine::Text> textCurrentlevel;
    // The way home when there is no level to build (no mode chosen, an unreadable level file).
    engine::Ref<SceneScript> sceneScript;
    const BoardMode* mode = nullptr;  // the row of GameStatic::typeGame when the scene was built
    // The level on screen: the one chosen for this board (LevelChoice), else the one the mode opens at
    // (its saved counter, or the daily's today) when the board was built. A win advances the counter,
    // not this.
    std::int32_t level = 0;
    ClassicSpec classicSpec;
    std::vector<std::int32_t> arrValue;        // animal value of every tile, in creation order
    std::vector<engine::Sprite> arrSriteNeed;  // entry v − 1 shows animal value v
    engine::RoutineHandle coroutineDelaySleep;

    void awake() override;
    void start() override;
    // The live verdict's slice of search (LiveVerdict::think), whatever is shown.
    void update() override;

    void clickButtonPause();
    void clickButtonContinue();
    // Every button that leaves the board scene calls this before its scene change.
    void clickButtonQuit();
    void clickButtonRefresh();
    // The last step taken back, or the last one taken back done again; refused while taps are.
    void clickButtonUndo();
    void clickButtonRedo();
    // The lose card's undo: back to before the losing step, and play goes on.
    void undoTheLoss();
    // The lose card's "Same deal": leaves the level like clickButtonReplay, and the board built next
    // deals this level again exactly as it was dealt.
    void clickButtonSameDeal();
    // Retry and the pause panel's replay: leaves the level like clickButtonQuit, and the board built
    // next plays this level again, whichever level the mode's counter stands at.
    void clickButtonReplay();

private:
    // False when the level's file cannot be read.
    bool dealAnew();
    void dealAgain(const BoardDeal& deal);
    void showLabels();
    void initMatrix();
    void goHome();
    // One step of the history restored; taps wait for the tiles to land.
    void restoreStep(bool (*step)());

    engine::Routine delayMoveMatrixToCenter();
    engine::Routine delaydefaultSleep();
    engine::Routine delayRefresh();
    engine::Routine delayRestored(bool playOn);

    BoardState beforeShuffle_;  // a shuffle becomes a step once its second deal is done
};

}  // namespace game
