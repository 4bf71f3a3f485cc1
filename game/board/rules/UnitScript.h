// One tile of the layered board: remembers its cell, looks free or covered, and turns an accepted
// tap into the board's tap rule. Its animal value lives in the board model, not here.
//
// The tile template starts it free: fader interactable with alpha 1, both pictures white. The fader
// is what keeps covered tiles and tiles in the queue from being tapped.
#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

class UnitScript final : public engine::Script {
public:
    engine::Ref<engine::Image> spriteAnimal;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t matrix = 0;

    // The level's tile background.
    void start() override;

    // Right after the tile and its value are stored in the model: a tile with a tile above it greys.
    void setData(std::int32_t matrix, std::int32_t x, std::int32_t y, engine::Sprite animal);
    // Bound to the tile's tap: only while GameStatic::isClickable, then the tap sound.
    void clickUnit();
    // A press on a covered tile on the board: a short shake, no sound, nothing else.
    void onPointerDown() override;
    void canNotClick();
    // Grey at once: covered, the darker the more layers lie on it.
    void fadeUnit();
    // A cover left but others remain: the grey eases to the tile's new depth.
    void showCoverDepth();
    // One layer on a tile greys it by GameStatic::colorFade; each layer more darkens it a little
    // further, so a stack reads at a glance.
    static engine::Color coverShade(std::int32_t coveringLayers);
    // Tappable again, brightening to white over GameStatic::timeMoveToQueue.
    void setClickable();
    // The auto-match booster's take: brightened, then through the tap rule, no flag test, no sound.
    void supportClickUnit();
    engine::Sprite getSpriteAnimal() const;
    void setSprite(engine::Sprite sprite);

private:
    double shakeEnds_ = 0;  // game time; a press during a shake does not start another
};

}  // namespace game
