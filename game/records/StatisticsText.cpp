// Win rates and times as text.
#include "game/records/StatisticsText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

// Turns raw counts and seconds into display text, with the dash standing in for values that are
// zero or below.
std::string winRateText(std::int32_t won, std::int32_t played) {
    if (played <= 0)
        return noValueYet;
    const std::int64_t wins = std::clamp<std::int64_t>(won, 0, played);
    // Adding half the divisor rounds to nearest: 2 of 3 gives (400 + 3) / 6 = 67. The product is
    // 64-bit because wins × 200 can overflow 32 bits.
    return std::to_string((wins * 200 + played) / (2 * std::int64_t{played})) + "%";
}

std::string durationText(float seconds) {
    // Written as a negation so that NaN also reads as a dash.
    if (!(seconds > 0))
        return noValueYet;
    // The cap keeps even infinity within the integer's range.
    const auto whole = static_cast<long long>(std::floor(std::min(seconds, 1e9f)));
    char text[32];
    if (whole < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace game
