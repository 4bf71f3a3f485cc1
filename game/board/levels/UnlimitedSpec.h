// A two-layer piece of an Unlimited level: it fills a 9 × 9 layer and the 8 × 8 layer above it.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/json.h"

namespace game {

struct UnlimitedSpec {
    std::int32_t lengthUnit = 0;
    std::vector<std::int32_t> matrix0_99;  // the lower layer
    std::vector<std::int32_t> matrix1_88;  // the upper layer

    // Empty, in the editors' per-cell form: 81 and 64 zeros.
    UnlimitedSpec();

    // Turns both layers a quarter turn clockwise; the arrays must be occupied-cell lists.
    void rotationMatrix();

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("lengthUnit", &UnlimitedSpec::lengthUnit),
            engine::json::field("matrix0_99", &UnlimitedSpec::matrix0_99),
            engine::json::field("matrix1_88", &UnlimitedSpec::matrix1_88),
    };
};

}  // namespace game
