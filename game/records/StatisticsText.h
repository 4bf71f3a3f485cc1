// How the Statistics screen writes its numbers. A value there is none yet (no game played, no win
// timed) reads as a dash.
#pragma once

#include <cstdint>
#include <string>

namespace game {

inline constexpr const char* noValueYet = "—";

// "67%": won of played, to the nearest whole per cent; never above 100.
std::string winRateText(std::int32_t won, std::int32_t played);
// "1:42", "1:02:03": whole seconds, the part of a second left out; 0 is none.
std::string durationText(float seconds);

}  // namespace game
