// A card of any height for a screen of lists, 8.6 units wide: "UI/sheetTop" and "UI/sheetBottom" keep
// its rounded corners, "UI/sheetMiddle" stretches between them; and the lines of text on it.
#pragma once

#include <string>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/types.h"

namespace game {

constexpr float sheetWidth = 8.6f;

// The sheet's object stands at the middle of its top edge: its rows hang below y 0, down to -height.
engine::Object& sheet(const std::string& name, engine::Object* parent, engine::Vec2 topMiddle, float height);

// A line of text on a sheet in a box `box` wide, starting at `at` (aligned left) or ending there
// (aligned right).
engine::Text& sheetLine(const std::string& name, engine::Object& parent, engine::Vec2 at,
                        const std::string& text, float letters, engine::Color colour, engine::TextAlign align,
                        float box);

}  // namespace game
