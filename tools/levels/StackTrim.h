// Brings a stack's tile count to a multiple of 3, so the animals can be dealt in threes, by taking out
// the fewest cells that the stack's mirrors and turns map onto each other: the board stays symmetric.
// Cells hidden under higher layers go first, low layers before high ones, so the board looks the same.
#pragma once

#include <vector>

#include "tools/levels/LayerMask.h"

namespace game::levels {

class StackTrim {
public:
    StackTrim() = delete;

    // The symmetries that every layer of the stack has (Identity always).
    static std::vector<Symmetry> symmetriesOf(const std::vector<LayerMask>& layers);
    // False, leaving the stack as it was, when no such cells can be found.
    static bool toMultipleOfThree(std::vector<LayerMask>& layers);
};

}  // namespace game::levels
