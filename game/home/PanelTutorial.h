// The first-run tutorial: a pointing hand and ten picture cells act out the board rules in a loop
// while the panel is shown (the queue, a covered tile, two taps of three alike), with OK after 4 s.
// Plain pictures and tweens only; the real board is never touched.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/timing.h"

namespace game {

class PanelTutorial : public engine::Script {
public:
    // Dummy tiles in the seven queue slots, left to right, each with a CanvasGroup.
    std::vector<engine::Ref<engine::Object>> arrTempUnitOnQueue;
    engine::Ref<engine::Object> textHold;         // while the hand sweeps along the queue
    engine::Ref<engine::Object> textCanNotClick;  // while the hand points at a covered cell
    engine::Ref<engine::Object> textClick;        // while the hand taps free cells
    // 0 … 4 the lower, covered cells; 5 … 9 the upper ones, 5 + i lying on i. Cells 5, 6, 9 show one
    // animal and 7, 8, 2 another: the demonstration matches them.
    std::vector<engine::Ref<engine::Image>> arrImageCell;
    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Object> handStartPosition;
    engine::Ref<engine::Object> buttonOk;
    std::vector<engine::Ref<engine::Object>> cell_StartPosition;  // resting place of each cell
    engine::RoutineHandle coroutineTutorial;

    // Shown: the demonstration from step 0, OK hidden for another 4 s.
    void onEnable() override;
    // Hidden: every tween of the game pauses and the demonstration stops.
    void onDisable() override;

private:
    float timeMove = 0.3f;

    engine::Routine delayTutorial();
    engine::Routine delayShowButtonOK();

    void resetPicture();
    void showText(const engine::Ref<engine::Object>& text);
    void moveHandTo(const engine::Object& target, float seconds);
    // A free cell flies to a queue slot and uncovers the cell below it.
    void tapCell(int cell, int slot, int uncovered);
    void hideCells(std::initializer_list<int> cells);
    void setQueueAlpha(float alpha);
};

}  // namespace game
