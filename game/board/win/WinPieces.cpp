// The win celebrations' shared helpers.
#include "game/board/win/WinPieces.h"

#include <array>

#include "platform/random.h"
#include "platform/resources.h"

namespace game::win {

namespace {

// The random source is asked for whole numbers, so a range is cut into this many steps:
// uniform(-1, 1) moves by 0.0002.
constexpr int steps = 10000;
constexpr engine::Vec2 referenceHalfView{4.5f, 8};

}  // namespace

// A draw of 2500 is a quarter of the way: uniform(2, 4) then gives 2.5.
float uniform(float low, float high) {
    return low + (high - low) * static_cast<float>(engine::random::range(0, steps)) / steps;
}

engine::Vec2 viewHalfExtents() {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the pieces still get a usable area to spread over.
    return camera ? camera->halfExtents() : referenceHalfView;
}

engine::Image& addPiece(engine::Object& root, const std::string& name, engine::Vec2 size,
                        engine::Vec3 world) {
    // The piece is a child of the root, but its place is set in world units; removing it after its
    // animation is left to the caller.
    engine::Object& piece = engine::createObject({}, &root);
    piece.setListedInDump(false);
    piece.setPosition(world);
    engine::Image& image = piece.add<engine::Image>();
    image.sprite = engine::loadSprite("Win/" + name);
    image.size = size;
    image.raycastTarget = false;
    return image;
}

const std::string& confettiColour(int index) {
    static const std::array<std::string, confettiColourCount> colours{"Red",  "Yellow", "Green",
                                                                      "Blue", "Purple", "Pink"};
    // The index is not checked and must be within 0 to 5. The table is static, so the returned
    // reference stays valid after the call.
    return colours[static_cast<std::size_t>(index)];
}

}  // namespace game::win
