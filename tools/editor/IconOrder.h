// Which files of the icon folder RenameFile numbers, and in what order: the pictures only (".png" in
// any case), with the numbers in their names read as numbers, so "icon2.png" comes before "icon10.png".
#pragma once

#include <string>
#include <vector>

namespace game::editor {

// True when `a` comes before `b`: runs of digits compare by their value, everything else as text;
// names equal that way ("01" and "1") keep their text order.
bool numberAwareLess(const std::string& a, const std::string& b);

// The names of the folder's PNG files in number-aware order.
std::vector<std::string> iconsInOrder(const std::string& folder);

}  // namespace game::editor
