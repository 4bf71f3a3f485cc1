// The screen shapes the layout tables of the scenes run through: the tallest and the reference phone,
// the squarest tablet the scenes are laid out for, and a window wider still, which shows the view
// letterboxed; and the table of every screen at every shape a layout suite runs through.
#pragma once

#include <array>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "platform/types.h"

namespace test {

struct ViewShape {
    const char* name;
    int width;
    int height;
};

// A row of a table of shapes is named after its shape.
inline std::ostream& operator<<(std::ostream& out, const ViewShape& shape) {
    return out << shape.name;
}

// The shape's size in pixels, as a fixture's screenPixels() gives it.
inline engine::Vec2 pixelsOf(const ViewShape& shape) {
    return {static_cast<float>(shape.width), static_cast<float>(shape.height)};
}

inline constexpr std::array<ViewShape, 4> viewShapes{
        {{"9x19_5", 1080, 2340}, {"9x16", 1080, 1920}, {"3x4", 1200, 1600}, {"Letterboxed", 1200, 1000}}};

// A screen (whatever a layout suite knows of it, with its `scene`) opened at one shape and changed to
// another.
template <class Screen>
struct ShapeChange {
    const Screen* screen;
    ViewShape opened;
    ViewShape resized;
};

template <class Screen>
std::ostream& operator<<(std::ostream& out, const ShapeChange<Screen>& row) {
    return out << row.screen->scene << " " << row.opened.name << " to " << row.resized.name;
}

// Each screen opened at every shape, then changed to the next one, so every shape is also one a
// window changes to.
template <class Screen>
std::vector<ShapeChange<Screen>> shapeChanges(std::initializer_list<const Screen*> screens) {
    std::vector<ShapeChange<Screen>> rows;
    for (const Screen* screen : screens)
        for (std::size_t i = 0; i < viewShapes.size(); ++i)
            rows.push_back({screen, viewShapes[i], viewShapes[(i + 1) % viewShapes.size()]});
    return rows;
}

}  // namespace test
