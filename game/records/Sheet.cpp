// A sheet from its three parts, at the art's 100 pixels a unit.
#include "game/records/Sheet.h"

#include <algorithm>

#include "game/ui/Builders.h"

namespace game {

namespace {

constexpr float topRows = 0.48f;
constexpr float bottomRows = 0.6f;
constexpr float overlap = 0.02f;  // the middle reaches under both ends, so no seam shows between them

}  // namespace

engine::Object& sheet(const std::string& name, engine::Object* parent, engine::Vec2 topMiddle, float height) {
    engine::Object& object = ui::node(name, parent, topMiddle);
    const float middle = std::max(height - topRows - bottomRows, 0.0f);
    ui::picture({}, &object, {0, -topRows - middle / 2}, "UI/sheetMiddle",
                {sheetWidth, middle + 2 * overlap});
    ui::picture({}, &object, {0, -topRows / 2}, "UI/sheetTop", {sheetWidth, topRows});
    ui::picture({}, &object, {0, -topRows - middle - bottomRows / 2}, "UI/sheetBottom",
                {sheetWidth, bottomRows});
    return object;
}

}  // namespace game
