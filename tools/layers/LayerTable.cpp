/*
 * Turns a marked markdown table into layer rows and answers questions about which part may use
 * which. LayerTable::read cuts out the text between the two markers, makes a Layer of each line
 * that names a part, and hands the rows to the constructor. That follows the uses of each row once
 * and stores the result in reach_, so mayInclude is a mere lookup. The circle search walks the
 * rows themselves, because reach_ doesn't keep the order of the uses.
 */
#include "tools/layers/LayerTable.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string_view>
#include <utility>

namespace layers {
namespace {

constexpr std::string_view tableOpening = "<!-- layer table -->";
constexpr std::string_view tableClosing = "<!-- end of layer table -->";
constexpr std::string_view sdlItem = "<SDL>";

std::vector<std::string> backticked(std::string_view cell) {
    std::vector<std::string> items;
    for (std::size_t open = cell.find('`'); open != std::string_view::npos;) {
        const std::size_t close = cell.find('`', open + 1);
        // A backtick without a partner ends the scan, and the items found before it are kept.
        if (close == std::string_view::npos)
            break;
        items.emplace_back(cell.substr(open + 1, close - open - 1));
        open = cell.find('`', close + 1);
    }
    return items;
}

// The cells of a markdown row "| a | b | c |"; none for a line that is no row.
std::vector<std::string_view> cellsOf(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t last = line.find_last_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] != '|' || line[last] != '|' || last == first)
        return {};
    std::vector<std::string_view> cells;
    // The character at `last` is a bar, so the search finds one for every start up to there, and
    // the closing bar ends the loop.
    for (std::size_t start = first + 1; start <= last;) {
        const std::size_t bar = line.find('|', start);
        cells.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    return cells;
}

// A row of the table; nothing for the heading and the line under it, which name no part in backticks.
std::optional<Layer> layerOfRow(std::string_view line) {
    const std::vector<std::string_view> cells = cellsOf(line);
    // Only the first and last cells are read, as the part and its uses; what stands between them
    // is free text.
    if (cells.size() < 3)
        return {};
    const std::vector<std::string> part = backticked(cells.front());
    if (part.empty())
        return {};
    Layer layer{part.front(), {}, false};
    for (std::string& item : backticked(cells.back())) {
        if (item == sdlItem)
            layer.usesSdl = true;
        else
            layer.uses.push_back(std::move(item));
    }
    return layer;
}

}  // namespace

std::optional<LayerTable> LayerTable::read(const std::string& page) {
    const std::size_t opening = page.find(tableOpening);
    const std::size_t closing = page.find(tableClosing, opening);
    if (opening == std::string::npos || closing == std::string::npos)
        return {};
    std::vector<Layer> rows;
    std::istringstream lines(page.substr(opening, closing - opening));
    for (std::string line; std::getline(lines, line);)
        if (std::optional<Layer> row = layerOfRow(line))
            rows.push_back(std::move(*row));
    if (rows.empty())
        return {};
    return LayerTable(std::move(rows));
}

LayerTable::LayerTable(std::vector<Layer> rows) : rows_(std::move(rows)) {
    for (const Layer& layer : rows_) {
        // This makes an entry even for a part that uses nothing, which the at() in mayInclude
        // relies on.
        std::set<std::string>& reached = reach_[layer.part];
        std::function<void(const Layer&)> walk = [&](const Layer& from) {
            for (const std::string& part : from.uses)
                if (reached.insert(part).second)
                    if (const Layer* next = find(part))
                        walk(*next);
        };
        walk(layer);
    }
}

const Layer* LayerTable::find(const std::string& part) const {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Layer& l) { return l.part == part; });
    return row == rows_.end() ? nullptr : &*row;
}

const Layer* LayerTable::layerOf(const std::string& path) const {
    const Layer* best = nullptr;
    // With parts "game/" and "game/ui/", the path "game/ui/A.h" goes to "game/ui/"; among equal
    // parts the first row stays.
    for (const Layer& layer : rows_)
        if (path.starts_with(layer.part) && (!best || layer.part.size() > best->part.size()))
            best = &layer;
    return best;
}

bool LayerTable::mayInclude(const Layer& from, const Layer& to) const {
    return from.part == to.part || reach_.at(from.part).contains(to.part);
}

std::vector<std::string> LayerTable::circle() const {
    std::vector<std::string> path;  // the parts being walked, each using the next
    std::set<std::string> done;     // parts from which no circle starts
    std::function<bool(const Layer&)> walkFrom = [&](const Layer& layer) {
        path.push_back(layer.part);
        for (const std::string& part : layer.uses) {
            const auto onPath = std::find(path.begin(), path.end(), part);
            if (onPath != path.end()) {
                // Drops the lead-in to the circle: with a, b, c on the path and c using b, the
                // result is b, c, b. A part that lists itself gives a, a.
                path.erase(path.begin(), onPath);
                path.push_back(part);
                return true;
            }
            const Layer* next = find(part);
            if (next && !done.contains(part) && walkFrom(*next))
                return true;
        }
        // Reached only when no use led to a circle; on success the path is left standing for the
        // caller to return.
        done.insert(layer.part);
        path.pop_back();
        return false;
    };
    for (const Layer& layer : rows_)
        if (!done.contains(layer.part) && walkFrom(layer))
            return path;
    return {};
}

}  // namespace layers
