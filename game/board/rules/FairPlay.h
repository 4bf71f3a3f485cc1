// The fair play of the board level in play: its deal is certified (DealMaker: the animals given
// along an order of taps that clears the board, the order kept as the certificate), and what the
// boosters and the hint need to keep it so: the layout of the board, the difficulty it was dealt with
// and positions read off the board model.
//
// Tile i is the i-th tile the board creates (BoardFill::createTiles: top layer first, row by row).
// From the model: tile i is taken when its cell's value is 0, its animal is its cell's value, and
// the tray is the occupied slots of MatrixStatic::queue7Value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/DealDifficulty.h"
#include "game/board/fair/Position.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/board/rules/BoardState.h"
#include "platform/objects.h"

namespace game {

enum class DealKind {
    Certified,
    Plain,  // the pool shuffled, as before certified deals (--deals plain), for comparison
};

class FairPlay {
public:
    FairPlay() = delete;

    static inline DealKind deals = DealKind::Certified;

    // The animals of every tile of a new level, in creation order, from the pool BoardFill::pool
    // gives (the same animals and counts either way). A certified deal is replayed on the board
    // rules (fair::replay) before it is used; one that does not clear the board is dealt plain
    // instead, after one log line.
    static std::vector<std::int32_t> deal(const ClassicSpec& spec, const fair::DealDifficulty& difficulty);
    // The lose card's "Same deal": a deal made before, with the certificate it was made with.
    static void dealAgain(const ClassicSpec& spec, const fair::DealDifficulty& difficulty,
                          std::vector<std::int32_t> certificate, const std::vector<std::int32_t>& values);
    // The level left (MatrixStatic::deleteAllMatrix).
    static void end();

    // Whether a level was dealt through deal() or dealAgain() and is still on the board.
    static bool inPlay();
    // In play, and dealt with a certificate: the boosters keep such a board winnable where they can,
    // while a plain deal keeps the boosters of plain deals too.
    static bool certified();
    static const fair::BoardLayout& layout();
    // The uses of each booster a level gives: its board mode's row's (boosterUses) in certified deals;
    // plain deals play the game as it was, GameStatic::plusSupport in every mode.
    static std::int32_t boosterUses();
    // What the level was dealt with; a shuffle deals as hard.
    static const fair::DealDifficulty& difficulty();
    // The deal's winning order of taps as dealt, or the last certified shuffle's from where it was
    // pressed; empty for a plain deal.
    static const std::vector<std::int32_t>& certificate();

    // The board model as it stands, and as a captured state has it.
    static fair::Position position();
    static fair::Position positionOf(const BoardState& state);
    // "3_4_5": the name the board gave the tile.
    static std::string tileName(std::int32_t tile);
    static engine::Object& tileObject(std::int32_t tile);
    // The tile at a cell, or -1 when the cell is not the board's.
    static std::int32_t tileAt(std::int32_t matrix, std::int32_t x, std::int32_t y);

    // The deal's animals as dealt, hashed (64-bit FNV-1a over the values in creation order): the same
    // seed and level give the same number on every platform.
    static std::uint64_t dealHash();

    // The shuffle booster's deal: the animals left dealt again among the tiles left, as hard as the
    // level's deal, so that the play can be won from the tray as it stands (DealMaker::redeal). The animal of
    // every tile, in creation order, for the caller to put on the board; the new certificate is kept.
    // Nullopt, changing nothing, when no such deal exists.
    static std::optional<std::vector<std::int32_t>> redeal();
};

}  // namespace game
