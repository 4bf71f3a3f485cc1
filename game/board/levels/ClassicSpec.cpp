// The six-layer level record: its empty form, its layers by number and its quarter turn.
#include "game/board/levels/ClassicSpec.h"

#include <array>

#include "game/board/levels/LayerGrid.h"
#include "game/board/levels/LayerTurn.h"

namespace game {

namespace {

using LayerField = std::vector<std::int32_t> ClassicSpec::*;

// Listed in layer order, since layer(k) pairs entry k with layerSide(k): swapping two neighbours
// would size and turn a 9 × 9 list with side 8.
constexpr std::array<LayerField, ClassicSpec::layerCount> layerFields{
        &ClassicSpec::matrix0_99, &ClassicSpec::matrix1_88, &ClassicSpec::matrix2_99,
        &ClassicSpec::matrix3_88, &ClassicSpec::matrix4_99, &ClassicSpec::matrix5_88};

}  // namespace

// Per-cell zeros are not an occupied-cell list: setLengthAllMatrix would count 81 tiles in this
// layer 0, so each layer has to be replaced before play.
ClassicSpec::ClassicSpec() {
    for (std::int32_t k = 0; k < layerCount; ++k)
        layer(k).assign(static_cast<std::size_t>(layerSide(k) * layerSide(k)), 0);
}

void ClassicSpec::rotationMatrix() {
    for (std::int32_t k = 0; k < layerCount; ++k)
        layer(k) = LayerTurn::turned(layer(k), layerSide(k));
}

// k is not checked; it must be 0 to 5.
std::vector<std::int32_t>& ClassicSpec::layer(std::int32_t k) {
    return this->*layerFields[static_cast<std::size_t>(k)];
}

const std::vector<std::int32_t>& ClassicSpec::layer(std::int32_t k) const {
    return this->*layerFields[static_cast<std::size_t>(k)];
}

}  // namespace game
