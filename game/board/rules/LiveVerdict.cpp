// The verdict's state: the lines known, the search under way, and the look back through the history.
#include "game/board/rules/LiveVerdict.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "game/board/fair/SolveJob.h"
#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/FairPlay.h"

namespace game {

namespace {

constexpr std::size_t linesKept = 64;

struct KnownLine {
    fair::Position from;
    std::vector<std::int32_t> line;
};

// What is being searched: the board as it stands, or a board `stepsBack` undos back.
struct Search {
    std::unique_ptr<fair::SolveJob> job;
    fair::Position from;
    std::size_t stepsBack = 0;
};

struct State {
    std::deque<KnownLine> known;  // oldest first
    fair::Position oneTapOn;      // knownLineFrom's room, kept so that its copies reuse it
    std::uint64_t seen = 0;       // BoardHistory::changes() when the board was last read
    bool looked = false;
    fair::Position here;
    std::optional<bool> winnable;
    std::vector<std::int32_t> line;  // while winnable: a winning line from here
    std::optional<Search> search;
    // While lost: the look back, the boards `lost` undos back known lost (or not known to be won)
    // and `won` undos back known won.
    std::size_t lost = 0;
    std::size_t won = 0;
    bool wonChecked = false;
    std::optional<std::int32_t> undoToWinnable;
    std::int32_t hints = 0;
};

State& state() {
    static State live;
    return live;
}

void remember(fair::Position from, std::vector<std::int32_t> line) {
    std::deque<KnownLine>& known = state().known;
    if (known.size() == linesKept)
        known.pop_front();
    known.push_back({std::move(from), std::move(line)});
}

// A line known from `position`, directly or one tap on.
std::optional<std::vector<std::int32_t>> knownLineFrom(const fair::Position& position) {
    for (auto entry = state().known.rbegin(); entry != state().known.rend(); ++entry) {
        if (entry->from == position)
            return entry->line;
        if (entry->line.empty())
            continue;
        fair::Position& next = state().oneTapOn;
        next = entry->from;
        next.tap(entry->line.front());
        if (next == position) {
            std::vector<std::int32_t> rest(entry->line.begin() + 1, entry->line.end());
            remember(position, rest);
            return rest;
        }
    }
    return std::nullopt;
}

void searchFrom(fair::Position from, std::size_t stepsBack) {
    State& live = state();
    live.search.emplace();
    live.search->from = std::move(from);
    live.search->stepsBack = stepsBack;
    live.search->job = std::make_unique<fair::SolveJob>(FairPlay::layout(), live.search->from);
}

void lookBackNext();

// The board `steps` undos back: known won at once, or searched.
void probe(std::size_t steps) {
    fair::Position from = FairPlay::positionOf(BoardHistory::before(steps));
    if (knownLineFrom(from)) {
        State& live = state();
        live.won = steps;
        live.wonChecked = true;
        lookBackNext();
        return;
    }
    searchFrom(std::move(from), steps);
}

// The history's first board first: if it cannot be won, no undo helps. Then by halves.
void lookBackNext() {
    State& live = state();
    if (!live.wonChecked) {
        probe(BoardHistory::undoable());
        return;
    }
    if (live.won - live.lost > 1) {
        probe(live.lost + (live.won - live.lost) / 2);
        return;
    }
    live.undoToWinnable = static_cast<std::int32_t>(live.won);
}

void startLookingBack() {
    State& live = state();
    live.lost = 0;
    live.won = BoardHistory::undoable();
    live.wonChecked = false;
    if (live.won == 0)
        return;
    lookBackNext();
}

void answered(fair::Verdict verdict) {
    State& live = state();
    Search done = std::move(*live.search);
    live.search.reset();
    const bool won = verdict == fair::Verdict::Winnable;
    if (won)
        remember(done.from, done.job->line());
    if (done.stepsBack == 0) {
        if (verdict == fair::Verdict::Unknown)
            return;
        live.winnable = won;
        if (won)
            live.line = done.job->line();
        else
            startLookingBack();
        return;
    }
    if (won) {
        live.won = done.stepsBack;
    } else if (!live.wonChecked) {
        return;  // not even the level's first board is known to be winnable
    } else {
        live.lost = done.stepsBack;
    }
    live.wonChecked = true;
    lookBackNext();
}

void look() {
    State& live = state();
    live.here = FairPlay::position();
    live.winnable.reset();
    live.line.clear();
    live.search.reset();
    live.undoToWinnable.reset();
    if (std::optional<std::vector<std::int32_t>> line = knownLineFrom(live.here)) {
        live.winnable = true;
        live.line = std::move(*line);
        return;
    }
    searchFrom(live.here, 0);
}

}  // namespace

void LiveVerdict::think(std::uint64_t nodes) {
    if (!FairPlay::inPlay())
        return;
    State& live = state();
    if (!live.looked || BoardHistory::changes() != live.seen) {
        live.looked = true;
        live.seen = BoardHistory::changes();
        look();
    }
    while (nodes > 0 && live.search) {
        fair::SolveJob& job = *live.search->job;
        const std::uint64_t before = job.nodes();
        const fair::Verdict verdict = job.run(std::min(nodes, nodesPerPosition - before));
        nodes -= job.nodes() - before;
        if (verdict == fair::Verdict::Unknown && job.nodes() < nodesPerPosition)
            return;
        answered(verdict);
    }
}

void LiveVerdict::restart(fair::Position start, std::vector<std::int32_t> certificate) {
    forget();
    if (!certificate.empty())
        remember(std::move(start), std::move(certificate));
}

void LiveVerdict::know(fair::Position from, std::vector<std::int32_t> line) {
    remember(std::move(from), std::move(line));
}

std::optional<std::vector<std::int32_t>> LiveVerdict::knownLine(const fair::Position& from) {
    return knownLineFrom(from);
}

void LiveVerdict::forget() {
    state() = State{};
}

namespace {

// The board is the one the search looked at: no step since, and no change outside the history either
// (a shuffle deals while its layers are away, and becomes a step only once they come back).
bool looksAtTheBoard() {
    const State& live = state();
    return FairPlay::inPlay() && live.looked && BoardHistory::changes() == live.seen &&
           FairPlay::position() == live.here;
}

}  // namespace

std::optional<bool> LiveVerdict::winnable() {
    if (!looksAtTheBoard())
        return std::nullopt;
    return state().winnable;
}

std::optional<std::int32_t> LiveVerdict::hint() {
    const State& live = state();
    if (winnable() != true || live.line.empty())
        return std::nullopt;
    return live.line.front();
}

std::optional<std::int32_t> LiveVerdict::undoToWinnable() {
    const std::optional<bool> known = winnable();
    if (known == true)
        return 0;
    if (known == false)
        return state().undoToWinnable;
    return std::nullopt;
}

void LiveVerdict::countHint() {
    ++state().hints;
}

std::int32_t LiveVerdict::hints() {
    return state().hints;
}

}  // namespace game
