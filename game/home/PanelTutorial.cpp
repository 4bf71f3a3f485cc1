// The tutorial's thirteen-step demonstration (one cycle lasts 10.4 s) and its delayed OK button.
#include "game/home/PanelTutorial.h"

#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr int cellCount = 10;
constexpr int queueSlots = 7;
constexpr engine::Color white{1, 1, 1, 1};
// Lies outside the cell indices 0 to 9, so tapCell can tell "nothing underneath" from a real cell.
constexpr int noCell = -1;

void playTapUnit() {
    AudioStatic::tell(&AudioStatic::playAudioTapUnit);
}

void playMatch() {
    AudioStatic::tell(&AudioStatic::playAudioMatch);
}

}  // namespace

void PanelTutorial::onEnable() {
    // The handle is kept because the demonstration loops without an exit of its own; onDisable
    // needs it to end the loop.
    coroutineTutorial = startRoutine(delayTutorial());
    buttonOk->setActive(false);
    startRoutine(delayShowButtonOK());
}

void PanelTutorial::onDisable() {
    GameStatic::pauseAllTween();
    stopRoutine(coroutineTutorial);
}

engine::Routine PanelTutorial::delayShowButtonOK() {
    co_await engine::wait(4);
    buttonOk->setActive(true);
}

engine::Routine PanelTutorial::delayTutorial() {
    const float t = timeMove;
    for (;;) {
        // 0: the seven queue places, swept by the hand; the cells are put back, hidden and white.
        resetPicture();
        // Outlasts the 2.5 s sweep begun in resetPicture by half a second, so the hand is back at
        // its start before it is sent to cell 4.
        co_await engine::wait(3);
        // 1, 2: a covered cell is pointed at and left alone.
        showText(textCanNotClick);
        // Only the alpha changes, so the slots keep their positions and tapCell can still aim at
        // them; they stay unseen until the next resetPicture.
        setQueueAlpha(0);
        for (int cell = 0; cell < cellCount; ++cell)
            arrImageCell[cell]->object().setActive(true);
        for (int cell = 0; cell < 5; ++cell)
            engine::tween::color(*arrImageCell[cell], GameStatic::colorFade, t);
        moveHandTo(arrImageCell[4]->object(), t);
        co_await engine::wait(t);
        moveHandTo(*handStartPosition, t);
        // Counts from the start of the hand's way back: 0.3 s of travel, then 1.7 s in which the
        // text can still be read.
        co_await engine::wait(2);
        // 3 … 7: cells 5, 6 and 9 tapped into the queue, uncovering 0, 1 and 4, then vanishing.
        showText(textClick);
        moveHandTo(arrImageCell[5]->object(), t);
        co_await engine::wait(t);
        // Cell 5 lies on cell 0, hence the last argument; likewise 6 uncovers 1 and 9 uncovers 4.
        tapCell(5, 0, 0);
        moveHandTo(arrImageCell[6]->object(), t);
        co_await engine::wait(t);
        tapCell(6, 1, 1);
        moveHandTo(arrImageCell[9]->object(), t);
        co_await engine::wait(t);
        moveHandTo(*handStartPosition, t);
        tapCell(9, 2, 4);
        // The third cell needs 0.3 s to land, so the three lie side by side for about 0.7 s before
        // they vanish.
        co_await engine::wait(1);
        hideCells({5, 6, 9});
        playMatch();
        co_await engine::wait(t);
        // 8 … 12: cells 7 and 8, then the freed cell 2, tapped into the queue and vanishing.
        moveHandTo(arrImageCell[7]->object(), t);
        co_await engine::wait(t);
        // The match emptied the queue, so slots count from 0 again. Cell 7 lies on cell 2, which
        // is white again after 0.3 s, just as the hand sets out for it.
        tapCell(7, 0, 2);
        moveHandTo(arrImageCell[8]->object(), t);
        co_await engine::wait(t);
        tapCell(8, 1, 3);
        moveHandTo(arrImageCell[2]->object(), t);
        co_await engine::wait(t);
        moveHandTo(*handStartPosition, t);
        // Cell 2 is itself a lower cell, so there is nothing beneath it to uncover.
        tapCell(2, 2, noCell);
        co_await engine::wait(1);
        hideCells({7, 8, 2});
        playMatch();
        co_await engine::wait(1);
    }
}

// Step 0, which makes every cycle start from the same picture whatever the last one left.
void PanelTutorial::resetPicture() {
    setQueueAlpha(1);
    std::vector<engine::Vec3> sweep;
    for (int slot = 0; slot < queueSlots; ++slot)
        sweep.push_back(arrTempUnitOnQueue[slot]->position());
    // Ends the sweep where the hand rests, after the seven slots.
    sweep.push_back(handStartPosition->position());
    showText(textHold);
    for (int cell = 0; cell < cellCount; ++cell) {
        arrImageCell[cell]->object().setActive(false);
        engine::tween::color(*arrImageCell[cell], white, 0);
    }
    moveHandTo(*handStartPosition, 0);
    engine::tween::movePath(*hand, std::move(sweep), 2.5f);
    // Six cells (2 and 5 to 9) were left at queue slots by the last cycle; they return while
    // hidden, so the jump is not seen.
    for (int cell = 0; cell < cellCount; ++cell)
        engine::tween::move(arrImageCell[cell]->object(), cell_StartPosition[cell]->position(), 0);
}

void PanelTutorial::showText(const engine::Ref<engine::Object>& text) {
    textHold->setActive(text == textHold);
    textCanNotClick->setActive(text == textCanNotClick);
    textClick->setActive(text == textClick);
}

void PanelTutorial::moveHandTo(const engine::Object& target, float seconds) {
    engine::tween::move(*hand, target.position(), seconds);
}

// Returns at once while the tweens run on for timeMove; the caller does the waiting before it
// hides the cell.
void PanelTutorial::tapCell(int cell, int slot, int uncovered) {
    engine::tween::move(arrImageCell[cell]->object(), arrTempUnitOnQueue[slot]->position(), timeMove);
    playTapUnit();
    if (uncovered != noCell)
        engine::tween::color(*arrImageCell[uncovered], white, timeMove);
}

void PanelTutorial::hideCells(std::initializer_list<int> cells) {
    for (int cell : cells)
        arrImageCell[cell]->object().setActive(false);
}

void PanelTutorial::setQueueAlpha(float alpha) {
    for (int slot = 0; slot < queueSlots; ++slot)
        if (auto* group = arrTempUnitOnQueue[slot]->get<engine::CanvasGroup>())
            group->alpha = alpha;
}

}  // namespace game
