/*
 * Lists a checkout's source files and finds the includes between them by reading text, without
 * running a preprocessor. The file list is built first, because a quoted include is kept only if
 * it resolves to a file on that list. Each line then passes through a small parser, and what it
 * names is either resolved to a path from the root or, for SDL's headers, kept in its angle
 * brackets. Paths are normalised with forward slashes throughout, since they are matched as plain
 * strings.
 */
#include "tools/layers/IncludeScan.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>

namespace layers {
namespace {

namespace fs = std::filesystem;

constexpr std::array sourceFolders{"app", "bench", "fuzz", "game", "platform", "tests", "tools"};
// Compared with the path's extension, dot included and case-sensitive.
constexpr std::array sourceEndings{".h", ".cpp", ".cxx"};

struct Directive {
    bool quoted = false;  // "name" rather than <name>
    std::string name;
};

// The name an #include line names; nothing for any other line.
std::optional<Directive> directiveOf(std::string_view line) {
    constexpr std::string_view space = " \t";
    constexpr std::string_view keyword = "include";
    std::size_t at = line.find_first_not_of(space);
    if (at == std::string_view::npos || line[at] != '#')
        return {};
    // Blanks may stand before the # and after it, so "#  include" is recognised as well.
    at = line.find_first_not_of(space, at + 1);
    if (at == std::string_view::npos || line.substr(at, keyword.size()) != keyword)
        return {};
    at = line.find_first_not_of(space, at + keyword.size());
    // Also turns away longer words that merely begin with the keyword, such as include_next, and
    // includes that name a macro.
    if (at == std::string_view::npos || (line[at] != '"' && line[at] != '<'))
        return {};
    const bool quoted = line[at] == '"';
    const std::size_t end = line.find(quoted ? '"' : '>', at + 1);
    if (end == std::string_view::npos)
        return {};
    // For #include "a.h" the opening quote is at 9 and the closing one at 13, so 13 - 9 - 1 = 3
    // characters are taken from 10.
    return Directive{quoted, std::string(line.substr(at + 1, end - at - 1))};
}

std::vector<std::string> sourceFilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const char* folder : sourceFolders) {
        // The directory iterator throws on a path that does not exist, so a checkout without one
        // of the folders is handled here.
        if (!fs::is_directory(root / folder))
            continue;
        for (auto entry = fs::recursive_directory_iterator(root / folder); entry != fs::end(entry); ++entry) {
            // Must be called before the iterator advances, as it only cancels the descent into the
            // current entry.
            if (entry->is_directory() && entry->path().filename() == "node_modules")
                entry.disable_recursion_pending();
            const std::string ending = entry->path().extension().string();
            if (entry->is_regular_file() &&
                std::find(sourceEndings.begin(), sourceEndings.end(), ending) != sourceEndings.end())
                files.push_back(entry->path().lexically_relative(root).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting keeps the result the same from one
    // machine to another.
    std::sort(files.begin(), files.end());
    return files;
}

// The source file a quoted include names, looked for as the compiler does: beside the including
// file first, then from the root; nothing when it names none of them.
std::optional<std::string> includedFile(const std::string& file, const std::string& name,
                                        const std::set<std::string>& files) {
    for (const fs::path& candidate : {fs::path(file).parent_path() / name, fs::path(name)}) {
        // The lookup compares text, so dot segments must go first: "../state/A.h" included from
        // game/ui/B.h becomes game/state/A.h.
        const std::string path = candidate.lexically_normal().generic_string();
        if (files.contains(path))
            return path;
    }
    return {};
}

}  // namespace

SourceTree scanSources(const fs::path& root) {
    SourceTree tree{sourceFilesUnder(root), {}};
    const std::set<std::string> known(tree.files.begin(), tree.files.end());
    for (const std::string& file : tree.files) {
        std::ifstream text(root / file);
        std::string line;
        // The count advances for lines without an include too, so it stays the line's true
        // position in the file.
        for (int number = 1; std::getline(text, line); ++number) {
            const std::optional<Directive> directive = directiveOf(line);
            if (!directive)
                continue;
            if (directive->quoted) {
                // A quoted name that resolves to no listed file is dropped, as are angle-bracket
                // headers outside SDL.
                if (std::optional<std::string> target = includedFile(file, directive->name, known))
                    tree.includes.push_back({file, number, *target, false});
            } else if (directive->name.starts_with("SDL")) {
                tree.includes.push_back({file, number, "<" + directive->name + ">", true});
            }
        }
    }
    return tree;
}

}  // namespace layers
