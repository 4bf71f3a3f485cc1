// What both level editors share about a drawing: the texts of its count labels, its per-cell flags
// turned into a level file's lists, and the refusal of a save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::editor {

std::string amountUnitText(std::int32_t countUnit);  // "Amount unit : 7"
std::string trueFalseText(std::int32_t countUnit);   // "true" when the count is divisible by 3

// The indices whose flag is 1, ascending: the occupied-cell list of a level file.
std::vector<std::int32_t> occupiedCells(const std::vector<std::int32_t>& flags);

// Logs "Unit equal 333333333333", the refusal of a drawing whose tiles do not come in threes, and
// returns it.
std::string refuseSave();

}  // namespace game::editor
