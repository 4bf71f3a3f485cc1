// The layer rules as the test suite checks them: the includes of a checkout against the layer table
// of one of its pages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// Every way the checkout at `root` breaks the layer table of the page `tablePage` (a path from the
// root), one line each, as "file:line: includes what, but which rule"; empty when it keeps them all.
// Also wrong: a source file in no row, a circle of uses in the table, and two folders of one row
// that include each other.
std::vector<std::string> layerViolations(const std::filesystem::path& root, const std::string& tablePage);

}  // namespace layers
