// The board mode that the home screen picks before it loads the board scene.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class TypeGame : std::int32_t {
    None = 0,       // no board mode chosen
    Classic = 1,    // designed levels, "Easy - Level "
    Unlimited = 2,  // three random designed pieces stacked, "Hard - Level "
    Travel = 3,     // designed levels dressed with one country's pictures
};

// The mode's name as written above ("None", "Classic", …), for logs and the scenario dump.
std::string_view typeGameName(TypeGame type);

}  // namespace game
