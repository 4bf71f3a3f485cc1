// Small pictures and the covers laid on them.
#include "tools/levels/PieceBook.h"

#include "tools/levels/DesignChecks.h"
#include "tools/levels/StackTrim.h"

namespace game::levels {

namespace {

// The central 4 × 4 cells of an 8 × 8 layer: they lie on the whole central 5 × 5 of a 9 × 9 layer.
LayerMask centralSquare() {
    LayerMask square(8);
    for (std::int32_t x = 2; x <= 5; ++x)
        for (std::int32_t y = 2; y <= 5; ++y)
            square.set(x, y, true);
    return square;
}

struct Cover {
    const char* name;
    LayerMask (*make)(const LayerMask& lower);
};

const Cover covers[] = {
        {"fitted", [](const LayerMask& lower) { return lower.touching() & centralSquare(); }},
        {"square", [](const LayerMask&) { return centralSquare(); }},
        {"dotted",
         [](const LayerMask& lower) {
             return lower.within() | (lower.touching() & centralSquare()).lattice();
         }},
};

}  // namespace

UnlimitedSpec PieceDesign::piece() const {
    UnlimitedSpec spec;
    spec.matrix0_99 = lower.cells();
    spec.matrix1_88 = upper.cells();
    spec.lengthUnit = lower.count() + upper.count();
    return spec;
}

LayerMask PieceBook::small(const LayerMask& picture) {
    LayerMask result(9);
    for (std::int32_t x = 0; x < 5; ++x)
        for (std::int32_t y = 0; y < 5; ++y)
            result.set(2 + x, 2 + y, picture.at(2 * x, 2 * y));
    return result;
}

std::vector<PieceDesign> PieceBook::designs(const Shape& shape) {
    std::vector<PieceDesign> found;
    const LayerMask lower = small(shape.picture);
    for (const Cover& cover : covers) {
        std::vector<LayerMask> layers{lower, cover.make(lower)};
        // Nothing of the small picture may be free at the start, also once trimmed.
        if (!StackTrim::toMultipleOfThree(layers) || !layers[0].minus(layers[1].touching()).empty())
            continue;
        PieceDesign design{std::string(shape.name), cover.name, layers[0], layers[1]};
        if (DesignChecks::isValidPiece(design.piece()))
            found.push_back(std::move(design));
    }
    return found;
}

}  // namespace game::levels
