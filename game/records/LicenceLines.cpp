// Running the copyright file's wrapped lines on and breaking them again at the card's width.
#include "game/records/LicenceLines.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t wrappedByTheFile = 50;

std::size_t indentOf(std::string_view line) {
    return std::min(line.find_first_not_of(' '), line.size());
}

// The file's lines, each paragraph it wrapped on one line again.
std::vector<std::string> runOn(std::string_view text) {
    std::vector<std::string> lines;
    bool wrapped = false;  // the line before reached the file's wrapping width
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line == " .")
            line = {};
        const std::size_t indent = indentOf(line);
        const bool goesOn = wrapped && indent > 0 && indent < line.size() && indent == indentOf(lines.back());
        if (goesOn)
            lines.back() += " " + std::string(line.substr(indent));
        else
            lines.emplace_back(line);
        wrapped = line.size() >= wrappedByTheFile;
    }
    return lines;
}

// One line: words go on while they fit, then a new line starts at the same indent.
void breakLine(std::string_view line, std::size_t width, std::vector<std::string>& lines) {
    const std::size_t indent = indentOf(line);
    const std::string lead(std::min(indent, width / 2), ' ');
    std::string current = lead;
    for (std::size_t at = indent; at < line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        std::string_view word = line.substr(at, end - at);
        at = std::min(line.find_first_not_of(' ', end), line.size());
        while (!word.empty()) {
            const std::size_t gap = current.size() > lead.size() ? 1 : 0;
            if (current.size() + gap + word.size() <= width) {
                current += std::string(gap, ' ') + std::string(word);
                word = {};
            } else if (current.size() > lead.size()) {
                lines.push_back(std::move(current));
                current = lead;
            } else {
                const std::size_t room = width - current.size();
                lines.push_back(current + std::string(word.substr(0, room)));
                word.remove_prefix(room);
            }
        }
    }
    lines.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> licenceLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    for (const std::string& line : runOn(text))
        breakLine(line, width, lines);
    return lines;
}

}  // namespace game
