// A second, plain reading of the board rules, to check plays found elsewhere: the cells of the six
// layers, a tile free when no higher layer holds a tile on a cell over it, and a tray that loses at
// seven tiles unless the tap completes a three. It shares nothing with BoardLayout or SolveJob, so
// a fault in their cover sets or tray arithmetic cannot hide itself here.
//
// Tiles are numbered in the board's creation order: the top layer first, each layer's cells in the
// order its list gives them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/board/levels/ClassicSpec.h"

namespace game::fair {

class ReplayBoard {
public:
    // `values`: the animal of every tile, in creation order. A board part-way through a play, however
    // it got there (taps or boosters), names the tiles `gone` from it and the animals in its `tray`.
    ReplayBoard(const ClassicSpec& spec, std::span<const std::int32_t> values,
                std::span<const std::int32_t> gone = {}, std::vector<std::int32_t> tray = {});

    std::int32_t tileCount() const { return static_cast<std::int32_t>(tiles_.size()); }
    bool onBoard(std::int32_t tile) const;
    bool isFree(std::int32_t tile) const;
    // False, changing nothing, when the tile is not on the board or not free or the play has ended.
    bool tap(std::int32_t tile);
    bool lost() const { return tray_.size() >= trayLength; }
    // Board and tray empty.
    bool cleared() const;
    std::int32_t waiting() const { return static_cast<std::int32_t>(tray_.size()); }

private:
    static constexpr std::size_t trayLength = 7;
    static constexpr std::int32_t side = 9;
    static constexpr std::int32_t none = -1;

    struct Tile {
        std::int32_t layer;
        std::int32_t x;
        std::int32_t y;
        std::int32_t animal;
        bool onBoard;
    };

    bool holdsTile(std::int32_t layer, std::int32_t x, std::int32_t y) const;

    std::array<std::array<std::int32_t, side * side>, ClassicSpec::layerCount> cells_{};
    std::vector<Tile> tiles_;
    std::vector<std::int32_t> tray_;
};

struct Replay {
    bool won = false;
    std::int32_t accepted = 0;     // taps played before the first that was refused, all when none was
    std::int32_t mostWaiting = 0;  // the most tiles that stood in the tray after a tap
};

// Plays `taps` on a fresh board of `spec` dealt `values`.
Replay replay(const ClassicSpec& spec, std::span<const std::int32_t> values, std::span<const std::int32_t> taps);

}  // namespace game::fair
