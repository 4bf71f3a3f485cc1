// The saved progress and settings, written to "DataSpec.json" with its keys in field order.
#pragma once

#include <cstdint>
#include <limits>
#include <tuple>

#include "platform/json.h"

namespace game {

struct DataSpec {
    std::int32_t levelUnlimited = 1;
    std::int32_t levelClassic = 1;
    std::int32_t levelTravel = 1;
    std::int32_t bestScoreEndless = 0;
    std::int32_t bestScoreZumbla = 0;
    bool isSoundOn = true;
    bool isMusicOn = true;

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("levelUnlimited", &DataSpec::levelUnlimited),
            engine::json::field("levelClassic", &DataSpec::levelClassic),
            engine::json::field("levelTravel", &DataSpec::levelTravel),
            engine::json::field("bestScoreEndless", &DataSpec::bestScoreEndless),
            engine::json::field("bestScoreZumbla", &DataSpec::bestScoreZumbla),
            engine::json::field("isSoundOn", &DataSpec::isSoundOn),
            engine::json::field("isMusicOn", &DataSpec::isMusicOn),
    };
};

// The level after `level`; the largest level stays where it is rather than wrap round.
constexpr std::int32_t levelAfter(std::int32_t level) {
    return level < std::numeric_limits<std::int32_t>::max() ? level + 1 : level;
}

}  // namespace game
