// Plain deals judged by the exact search, band by band.
#include "tools/levels/FairnessSurvey.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <optional>
#include <ostream>

#include "game/board/fair/BoardLayout.h"
#include "game/board/fair/Position.h"
#include "game/board/fair/SolveJob.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"
#include "tools/levels/LevelCurve.h"
#include "tools/levels/LevelFiles.h"
#include "tools/levels/LevelTuner.h"
#include "tools/levels/UnlimitedStack.h"

namespace game::levels {

namespace {

// Level numbers counted from 1, both ends included.
struct Band {
    std::int32_t first;
    std::int32_t last;
};

constexpr Band bands[] = {{1, 20}, {21, 50}, {51, 100}, {101, 150}, {151, 200}};

// Takes a copy, since sorting must not disturb the tally. The position is cut down to a whole
// index: of 100 values, 0.95 × 99 = 94.05 picks index 94, and of four values the median is the
// second smallest. The list must not be empty, or size() − 1 wraps around.
double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// The 100.0 comes first so that the division is not done in whole numbers.
double percent(std::int32_t part, std::int32_t whole) {
    return 100.0 * part / whole;
}

// Files 1 … count of one kind; false, with a line naming the first that cannot be read, if one cannot.
template <class Record>
bool readAll(const std::string& resources, std::int32_t count,
             std::optional<Record> (*read)(const std::string&, std::int32_t),
             std::string (*path)(const std::string&, std::int32_t), std::vector<Record>& records, std::ostream& err) {
    // Records are added in file order, so number n ends up at index n − 1, which the slicing by
    // band in run relies on. On a failure the ones already read stay in the list.
    for (std::int32_t number = 1; number <= count; ++number) {
        std::optional<Record> record = read(resources, number);
        if (!record) {
            err << path(resources, number) << ": unreadable\n";
            return false;
        }
        records.push_back(std::move(*record));
    }
    return true;
}

void writeRow(std::ostream& out, const std::string& band, const std::string& mode, const FairnessTally& tally) {
    // The precision stays set on the stream until it is changed, so shares get one decimal and
    // times two. This counts decimals only because run has set std::fixed. std::endl flushes, so
    // each row shows as soon as its deals are judged.
    out << "| " << band << " | " << mode << " | " << tally.deals() << std::setprecision(1) << " | "
        << percent(tally.notWinnable, tally.deals()) << " % | " << percent(tally.winnable, tally.deals()) << " % | "
        << percent(tally.unknown, tally.deals()) << " % | " << std::setprecision(2)
        << percentile(tally.milliseconds, 0.5) << " | " << percentile(tally.milliseconds, 0.95) << " |" << std::endl;
}

}  // namespace

void FairnessSurvey::judge(const ClassicSpec& spec, TypeGame mode, FairnessTally& tally) {
    // The mode is global state and has to be set before the animals are drawn, as their number
    // depends on it; the pool is dealt after that. The mode is left set afterwards.
    GameStatic::typeGame = mode;
    MatrixStatic::randomAnimalDifferent();
    const std::vector<std::int32_t> values = BoardFill::dealValues(spec.lengthUnit);
    const fair::BoardLayout layout(spec);
    // The clock starts after the deal and the layout are made, so the time covers the search and
    // the setting up of its start position.
    const auto start = std::chrono::steady_clock::now();
    const fair::Solution solution = fair::solve(layout, fair::Position::start(values), budget_);
    tally.milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Each comparison adds 0 or 1. Unknown is counted apart, so a search that reached no answer
    // does not pass for a lost deal.
    tally.winnable += solution.verdict == fair::Verdict::Winnable;
    tally.notWinnable += solution.verdict == fair::Verdict::NotWinnable;
    tally.unknown += solution.verdict == fair::Verdict::Unknown;
}

FairnessTally FairnessSurvey::levels(const std::vector<ClassicSpec>& specs, TypeGame mode, std::int32_t deals) {
    FairnessTally tally;
    for (const ClassicSpec& spec : specs)
        for (std::int32_t deal = 0; deal < deals; ++deal)
            judge(spec, mode, tally);
    return tally;
}

FairnessTally FairnessSurvey::hardStacks(const std::vector<UnlimitedSpec>& pieces, std::int32_t stacks) {
    FairnessTally tally;
    // A new stack is drawn for every deal, so the row reflects the spread of stacks as well as of
    // deals.
    for (std::int32_t stack = 0; stack < stacks; ++stack)
        judge(UnlimitedStack::draw(pieces), TypeGame::Unlimited, tally);
    return tally;
}

int FairnessSurvey::run(const std::string& resources, std::int32_t deals, std::int32_t stacks, std::uint64_t seed,
                        std::ostream& out, std::ostream& err) {
    std::vector<ClassicSpec> specs;
    std::vector<UnlimitedSpec> pieces;
    // The pieces are read only if all levels could be, and nothing is written to out before both
    // are in.
    if (!readAll(resources, LevelCurve::levels, LevelFiles::readClassic, LevelFiles::classicPath, specs, err) ||
        !readAll(resources, LevelTuner::pieceCount, LevelFiles::readPiece, LevelFiles::piecePath, pieces, err))
        return 2;
    // Seeded once for the whole survey and not per row, so adding or reordering bands can change
    // the numbers of later rows.
    engine::random::seed(seed);
    out << std::fixed << "| levels | mode | deals | not winnable | winnable | unknown | median ms"
        << " | 95th percentile ms |\n| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |\n";
    for (const Band& band : bands) {
        // Band 21–50 becomes the indices 20 up to but not including 50, which is 30 levels. The
        // last band needs at least 200 levels to have been read.
        const std::vector<ClassicSpec> banded(specs.begin() + band.first - 1, specs.begin() + band.last);
        const std::string name = std::to_string(band.first) + "–" + std::to_string(band.last);
        writeRow(out, name, "Classic", levels(banded, TypeGame::Classic, deals));
        writeRow(out, name, "Travel", levels(banded, TypeGame::Travel, deals));
    }
    writeRow(out, "Hard stacks", "Hard", hardStacks(pieces, stacks));
    return 0;
}

}  // namespace game::levels
