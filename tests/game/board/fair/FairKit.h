// What the fair-deal tests share: the designed levels and pieces of the source tree, the animals the
// game would deal to a level in a mode, and random plays.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/board/fair/DealDifficulty.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/fair/SolveJob.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/LevelFile.h"
#include "game/board/levels/PieceStack.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"

#include "tests/FreshProcess.h"

namespace game::fair {

inline void PrintTo(Verdict verdict, std::ostream* out) {
    *out << (verdict == Verdict::Winnable ? "Winnable" : verdict == Verdict::NotWinnable ? "NotWinnable" : "Unknown");
}

}  // namespace game::fair

namespace test {

// The source tree's resources folder, where the designed level files are committed.
inline const std::string designedResources =
        (std::filesystem::path(TS_TEST_DATA_DIR).parent_path().parent_path() / "resources").string();
constexpr std::int32_t designedLevels = 200;
constexpr std::int32_t designedPieces = 50;

struct FairKit : FreshProcess {
    FairKit() { useFolders(designedResources); }

    static game::ClassicSpec designedLevel(std::int32_t number, bool turned) {
        game::ClassicSpec spec = game::LevelFile::readClassic(number).value();
        if (turned)
            spec.rotationMatrix();
        return spec;
    }

    static std::vector<game::UnlimitedSpec> allPieces() {
        std::vector<game::UnlimitedSpec> pieces;
        for (std::int32_t number = 1; number <= designedPieces; ++number)
            pieces.push_back(game::LevelFile::readUnlimited(number).value());
        return pieces;
    }

    // Three random pieces, each maybe turned, as a Hard level stacks them.
    static game::ClassicSpec hardStack(const std::vector<game::UnlimitedSpec>& pieces) {
        std::array<game::UnlimitedSpec, 3> drawn;
        for (game::UnlimitedSpec& piece : drawn)
            piece = pieces[static_cast<std::size_t>(engine::random::range(0, designedPieces))];
        return game::stackPieces(std::move(drawn));
    }

    // Any difficulty of a certified deal, each setting drawn anywhere in its range.
    static game::fair::DealDifficulty anyDifficulty() {
        using game::fair::DealDifficulty;
        return {engine::random::range(DealDifficulty::leastTrayCap, DealDifficulty::mostTrayCap + 1),
                engine::random::range(0, DealDifficulty::mostSweep + 1),
                engine::random::range(1, DealDifficulty::mostCandidates + 1)};
    }

    // The animals the board controller deals to `tiles` tiles in `mode`, in its shuffled order.
    static std::vector<std::int32_t> gamePool(game::TypeGame mode, std::int32_t tiles) {
        game::GameStatic::typeGame = mode;
        game::MatrixStatic::randomAnimalDifferent();
        return game::BoardFill::dealValues(tiles);
    }
};

// Up to `taps` taps at random on free tiles, each refused tap tried again; stops once the play ended.
inline std::vector<std::int32_t> randomTaps(game::fair::ReplayBoard& board, std::int32_t taps) {
    std::vector<std::int32_t> played;
    while (static_cast<std::int32_t>(played.size()) < taps && !board.lost() && !board.cleared()) {
        const std::int32_t tile = engine::random::range(0, board.tileCount());
        if (board.tap(tile))
            played.push_back(tile);
    }
    return played;
}

}  // namespace test
