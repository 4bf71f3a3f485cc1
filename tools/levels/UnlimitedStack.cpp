// Three random pieces, each maybe turned, stacked bottom to top in the order drawn.
#include "tools/levels/UnlimitedStack.h"

#include <array>

#include "game/state/GameStatic.h"
#include "platform/random.h"

namespace game::levels {

ClassicSpec UnlimitedStack::draw(const std::vector<UnlimitedSpec>& pieces) {
    std::array<UnlimitedSpec, 3> drawn;
    const auto designed = static_cast<std::int32_t>(pieces.size());
    for (UnlimitedSpec& piece : drawn)
        piece = pieces[static_cast<std::size_t>(engine::random::range(1, designed + 1) - 1)];
    for (UnlimitedSpec& piece : drawn)
        if (GameStatic::randomTrueFalse())
            piece.rotationMatrix();
    ClassicSpec spec;
    spec.lengthUnit = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto lower = static_cast<std::int32_t>(2 * i);
        spec.layer(lower) = drawn[i].matrix0_99;
        spec.layer(lower + 1) = drawn[i].matrix1_88;
        spec.lengthUnit += drawn[i].lengthUnit;
    }
    return spec;
}

}  // namespace game::levels
