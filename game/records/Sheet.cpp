// A sheet from its three parts, at the art's 100 pixels a unit, and a line of text on it.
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

engine::Text& sheetLine(const std::string& name, engine::Object& parent, engine::Vec2 at,
                        const std::string& text, float letters, engine::Color colour, engine::TextAlign align,
                        float box) {
    const float middle = align == engine::TextAlign::Left ? at.x + box / 2 : at.x - box / 2;
    engine::Text& line = ui::label(name, &parent, {middle, at.y}, text, letters, colour);
    line.align = align;
    line.box = {box, 0};
    return line;
}

}  // namespace game
