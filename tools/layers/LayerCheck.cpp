/*
 * Checks a source tree's includes against the layer table written in a documentation page and
 * returns one line of text per violation. The page is parsed into a table, the tree is scanned,
 * and a checker tests the table itself, then that each file has a row, then each include. While
 * going through the includes it also notes those that stay within one row but may cross folders,
 * and a last pass over these notes finds folders that include each other. An empty result means
 * nothing was found.
 */
#include "tools/layers/LayerCheck.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "tools/layers/IncludeScan.h"
#include "tools/layers/LayerTable.h"

namespace layers {
namespace {

// A file that cannot be opened yields an empty string, not an exception.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The separator goes in front of an item once the text has content, so "a", "b" with ", " gives
// "a, b" with nothing trailing.
std::string joined(const std::vector<std::string>& items, const std::string& between) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : between) + item;
    return text;
}

std::string placeOf(const Include& include) {
    return include.file + ":" + std::to_string(include.line);
}

std::string whatItUses(const Layer& layer) {
    return layer.uses.empty() ? "uses no other part" : "uses only " + joined(layer.uses, ", ");
}

// The folder a file sits in, as far as its row goes: a row of one file (or two, .h and .cpp) is
// one folder of its own.
std::string folderOf(const std::string& file, const Layer& layer) {
    // A part without a closing slash stands for single files, so its .h and .cpp get the same name
    // and never look like two folders. For a part "game/", the file game/ui/Kit.h gives
    // "game/ui/".
    if (!layer.part.ends_with('/'))
        return layer.part;
    return std::filesystem::path(file).parent_path().generic_string() + "/";
}

// Good for one run: the findings and the noted includes pile up in members that are not cleared.
// It keeps a reference to the table, which must outlive it.
class Checker {
public:
    Checker(const LayerTable& table, const std::string& tablePage)
        : table_(table), tablePage_(tablePage), rule_(" (" + tablePage + ", layer table)") {}

    std::vector<std::string> violations(const SourceTree& tree) {
        checkTable();
        for (const std::string& file : tree.files)
            if (!table_.layerOf(file))
                found_.push_back(file + ": not in the layer table (" + tablePage_ +
                                 "): add a row for its folder");
        for (const Include& include : tree.includes)
            checkInclude(include);
        // Has to follow the include loop, which fills the map this reads.
        checkFoldersOfOneRow();
        return found_;
    }

private:
    void checkTable() {
        if (const std::vector<std::string> circle = table_.circle(); !circle.empty())
            found_.push_back(tablePage_ +
                             ", layer table: its uses go round in a circle: " + joined(circle, " → "));
    }

    void checkInclude(const Include& include) {
        const Layer* from = table_.layerOf(include.file);
        // A file without a row was already reported once by the loop over the files; returning
        // here avoids a further line for each of its includes.
        if (!from)
            return;
        // Settled before the target is looked up, because "<SDL.h>" is a header's name and not a
        // path that a row could cover.
        if (include.sdl) {
            if (!from->usesSdl)
                found_.push_back(placeOf(include) + ": includes " + include.target + ", but " + from->part +
                                 " does not list <SDL>" + rule_);
            return;
        }
        const Layer* to = table_.layerOf(include.target);
        if (!to)
            return;
        // Only a permitted include whose two ends share a row is noted for the folder check.
        // try_emplace keeps the earliest one for each ordered pair of folders, so the report cites
        // the first place.
        if (!table_.mayInclude(*from, *to))
            found_.push_back(placeOf(include) + ": includes " + include.target + ", but " + from->part + " " +
                             whatItUses(*from) + rule_);
        else if (from == to)
            firstIncludeBetween_.try_emplace({folderOf(include.file, *from), folderOf(include.target, *to)},
                                             include);
    }

    // The table cannot see two folders of one row that include each other, so they are looked for here.
    void checkFoldersOfOneRow() {
        for (const auto& [folders, include] : firstIncludeBetween_) {
            const auto& [from, to] = folders;
            const auto back = firstIncludeBetween_.find({to, from});
            // Both directions are in the map, so from < to reports a pair once: game/a/ with
            // game/b/ is reported, the reverse entry is skipped. It also rules out a folder paired
            // with itself.
            if (from < to && back != firstIncludeBetween_.end())
                found_.push_back(from + " and " + to + " include each other: " + placeOf(include) +
                                 " includes " + include.target + ", " + placeOf(back->second) + " includes " +
                                 back->second.target);
        }
    }

    const LayerTable& table_;
    const std::string tablePage_;
    const std::string rule_;
    std::vector<std::string> found_;
    // Between two folders of one row: the first include from the one to the other.
    std::map<std::pair<std::string, std::string>, Include> firstIncludeBetween_;
};

}  // namespace

std::vector<std::string> layerViolations(const std::filesystem::path& root, const std::string& tablePage) {
    const std::optional<LayerTable> table = LayerTable::read(textOf(root / tablePage));
    if (!table)
        return {tablePage +
                ": no layer table between \"<!-- layer table -->\" and \"<!-- end of layer table -->\""};
    return Checker(*table, tablePage).violations(scanSources(root));
}

}  // namespace layers
