// What the two booster buttons share: the uses left in this level, shown on a small label, and the
// greyed, inert look once they are used up.
#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class BoosterButtonScript : public engine::Script {
public:
    engine::Ref<engine::Text> textNumber;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::int32_t amountValue = 0;

    // Every load of the board scene starts at GameStatic::plusSupport uses.
    void start() override;

protected:
    // One use spent; the label follows.
    void useOne();
    // Used up: greyed, and no longer pressable in this level.
    void greyWhenUsedUp();

private:
    void setNewText();
};

}  // namespace game
