// The screen shapes the layout tables of the scenes run through: the tallest and the reference phone,
// the squarest tablet the scenes are laid out for, and a window wider still, which shows the view
// letterboxed.
#pragma once

#include <array>
#include <ostream>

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

inline constexpr std::array<ViewShape, 4> viewShapes{
        {{"9x19_5", 1080, 2340}, {"9x16", 1080, 1920}, {"3x4", 1200, 1600}, {"Letterboxed", 1200, 1000}}};

}  // namespace test
