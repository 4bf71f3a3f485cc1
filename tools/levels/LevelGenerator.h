// Designs for the board levels, drawn from the shape book with random stack recipes: all valid,
// within the tiles and layers asked for, and the same for the same seed. Which of them becomes the
// level is for the tuner, which measures them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "tools/levels/LevelCurve.h"
#include "tools/levels/ShapeBook.h"
#include "tools/levels/StackRecipe.h"

namespace game::levels {

struct LevelDesign {
    std::string shape;
    std::string recipe;
    ClassicSpec spec;
    double likeness = 0;  // how much the board seen from above looks like its picture, 0 … 1
};

class LevelGenerator {
public:
    explicit LevelGenerator(std::uint64_t seed) : seed_(seed) {}

    // The picture a Classic level is drawn from first: the book dealt out in a new order on every pass,
    // so neighbouring levels differ.
    const Shape& shapeFor(std::int32_t level) const;
    // Up to `count` different designs for a Classic level, every other draw of its own picture and the
    // rest of any, each looking at least `leastLikeness` like its picture; each round draws a fresh batch.
    std::vector<LevelDesign> classicCandidates(std::int32_t level, const LevelTarget& target,
                                               std::int32_t count, std::int32_t round = 0,
                                               double leastLikeness = 0) const;

    // A recipe built on a picture and trimmed to a multiple of 3; nothing when the result is not valid.
    static std::optional<LevelDesign> design(const Shape& shape, const StackRecipe& recipe);

private:
    std::uint64_t seed_;
};

}  // namespace game::levels
