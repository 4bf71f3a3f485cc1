// A card of any height for a screen of lists, 8.6 units wide: "UI/sheetTop" and "UI/sheetBottom" keep
// its rounded corners, "UI/sheetMiddle" stretches between them.
#pragma once

#include <string>

#include "platform/objects.h"
#include "platform/types.h"

namespace game {

constexpr float sheetWidth = 8.6f;

// The sheet's object stands at the middle of its top edge: its rows hang below y 0, down to -height.
engine::Object& sheet(const std::string& name, engine::Object* parent, engine::Vec2 topMiddle, float height);

}  // namespace game
