// The board's own playability test, then the tile count and a mirror or turn shared by every layer.
#include "tools/levels/DesignChecks.h"

#include "game/board/levels/LayerGrid.h"
#include "game/board/levels/LevelFile.h"
#include "tools/levels/StackTrim.h"

namespace game::levels {

namespace {

bool isSymmetric(const ClassicSpec& spec) {
    // The count must pass one because leaving the layers as they are is itself a symmetry.
    return StackTrim::symmetriesOf(DesignChecks::masksOf(spec)).size() > 1;
}

}  // namespace

bool DesignChecks::isValidClassic(const ClassicSpec& spec) {
    // The order matters: masksOf needs cells inside their layers, so isSymmetric runs only once
    // isPlayable has accepted the lists.
    return LevelFile::isPlayable(spec) && spec.lengthUnit >= fewestClassicTiles && isSymmetric(spec);
}

bool DesignChecks::isValidPiece(const UnlimitedSpec& piece) {
    const ClassicSpec level = asLevel(piece);
    return LevelFile::isPlayable(level) && piece.lengthUnit >= fewestPieceTiles && isSymmetric(level);
}

std::vector<LayerMask> DesignChecks::masksOf(const ClassicSpec& spec) {
    std::vector<LayerMask> layers;
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        layers.push_back(LayerMask::fromCells(layerSide(k), spec.layer(k)));
    return layers;
}

// Counts lengthUnit afresh from the masks. Missing upper layers become empty: two masks of 10 and
// 8 cells give lengthUnit 18 with layers 2 to 5 empty.
ClassicSpec DesignChecks::specOf(const std::vector<LayerMask>& layers) {
    ClassicSpec spec;
    spec.lengthUnit = 0;
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k) {
        const auto layer = static_cast<std::size_t>(k);
        spec.layer(k) = layer < layers.size() ? layers[layer].cells() : std::vector<std::int32_t>{};
        spec.lengthUnit += static_cast<std::int32_t>(spec.layer(k).size());
    }
    return spec;
}

ClassicSpec DesignChecks::asLevel(const UnlimitedSpec& piece) {
    ClassicSpec level;
    // Empties all six layers first, so nothing a new ClassicSpec holds can mix with the piece's
    // two.
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        level.layer(k).clear();
    level.matrix0_99 = piece.matrix0_99;
    level.matrix1_88 = piece.matrix1_88;
    // Copied rather than recounted, so isPlayable still sees a total that disagrees with the cell
    // lists.
    level.lengthUnit = piece.lengthUnit;
    return level;
}

}  // namespace game::levels
