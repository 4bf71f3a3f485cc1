// What the two booster buttons share: the uses left in this level, shown on a small label, and the
// greyed look once they are used up, the badge still reading "0"; a press then costs nothing and
// says so over the tray. The uses left are part of every step of the level's history, so an undo of
// a booster's use gives it back.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/board/rules/BoardState.h"
#include "game/state/Texts.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

// What a press on a used-up booster says, every booster's text in one place.
inline constexpr std::string_view noAutoMatchesLeft = englishMessage("No auto-matches left");
inline constexpr std::string_view noShufflesLeft = englishMessage("No shuffles left");

class BoosterButtonScript : public StepCounter {
public:
    static constexpr float usedUpAlpha = 0.3f;  // the fader of a button that cannot be pressed now
    static constexpr float noticeSeconds = 2;

    explicit BoosterButtonScript(std::string_view usedUpNotice) : usedUpNotice_(usedUpNotice) {}

    engine::Ref<engine::Text> textNumber;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // over the face and icon, not the badge
    std::int32_t amountValue = 0;

    // Every load of the board scene starts at FairPlay::boosterUses().
    void start() override;

    std::int32_t count() const override;
    // The label and the look follow: greyed and inert when none is left, else pressable again.
    void restoreCount(std::int32_t count) override;

protected:
    // None left: the booster's notice, and true; the press costs nothing.
    bool refusedAsUsedUp() const;
    // One use spent; the label follows.
    void useOne();
    // Used up: the face and icon greyed, their fader closed to presses; a press on the booster then
    // meets refusedAsUsedUp.
    void greyWhenUsedUp();

private:
    void setNewText();

    std::string_view usedUpNotice_;
};

}  // namespace game
