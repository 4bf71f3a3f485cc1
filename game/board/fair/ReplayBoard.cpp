// The blocking rule cell by cell, as the board states it: over a cell (x, y) lie the same cell of
// every higher layer of its parity; over a 9 × 9 cell the 8 × 8 cells (x − 1, y − 1), (x − 1, y),
// (x, y − 1), (x, y); over an 8 × 8 cell the 9 × 9 cells (x, y), (x, y + 1), (x + 1, y), (x + 1, y + 1).
#include "game/board/fair/ReplayBoard.h"

#include <algorithm>

namespace game::fair {

namespace {

// Rebuilds a board from its cell lists and plays taps on it under the full rules. The constructor
// numbers the tiles and notes each number in a grid per layer; a taken tile keeps its grid entry
// and only its onBoard flag changes. A tap is accepted after the tray and the cells above the tile
// have been checked, and replay feeds taps in until one is refused. Even layers are 9 × 9 and odd
// ones 8 × 8, which decides both how a cell index is split and which cells cover a tile.
bool isNineByNine(std::int32_t layer) {
    return layer % 2 == 0;
}

}  // namespace

ReplayBoard::ReplayBoard(const ClassicSpec& spec, std::span<const std::int32_t> values,
                         std::span<const std::int32_t> gone, std::vector<std::int32_t> tray)
    : tray_(std::move(tray)) {
    for (auto& layer : cells_)
        layer.fill(none);
    for (std::int32_t k = ClassicSpec::layerCount - 1; k >= 0; --k) {
        const std::int32_t n = isNineByNine(k) ? 9 : 8;
        for (std::int32_t index : spec.layer(k)) {
            // The number is the count of tiles so far, so going from the top layer down makes it
            // match the place in `values`, which must hold one animal per tile.
            const auto tile = static_cast<std::int32_t>(tiles_.size());
            tiles_.push_back({k, index / n, index % n, values[static_cast<std::size_t>(tile)], true});
            // Every grid has rows of 9, even for an 8 × 8 layer: there index 10 is cell (1, 2) and
            // is stored at 1 * 9 + 2 = 11.
            cells_[static_cast<std::size_t>(k)][static_cast<std::size_t>(index / n * side + index % n)] = tile;
        }
    }
    for (std::int32_t tile : gone)
        tiles_[static_cast<std::size_t>(tile)].onBoard = false;
}

bool ReplayBoard::holdsTile(std::int32_t layer, std::int32_t x, std::int32_t y) const {
    const std::int32_t n = isNineByNine(layer) ? 9 : 8;
    // isFree also asks for cells past the edge. Unchecked, (1, -1) would give 1 * 9 - 1 = 8 and
    // read cell (0, 8).
    if (x < 0 || y < 0 || x >= n || y >= n)
        return false;
    const std::int32_t tile = cells_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(x * side + y)];
    return tile != none && tiles_[static_cast<std::size_t>(tile)].onBoard;
}

bool ReplayBoard::onBoard(std::int32_t tile) const {
    // The range check lets a play naming a tile number that does not exist be refused like any
    // other bad tap.
    return tile >= 0 && tile < tileCount() && tiles_[static_cast<std::size_t>(tile)].onBoard;
}

bool ReplayBoard::isFree(std::int32_t tile) const {
    if (!onBoard(tile))
        return false;
    const Tile& t = tiles_[static_cast<std::size_t>(tile)];
    // For a 9 × 9 tile at (0, 0), three of the four cells asked for in an 8 × 8 layer lie off the
    // grid, so only (0, 0) can cover it. A top-layer tile skips the loop and is free.
    for (std::int32_t above = t.layer + 1; above < ClassicSpec::layerCount; ++above) {
        bool covered = false;
        if (isNineByNine(above) == isNineByNine(t.layer))
            covered = holdsTile(above, t.x, t.y);
        else if (isNineByNine(t.layer))
            covered = holdsTile(above, t.x - 1, t.y - 1) || holdsTile(above, t.x - 1, t.y) ||
                      holdsTile(above, t.x, t.y - 1) || holdsTile(above, t.x, t.y);
        else
            covered = holdsTile(above, t.x, t.y) || holdsTile(above, t.x, t.y + 1) ||
                      holdsTile(above, t.x + 1, t.y) || holdsTile(above, t.x + 1, t.y + 1);
        if (covered)
            return false;
    }
    return true;
}

bool ReplayBoard::tap(std::int32_t tile) {
    if (lost() || !isFree(tile))
        return false;
    Tile& t = tiles_[static_cast<std::size_t>(tile)];
    t.onBoard = false;
    tray_.push_back(t.animal);
    // The tray may reach seven for a moment: six waiting with a pair become seven, then four, and
    // lost() sees only the four.
    if (std::count(tray_.begin(), tray_.end(), t.animal) == 3)
        std::erase(tray_, t.animal);
    return true;
}

bool ReplayBoard::cleared() const {
    return tray_.empty() && std::none_of(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.onBoard; });
}

Replay replay(const ClassicSpec& spec, std::span<const std::int32_t> values, std::span<const std::int32_t> taps) {
    ReplayBoard board(spec, values);
    Replay result;
    for (std::int32_t tile : taps) {
        if (!board.tap(tile))
            break;
        ++result.accepted;
        result.mostWaiting = std::max(result.mostWaiting, board.waiting());
    }
    // A losing last tap is still accepted, so the count alone does not prove a win; the tray must
    // be empty too.
    result.won = result.accepted == static_cast<std::int32_t>(taps.size()) && board.cleared();
    return result;
}

}  // namespace game::fair
