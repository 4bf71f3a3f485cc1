// One rising tile of the Endless mode: shows its animal on the run's tile background, rises to the
// end line at a constant speed, turns a tap into a selection, and ends the run when it touches the
// end line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

class EndlessManager;

class Endless_Unit : public engine::Script {
public:
    engine::Ref<engine::SpriteRenderer> spriteAnimal;
    engine::Ref<engine::SpriteRenderer> spriteUnit;
    engine::Ref<engine::Object> grow;  // the selection highlight
    engine::Ref<engine::BoxCollider> boxCollider2D;
    engine::Ref<EndlessManager> manager;
    std::int32_t value = 0;  // 0 … 7, an index into the controller's arrSprites
    bool isClicked = false;  // in the current selection
    const std::string tagNameEndPosition = "Finish";

    // The run's tile background.
    void start() override;
    // Ignored while paused or already selected; else selects the tile, then shows the highlight.
    void onTap() override;
    // Only the end line counts: it is hidden, and the run ends.
    void onTriggerEnter(engine::Object& other) override;

    void setData(std::int32_t value, engine::Sprite animal, float endPositionY,
                 EndlessManager& endlessManager, float timeMove);
    void moveToEndPosition(float endPosition, float timeMove);
    void cancelClick();
    // Out of play: stops rising, no highlight, no taps, no contacts, tagged GameStatic::TagPlayer.
    void setCanNotTap();
};

}  // namespace game
