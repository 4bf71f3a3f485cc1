// One tile of the layered board: remembers its cell, looks free or covered, and turns an accepted
// tap into the board's tap rule. Its animal value lives in the board model, not here.
//
// The tile template starts it free: fader interactable with alpha 1, plate and animal white. The fader
// is what keeps covered tiles and tiles in the queue from being tapped.
#pragma once

#include <array>
#include <cstdint>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/tween.h"
#include "platform/types.h"

namespace game {

class UnitScript final : public engine::Script {
public:
    engine::Ref<engine::Image> spriteAnimal;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> shadow;  // the plate's shape, dark and see-through, cast on what lies below
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t matrix = 0;
    // Where the layout put the tile: its layer's panel and its place there, taken once the panel's
    // grid is frozen, so that a tile taken back returns to its very cell.
    engine::Ref<engine::Object> cellParent;
    engine::Vec3 cellPlace;

    // The level's tile background, on the plate and its shadow.
    void start() override;

    // Right after the tile and its value are stored in the model: a tile with a tile above it greys.
    void setData(std::int32_t matrix, std::int32_t x, std::int32_t y, engine::Sprite animal);
    // Bound to the tile's tap: only while GameStatic::isClickable, a step of the level's history,
    // then the tap sound.
    void clickUnit();
    // A press on a covered tile on the board: a short shake (with reduced motion a brief red plate),
    // no sound, nothing else.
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

    // Right after the layer's grid is frozen: cellParent and cellPlace.
    void rememberCell();
    // Matched: after `delay` the tile rises from the tray, grows and fades out (with reduced motion it
    // only fades, quickly, where it stands); it stays in the model, invisible, and no longer shields
    // what lies behind it.
    void vanish(float delay);
    // Taken back or done again: the tile flies over `duration` back to its cell on its layer (unless it
    // is there), or into a queue slot, fully shown and at its own size; a vanish still under way stops.
    void flyToCell(float duration);
    void flyToSlot(const engine::Object& slot, float duration);
    // After a flight to the cell: exactly in the cell, even if the layer moved meanwhile.
    void settleInCell();

private:
    void shake();
    void blush();
    // Both pictures to `colour` over `seconds`, or at once for 0.
    void tint(engine::Color colour, float seconds);
    // Both pictures stand at `colour`, and no tint or refusal of this tile is under way to change them.
    bool showsSteadily(engine::Color colour) const;
    void stopVanishing();

    double refusalEnds_ = 0;  // game time; a press during a refusal does not start another
    engine::tween::Tween refusal_{0};
    std::array<engine::tween::Tween, 3> vanishing_{engine::tween::Tween(0), engine::tween::Tween(0),
                                                   engine::tween::Tween(0)};
    engine::tween::Tween flightToCell_{0};
    std::array<engine::tween::Tween, 2> tinting_{engine::tween::Tween(0), engine::tween::Tween(0)};
};

}  // namespace game
