// The layer table of the architecture page: the parts of the tree (path prefixes), which parts each
// one uses, and which may include SDL's headers. A part may include itself, what it uses, and what
// those use in turn.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Layer {
    // A folder ("game/ui/") or the start of a file's path ("game/GameContent").
    std::string part;
    // The parts its row lists, in the row's order, and whether the row lists <SDL>.
    std::vector<std::string> uses;
    bool usesSdl = false;
};

class LayerTable {
public:
    // The rows between the page's lines "<!-- layer table -->" and "<!-- end of layer table -->";
    // nothing when the page has no such table.
    static std::optional<LayerTable> read(const std::string& page);

    // The row a path from the checkout's root belongs to: the longest part it starts with; null when
    // no part fits.
    const Layer* layerOf(const std::string& path) const;
    // True when a file of `from` may include a file of `to`.
    bool mayInclude(const Layer& from, const Layer& to) const;
    // A circle of uses, its first part repeated at the end; empty while every use points down.
    std::vector<std::string> circle() const;

private:
    explicit LayerTable(std::vector<Layer> rows);

    const Layer* find(const std::string& part) const;

    std::vector<Layer> rows_;
    std::map<std::string, std::set<std::string>> reach_;  // the parts each part uses, directly or not
};

}  // namespace layers
