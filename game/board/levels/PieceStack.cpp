// Three pieces, each maybe turned, stacked bottom to top in the order drawn.
#include "game/board/levels/PieceStack.h"

#include "game/state/GameStatic.h"

namespace game {

ClassicSpec stackPieces(std::array<UnlimitedSpec, 3> pieces) {
    for (UnlimitedSpec& piece : pieces)
        if (GameStatic::randomTrueFalse())
            piece.rotationMatrix();
    ClassicSpec spec;
    spec.lengthUnit = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto lower = static_cast<std::int32_t>(2 * i);
        spec.layer(lower) = pieces[i].matrix0_99;
        spec.layer(lower + 1) = pieces[i].matrix1_88;
        spec.lengthUnit += pieces[i].lengthUnit;
    }
    return spec;
}

}  // namespace game
