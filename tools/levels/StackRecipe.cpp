// Building the layers of a recipe: each step reshapes the layer below and is then clipped to the
// picture, so the board's outline stays the picture's.
#include "tools/levels/StackRecipe.h"

namespace game::levels {

namespace {

// The widest a layer may be: the picture on 9 × 9 layers, on 8 × 8 ones the cells lying wholly on it,
// so that no tile covers part of a hole or a gap between two legs of the picture.
LayerMask outlineFor(const LayerMask& picture, std::int32_t side) {
    return side == 9 ? picture : picture.within();
}

// 9 × 9: odd rows and columns. 8 × 8: rows and columns 0, 2, 5 and 7, which mirror onto each other.
// A layer of either over a full layer of the other size lies on each cell below at most once.
LayerMask pillars(std::int32_t side) {
    LayerMask mask(side);
    auto keeps = [side](std::int32_t v) {
        return side == 9 ? v % 2 == 1 : v == 0 || v == 2 || v == 5 || v == 7;
    };
    for (std::int32_t x = 0; x < side; ++x)
        for (std::int32_t y = 0; y < side; ++y)
            mask.set(x, y, keeps(x) && keeps(y));
    return mask;
}

LayerMask baseOf(StackRecipe::Base base, const LayerMask& picture) {
    switch (base) {
        case StackRecipe::Base::Shape:
            return picture;
        case StackRecipe::Base::Ring:
            return picture.outline();
        case StackRecipe::Base::Lattice:
            return picture.lattice();
        case StackRecipe::Base::Core:
            return picture.within().within();
        case StackRecipe::Base::Pillars:
            return picture & pillars(9);
    }
    return picture;
}

// `side` is the new layer's, the other size than the layer below.
LayerMask stepOf(StackRecipe::Step step, const std::vector<LayerMask>& below, const LayerMask& picture,
                 std::int32_t side) {
    const LayerMask& under = below.back();
    switch (step) {
        case StackRecipe::Step::Cover:
            return under.touching();
        case StackRecipe::Step::Inner:
            return under.within();
        case StackRecipe::Step::Repeat:
            return below.size() >= 2 ? below[below.size() - 2] : under.touching();
        case StackRecipe::Step::Sparse:
            return under.touching().lattice();
        case StackRecipe::Step::Shape:
            return outlineFor(picture, side);
        case StackRecipe::Step::Blocks:
            return under.touching() & pillars(side);
        case StackRecipe::Step::Outline:
            return outlineFor(picture, side).outline();
    }
    return under;
}

const char* nameOf(StackRecipe::Base base) {
    switch (base) {
        case StackRecipe::Base::Shape:
            return "shape";
        case StackRecipe::Base::Ring:
            return "ring";
        case StackRecipe::Base::Lattice:
            return "lattice";
        case StackRecipe::Base::Core:
            return "core";
        case StackRecipe::Base::Pillars:
            return "pillars";
    }
    return "";
}

const char* nameOf(StackRecipe::Step step) {
    switch (step) {
        case StackRecipe::Step::Cover:
            return "cover";
        case StackRecipe::Step::Inner:
            return "inner";
        case StackRecipe::Step::Repeat:
            return "repeat";
        case StackRecipe::Step::Sparse:
            return "sparse";
        case StackRecipe::Step::Shape:
            return "shape";
        case StackRecipe::Step::Blocks:
            return "blocks";
        case StackRecipe::Step::Outline:
            return "outline";
    }
    return "";
}

}  // namespace

std::vector<LayerMask> StackRecipe::build(const LayerMask& picture) const {
    std::vector<LayerMask> layers{baseOf(base, picture)};
    for (Step step : steps) {
        const std::int32_t side = layers.back().side() == 9 ? 8 : 9;
        layers.push_back(stepOf(step, layers, picture, side) & outlineFor(picture, side));
    }
    return layers;
}

std::string StackRecipe::text() const {
    std::string text = nameOf(base);
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += std::string(i == 0 ? "+" : "/") + nameOf(steps[i]);
    return text;
}

}  // namespace game::levels
