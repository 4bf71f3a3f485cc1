// Random recipes over the shape book, kept when they fit what a level asks for.
#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <numeric>

#include "game/board/levels/LevelFile.h"
#include "tools/levels/DesignChecks.h"
#include "tools/levels/DesignRandom.h"
#include "tools/levels/StackTrim.h"
#include "tools/levels/TopView.h"

namespace game::levels {

namespace {

// Streams of the generator's random numbers, one per purpose.
constexpr std::uint64_t shapeOrderStream = 1;
constexpr std::uint64_t classicStream = 1000;
// Tries per design asked for; the picture of the level is used for every other one, so that a picture
// whose designs are all easy cannot fill a hard level's whole batch.
constexpr std::int32_t attemptsPerDesign = 40;
// Levels the bot should lose more often than this are drawn as hard ones.
constexpr double hardLevel = 0.85;

// Hard levels are mostly compact stacks on a shrunk picture, so half of their recipes start so; a
// frame of the picture or the picture itself on top often keeps such a stack recognisable.
StackRecipe randomRecipe(DesignRandom& random, std::int32_t layers, bool hard) {
    constexpr std::array bases{StackRecipe::Base::Shape, StackRecipe::Base::Ring, StackRecipe::Base::Lattice,
                               StackRecipe::Base::Core, StackRecipe::Base::Pillars};
    constexpr std::array steps{StackRecipe::Step::Cover,  StackRecipe::Step::Inner, StackRecipe::Step::Repeat,
                               StackRecipe::Step::Sparse, StackRecipe::Step::Shape, StackRecipe::Step::Blocks,
                               StackRecipe::Step::Outline};
    StackRecipe recipe;
    recipe.base = hard && random.chance(0.5) ? StackRecipe::Base::Core
                                             : bases[static_cast<std::size_t>(random.below(bases.size()))];
    for (std::int32_t k = 1; k < layers; ++k)
        recipe.steps.push_back(steps[static_cast<std::size_t>(random.below(steps.size()))]);
    if (layers > 2 && random.chance(0.5))
        recipe.steps.back() = random.chance(0.5) ? StackRecipe::Step::Outline : StackRecipe::Step::Shape;
    return recipe;
}

bool within(const ClassicSpec& spec, std::int32_t minTiles, std::int32_t maxTiles) {
    return spec.lengthUnit >= minTiles && spec.lengthUnit <= maxTiles;
}

bool sameCells(const ClassicSpec& a, const ClassicSpec& b) {
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        if (a.layer(k) != b.layer(k))
            return false;
    return true;
}

// Draws designs until `count` different ones are found or the tries run out.
template <class Draw>
std::vector<LevelDesign> collect(std::int32_t count, Draw draw) {
    std::vector<LevelDesign> found;
    for (std::int32_t attempt = 0;
         attempt < count * attemptsPerDesign && static_cast<std::int32_t>(found.size()) < count; ++attempt) {
        std::optional<LevelDesign> design = draw(attempt);
        if (!design)
            continue;
        const bool known = std::any_of(found.begin(), found.end(), [&](const LevelDesign& other) {
            return sameCells(other.spec, design->spec);
        });
        if (!known)
            found.push_back(std::move(*design));
    }
    return found;
}

}  // namespace

const Shape& LevelGenerator::shapeFor(std::int32_t level) const {
    const std::vector<Shape>& book = ShapeBook::shapes();
    const auto size = static_cast<std::int32_t>(book.size());
    const std::int32_t pass = (level - 1) / size;
    std::vector<std::int32_t> order(static_cast<std::size_t>(size));
    std::iota(order.begin(), order.end(), 0);
    DesignRandom random(seed_, shapeOrderStream, static_cast<std::uint64_t>(pass));
    for (std::int32_t i = size - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.below(i + 1))]);
    return book[static_cast<std::size_t>(order[static_cast<std::size_t>((level - 1) % size)])];
}

std::vector<LevelDesign> LevelGenerator::classicCandidates(std::int32_t level, const LevelTarget& target,
                                                           std::int32_t count, std::int32_t round,
                                                           double leastLikeness) const {
    const std::vector<Shape>& book = ShapeBook::shapes();
    const Shape& own = shapeFor(level);
    const std::int32_t attempts = count * attemptsPerDesign;
    return collect(count, [&](std::int32_t attempt) -> std::optional<LevelDesign> {
        DesignRandom random(seed_, classicStream + static_cast<std::uint64_t>(level),
                            static_cast<std::uint64_t>(round * attempts + attempt));
        const Shape& shape =
                attempt % 2 == 0 ? own : book[static_cast<std::size_t>(random.below(book.size()))];
        const std::int32_t layers = target.minLayers + random.below(target.maxLayers - target.minLayers + 1);
        std::optional<LevelDesign> design =
                LevelGenerator::design(shape, randomRecipe(random, layers, target.winRate < hardLevel));
        if (!design || !within(design->spec, target.minTiles, target.maxTiles) ||
            design->likeness < leastLikeness)
            return std::nullopt;
        return design;
    });
}

std::optional<LevelDesign> LevelGenerator::design(const Shape& shape, const StackRecipe& recipe) {
    std::vector<LayerMask> layers = recipe.build(shape.picture);
    // Trimming may take a layer's last cells, so the layers are counted after it.
    if (!StackTrim::toMultipleOfThree(layers) ||
        std::any_of(layers.begin(), layers.end(), [](const LayerMask& layer) { return layer.empty(); }))
        return std::nullopt;
    ClassicSpec spec = DesignChecks::specOf(layers);
    if (!LevelFile::isPlayable(spec) || StackTrim::symmetriesOf(layers).size() < 2)
        return std::nullopt;
    return LevelDesign{std::string(shape.name), recipe.text(), std::move(spec),
                       TopView::likeness(shape.picture, layers)};
}

}  // namespace game::levels
