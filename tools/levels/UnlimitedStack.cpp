// Three random pieces, each maybe turned, stacked bottom to top in the order drawn.
#include "tools/levels/UnlimitedStack.h"

#include <array>

#include "game/board/levels/PieceStack.h"
#include "platform/random.h"

namespace game::levels {

ClassicSpec UnlimitedStack::draw(const std::vector<UnlimitedSpec>& pieces) {
    std::array<UnlimitedSpec, 3> drawn;
    const auto designed = static_cast<std::int32_t>(pieces.size());
    for (UnlimitedSpec& piece : drawn)
        piece = pieces[static_cast<std::size_t>(engine::random::range(1, designed + 1) - 1)];
    return stackPieces(std::move(drawn));
}

}  // namespace game::levels
