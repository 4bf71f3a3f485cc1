// The licence texts (the Debian copyright file with its licences written out) cut into lines for the
// About card's list of one-line rows. The file's own line breaks wrap its paragraphs at about 100
// letters, too wide for the card: an indented line the file wrapped (50 letters or more) runs on into
// the next line of the same indent (a field's first line, at the margin, never does), Debian's
// paragraph mark " ." is an empty line, and each line is broken
// between words into lines of at most `width` letters (at least 1), its indent kept; a word longer
// than a line is cut where the line ends. Short lines (lists of files, headings) stay as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::vector<std::string> licenceLines(std::string_view text, std::size_t width);

}  // namespace game
