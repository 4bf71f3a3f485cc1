// The hint button, free and unlimited, in the row while the player's settings show it. A press is
// counted (in the level and in the play records), then: while the board can be won, the hinted tile
// pulses (its tap keeps the board winnable); once it cannot, a short line says how many undos lead back to a
// board that can, and the undo button pulses; while the verdict is unknown, nothing is shown. With
// reduced motion a steady ring stands in for each pulse: around the tile until it is taken or the
// line's time is over, around the undo button while the line stands.
#pragma once

#include <string>

#include "game/board/rules/UnitScript.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class ButtonHintScript : public engine::Script {
public:
    engine::Ref<engine::Object> undoButton;
    engine::Ref<engine::Object> levelLabel;  // hidden while the line stands in its place
    engine::Ref<engine::Object> note;        // the line, hidden until needed
    engine::Ref<engine::Text> noteText;

    void update() override;
    void clickButtonHint();

    // "No way to win from here: undo 4 moves".
    static std::string noWayLine(std::int32_t undos);

private:
    double noteEnds_ = 0;  // game time
    engine::Ref<engine::Object> tileRing_;
    engine::Ref<UnitScript> ringedTile_;
    double tileRingEnds_ = 0;  // game time
    engine::Ref<engine::Object> undoRing_;
};

}  // namespace game
