// The two-layer piece record: its empty form and its quarter turn.
#include "game/board/levels/UnlimitedSpec.h"

#include "game/board/levels/LayerTurn.h"

namespace game {

UnlimitedSpec::UnlimitedSpec() : matrix0_99(81, 0), matrix1_88(64, 0) {}

void UnlimitedSpec::rotationMatrix() {
    matrix0_99 = LayerTurn::turned(matrix0_99, 9);
    matrix1_88 = LayerTurn::turned(matrix1_88, 8);
}

}  // namespace game
