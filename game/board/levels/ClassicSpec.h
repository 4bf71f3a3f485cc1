// A whole six-layer board level: its tile count and, per layer, the cells that hold a tile.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/json.h"

namespace game {

struct ClassicSpec {
    std::int32_t lengthUnit = 0;
    std::vector<std::int32_t> matrix0_99;
    std::vector<std::int32_t> matrix1_88;
    std::vector<std::int32_t> matrix2_99;
    std::vector<std::int32_t> matrix3_88;
    std::vector<std::int32_t> matrix4_99;
    std::vector<std::int32_t> matrix5_88;

    static constexpr std::int32_t layerCount = 6;

    // Empty, in the editors' per-cell form: 81, 64, 81, 64, 81, 64 zeros.
    ClassicSpec();

    // Turns every layer a quarter turn clockwise; the arrays must be occupied-cell lists.
    void rotationMatrix();

    // The array of layer k, 0 (bottom) … 5 (top).
    std::vector<std::int32_t>& layer(std::int32_t k);
    const std::vector<std::int32_t>& layer(std::int32_t k) const;

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("lengthUnit", &ClassicSpec::lengthUnit),
            engine::json::field("matrix0_99", &ClassicSpec::matrix0_99),
            engine::json::field("matrix1_88", &ClassicSpec::matrix1_88),
            engine::json::field("matrix2_99", &ClassicSpec::matrix2_99),
            engine::json::field("matrix3_88", &ClassicSpec::matrix3_88),
            engine::json::field("matrix4_99", &ClassicSpec::matrix4_99),
            engine::json::field("matrix5_88", &ClassicSpec::matrix5_88),
    };
};

}  // namespace game
