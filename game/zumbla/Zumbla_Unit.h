// A tile of the Zumbla chain: it travels along the path a few points at a time, hands taps to the
// controller, and ends the run when it touches the end marker.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace game {

class ZumblaManager;

class Zumbla_Unit : public engine::Script {
public:
    engine::Ref<engine::SpriteRenderer> spriteAnimal;
    engine::Ref<engine::SpriteRenderer> spriteUnit;  // the tile background
    engine::Ref<engine::BoxCollider> boxCollider2D;  // taps and trigger contacts
    engine::Ref<ZumblaManager> manager;
    std::int32_t value = 0;  // 1 … the run's number of animals
    // Path points travelled so far: the tile stands at (or moves to) path index currentIndexPath − 1.
    std::int32_t currentIndexPath = 0;
    std::span<const engine::Vec3> pathTotal;  // the controller's path, which never changes
    std::int32_t maxLengthPath = 0;
    const std::string tagNameEndPosition = "End";

    void setData(std::int32_t value, const engine::Sprite& animal, ZumblaManager& zumblaManager,
                 std::span<const engine::Vec3> pathTotal, std::int32_t maxLengthPath);
    // Travels along the next lengthNext points (fewer at the end of the path) in one second.
    void moveNext(std::int32_t lengthNext);
    // Moves the tile's slot-grid record over the lengthNext points of its last move.
    void moveUnitTo(std::int32_t lengthNext);
    // Out of the chain: its path tween stops, its collider goes off, its tag becomes "Player".
    void setCanNotTap();
    // Plate and animal clear after `delay`, over `seconds`: how a tile goes with reduced motion.
    void fadeOut(float delay, float seconds);

    // At rest on the path point it last travelled to (not moving along the path).
    bool standsOnItsPoint() const;

    void start() override;
    void onTap() override;
    void onTriggerEnter(engine::Object& other) override;
};

}  // namespace game
