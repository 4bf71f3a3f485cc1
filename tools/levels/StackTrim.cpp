// Orbits of cells under the stack's symmetries, and the cheapest of them to take out.
#include "tools/levels/StackTrim.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace game::levels {

namespace {

// Cells that a set of symmetries carries onto each other in one layer. They are taken out
// together, so the layer looks the same under those symmetries afterwards. A cell is stored as x *
// side + y, so its number only has meaning with the side of its own layer.
struct Orbit {
    std::int32_t layer = 0;
    std::vector<std::int32_t> cells;
    bool hidden = false;  // every cell lies under a higher layer
};

// The cells of layer k that some higher layer lies on.
LayerMask coveredIn(const std::vector<LayerMask>& layers, std::size_t k) {
    LayerMask covered(layers[k].side());
    // A higher layer of the same size hides just the cells it holds; one of the other size hides
    // whatever its tiles touch, as it lies half a cell off. The top layer has nothing above it and
    // gets an empty mask.
    for (std::size_t above = k + 1; above < layers.size(); ++above)
        covered = covered |
                  (layers[above].side() == layers[k].side() ? layers[above] : layers[above].touching());
    return covered;
}

std::vector<Orbit> orbitsOf(const std::vector<LayerMask>& layers, const std::vector<Symmetry>& group) {
    std::vector<Orbit> orbits;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const LayerMask& layer = layers[k];
        const LayerMask covered = coveredIn(layers, k);
        LayerMask seen(layer.side());
        for (std::int32_t index : layer.cells()) {
            const std::int32_t x = index / layer.side();
            const std::int32_t y = index % layer.side();
            // This cell was already gathered as the image of an earlier one; starting again from
            // it would offer the same orbit twice.
            if (seen.at(x, y))
                continue;
            Orbit orbit{static_cast<std::int32_t>(k), {}, true};
            for (Symmetry symmetry : group) {
                const std::int32_t image = layer.image(x, y, symmetry);
                // A cell on a mirror axis is its own image. Counting it once keeps the orbit's
                // size equal to the number of tiles that go.
                if (std::find(orbit.cells.begin(), orbit.cells.end(), image) != orbit.cells.end())
                    continue;
                orbit.cells.push_back(image);
                seen.set(image / layer.side(), image % layer.side(), true);
                orbit.hidden = orbit.hidden && covered.at(image / layer.side(), image % layer.side());
            }
            orbits.push_back(std::move(orbit));
        }
    }
    return orbits;
}

std::int32_t sizeOf(const std::vector<const Orbit*>& pick) {
    std::int32_t size = 0;
    for (const Orbit* orbit : pick)
        size += static_cast<std::int32_t>(orbit->cells.size());
    return size;
}

// Fewest cells first, then hidden ones, then lower layers, then the picture's top-left.
auto preference(const std::vector<const Orbit*>& pick) {
    bool allHidden = true;
    std::int32_t highest = 0;
    std::int32_t first = 0;
    for (const Orbit* orbit : pick) {
        allHidden = allHidden && orbit->hidden;
        highest = std::max(highest, orbit->layer);
        first = std::max(first, orbit->cells.front());
    }
    return std::tuple{sizeOf(pick), !allHidden, highest, first};
}

// One orbit, or failing that two, whose sizes add up to `remainder` modulo 3.
std::vector<const Orbit*> cheapest(const std::vector<Orbit>& orbits, std::int32_t remainder) {
    std::vector<const Orbit*> best;
    auto consider = [&](std::vector<const Orbit*> pick) {
        if (sizeOf(pick) % 3 == remainder && (best.empty() || preference(pick) < preference(best)))
            best = std::move(pick);
    };
    for (const Orbit& orbit : orbits)
        consider({&orbit});
    if (!best.empty())
        return best;
    for (std::size_t i = 0; i < orbits.size(); ++i)
        for (std::size_t j = i + 1; j < orbits.size(); ++j)
            consider({&orbits[i], &orbits[j]});
    return best;
}

}  // namespace

std::vector<Symmetry> StackTrim::symmetriesOf(const std::vector<LayerMask>& layers) {
    std::vector<Symmetry> group;
    // A symmetry counts only if every layer maps onto itself, so one lopsided layer rules it out
    // for the whole stack.
    for (Symmetry symmetry : LayerMask::symmetries)
        if (std::all_of(layers.begin(), layers.end(),
                        [&](const LayerMask& layer) { return layer.transformed(symmetry) == layer; }))
            group.push_back(symmetry);
    return group;
}

// With 50 tiles the remainder is 2, so 2, 5 or 8 cells may go, leaving 48, 45 or 42. The layers
// change only once a fitting pick is found; on false they are as they came in.
bool StackTrim::toMultipleOfThree(std::vector<LayerMask>& layers) {
    std::int32_t total = 0;
    for (const LayerMask& layer : layers)
        total += layer.count();
    const std::int32_t remainder = total % 3;
    if (remainder == 0)
        return true;
    // The whole group keeps every symmetry; a single mirror or turn of it may need fewer cells.
    const std::vector<Symmetry> group = symmetriesOf(layers);
    std::vector<std::vector<Symmetry>> groups{group};
    for (Symmetry symmetry : group)
        if (symmetry != Symmetry::Identity)
            groups.push_back({Symmetry::Identity, symmetry});
    for (const std::vector<Symmetry>& keep : groups) {
        const std::vector<Orbit> orbits = orbitsOf(layers, keep);
        const std::vector<const Orbit*> pick = cheapest(orbits, remainder);
        if (pick.empty())
            continue;
        for (const Orbit* orbit : pick)
            for (std::int32_t cell : orbit->cells) {
                LayerMask& layer = layers[static_cast<std::size_t>(orbit->layer)];
                layer.set(cell / layer.side(), cell % layer.side(), false);
            }
        return true;
    }
    return false;
}

}  // namespace game::levels
