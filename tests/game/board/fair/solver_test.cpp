// The search against a plain one: on many tiny random boards, from the start of a deal, part-way
// through a play and after boosters, it answers what an exhaustive search over the replay board
// answers, and every line it gives clears the board when replayed.
#include <gtest/gtest.h>

#include <unordered_set>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/ReplayBoard.h"
#include "game/board/fair/SolveJob.h"
#include "game/board/levels/LayerGrid.h"
#include "platform/random.h"

#include "tests/TableNames.h"
#include "tests/game/board/fair/FairKit.h"

namespace {

using game::fair::BoardLayout;
using game::fair::Position;
using game::fair::ReplayBoard;
using game::fair::Solution;
using game::fair::Verdict;

constexpr std::uint64_t ampleBudget = 10'000'000;

std::int32_t drawBelow(std::size_t count) {
    return engine::random::range(0, static_cast<int>(count));
}

// 15 to 27 tiles in a small window of the six layers, so stacks are deep and tiles overlap in every
// way; nearly as many animals as threes, so the tray often fills.
struct TinyDeal {
    game::ClassicSpec spec;
    std::vector<std::int32_t> values;
};

TinyDeal randomTinyDeal() {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;  // layer, cell index
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        const std::int32_t n = game::layerSide(k);
        const std::int32_t end = k % 2 == 0 ? 6 : 5;  // three cells a side, and the two lying on them
        for (std::int32_t x = 3; x < end; ++x)
            for (std::int32_t y = 3; y < end; ++y)
                cells.push_back({k, x * n + y});
    }
    const std::int32_t threes = engine::random::range(5, 10);
    for (std::size_t i = 0; i < cells.size(); ++i)
        std::swap(cells[i], cells[i + static_cast<std::size_t>(drawBelow(cells.size() - i))]);
    cells.resize(static_cast<std::size_t>(3 * threes));
    std::sort(cells.begin(), cells.end());
    TinyDeal deal;
    deal.spec.lengthUnit = 3 * threes;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
        deal.spec.layer(k).clear();
    for (const auto& [layer, index] : cells)
        deal.spec.layer(layer).push_back(index);
    const std::int32_t animals = threes;
    for (std::int32_t three = 0; three < threes; ++three)
        deal.values.insert(deal.values.end(), 3, engine::random::range(1, animals + 1));
    for (std::size_t i = 0; i < deal.values.size(); ++i)
        std::swap(deal.values[i], deal.values[i + static_cast<std::size_t>(drawBelow(deal.values.size() - i))]);
    return deal;
}

// Every free tile tried from every position; positions already found lost (by the set of tiles gone
// since the start) are not searched twice.
class PlainSearch {
public:
    bool wins(const ReplayBoard& board, std::uint32_t gone = 0) {
        if (board.cleared())
            return true;
        if (lost_.contains(gone))
            return false;
        for (std::int32_t tile = 0; tile < board.tileCount(); ++tile) {
            ReplayBoard next = board;
            if (next.tap(tile) && !next.lost() && wins(next, gone | (1u << tile)))
                return true;
        }
        lost_.insert(gone);
        return false;
    }

private:
    std::unordered_set<std::uint32_t> lost_;
};

// The line, played on the replay board from where the search started, clears it.
void expectLineClears(ReplayBoard board, const std::vector<std::int32_t>& line) {
    for (std::int32_t tile : line)
        ASSERT_TRUE(board.tap(tile)) << "tile " << tile << " refused";
    EXPECT_TRUE(board.cleared());
}

struct Tally {
    std::int32_t winnable = 0;
    std::int32_t notWinnable = 0;
};

// The search and the plain search agree; the instance counts for the tally.
void expectAgreement(const BoardLayout& layout, const Position& from, const ReplayBoard& board, Tally& tally) {
    const bool wins = PlainSearch().wins(board);
    const Solution solution = game::fair::solve(layout, from, ampleBudget);
    ASSERT_EQ(solution.verdict, wins ? Verdict::Winnable : Verdict::NotWinnable);
    if (wins) {
        ++tally.winnable;
        expectLineClears(board, solution.line);
    } else {
        ++tally.notWinnable;
    }
}

enum class Start { Deal, PartWay, AfterBoosters };

struct SearchCase {
    const char* name;
    Start start;
    std::int32_t instances;
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c) {
    return out << c.name;
}

class SearchAgainstPlain : public testing::TestWithParam<SearchCase>, protected test::FreshProcess {};

TEST_P(SearchAgainstPlain, TheSearchAnswersWhatTheExhaustiveSearchAnswers) {
    useSeed(3);
    Tally tally;
    for (std::int32_t instance = 0; instance < GetParam().instances; ++instance) {
        SCOPED_TRACE("instance " + std::to_string(instance));
        const TinyDeal deal = randomTinyDeal();
        const BoardLayout layout(deal.spec);
        switch (GetParam().start) {
            case Start::Deal:
                expectAgreement(layout, Position::start(deal.values), ReplayBoard(deal.spec, deal.values), tally);
                break;
            case Start::PartWay: {
                ReplayBoard board(deal.spec, deal.values);
                const std::vector<std::int32_t> taps = test::randomTaps(board, drawBelow(deal.values.size()));
                if (board.lost() || board.cleared())
                    continue;
                expectAgreement(layout, Position::afterTaps(deal.values, taps), board, tally);
                break;
            }
            case Start::AfterBoosters: {
                // An auto-match takes tiles wherever they lie; a shuffle deals the tiles left anew.
                Position from = Position::start(deal.values);
                std::vector<std::int32_t> gone;
                for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile)
                    if (engine::random::range(0, 3) == 0) {
                        gone.push_back(tile);
                        from.taken.set(tile);
                    }
                from = Position{from.taken, from.values, Position::afterTaps(deal.values, gone).tray};
                std::vector<std::int32_t> left;
                for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile)
                    if (!from.taken.test(tile))
                        left.push_back(tile);
                for (std::size_t i = 0; i < left.size(); ++i)
                    std::swap(from.values[static_cast<std::size_t>(left[i])],
                              from.values[static_cast<std::size_t>(
                                      left[i + static_cast<std::size_t>(drawBelow(left.size() - i))])]);
                if (from.tray.size() >= 7 || left.empty())
                    continue;
                expectAgreement(layout, from, ReplayBoard(deal.spec, from.values, gone, from.tray), tally);
                break;
            }
        }
        if (HasFatalFailure())
            return;
    }
    // Both answers must be common, or the comparison says little.
    const std::int32_t compared = tally.winnable + tally.notWinnable;
    EXPECT_GT(tally.winnable, compared / 20);
    EXPECT_GT(tally.notWinnable, compared / 20);
}

INSTANTIATE_TEST_SUITE_P(Fair, SearchAgainstPlain,
                         testing::Values(SearchCase{"FromTheDeal", Start::Deal, 1500},
                                         SearchCase{"PartWayThroughAPlay", Start::PartWay, 1600},
                                         SearchCase{"AfterBoosters", Start::AfterBoosters, 1200}),
                         test::rowName);

}  // namespace
