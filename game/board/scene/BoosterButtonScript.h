// What the two booster buttons share: the uses left in this level, shown on a small label, and the
// greyed, inert look once they are used up. The uses left are part of every step of the level's
// history, so an undo of a booster's use gives it back.
#pragma once

#include <cstdint>

#include "game/board/rules/BoardState.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class BoosterButtonScript : public StepCounter {
public:
    static constexpr float usedUpAlpha = 0.3f;  // the fader of a button that cannot be pressed now

    engine::Ref<engine::Text> textNumber;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::int32_t amountValue = 0;

    // Every load of the board scene starts at FairPlay::boosterUses().
    void start() override;

    std::int32_t count() const override;
    // The label and the look follow: greyed and inert when none is left, else pressable again.
    void restoreCount(std::int32_t count) override;

protected:
    // One use spent; the label follows.
    void useOne();
    // Used up: greyed, and no longer pressable in this level.
    void greyWhenUsedUp();

private:
    void setNewText();
};

}  // namespace game
