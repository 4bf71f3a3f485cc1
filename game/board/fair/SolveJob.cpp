// The search as an explicit stack, so that a slice can stop between any two nodes and the next one
// go on from there.
#include "game/board/fair/SolveJob.h"

#include <algorithm>

namespace game::fair {

namespace {

constexpr std::int32_t trayLength = 7;
constexpr std::int32_t noTap = -1;
constexpr std::uint64_t firstRestartBudget = 1024;
constexpr std::uint64_t zobristSeed = 0x5EED'F00D'CAFE'0001;
constexpr std::uint64_t noiseSeed = 0x5EED'F00D'CAFE'0002;

// The rule of thumb in points: the tray comes first, copies free to finish a three next, then how
// many tiles the tap frees. A restart adds noise of up to `restartNoise`: it reorders the taps that
// do the same to the tray, never a completing tap behind a pairing one.
constexpr std::int32_t trayPoints = 4096;
constexpr std::int32_t copyPoints = 512;
constexpr std::int32_t freedPoints = 64;
constexpr std::int32_t restartNoise = 2048;

std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E37'79B9'7F4A'7C15);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EB;
    return z ^ (z >> 31);
}

std::size_t at(std::int32_t index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

SolveJob::SolveJob(const BoardLayout& layout, const Position& from)
    : layout_(layout),
      value_(at(layout.tileCount()), 0),
      blockers_(at(layout.tileCount()), 0),
      taken_(from.taken),
      dead_(layout.tileCount()),
      noise_(noiseSeed),
      restartBudget_(firstRestartBudget) {
    std::uint64_t keys = zobristSeed;
    std::int32_t animals = 0;
    for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
        zobrist_.push_back(splitMix(keys));
        if (taken_.test(tile)) {
            hash_ ^= zobrist_.back();
            continue;
        }
        value_[at(tile)] = from.values[at(tile)];
        animals = std::max(animals, value_[at(tile)]);
        ++left_;
    }
    for (std::int32_t animal : from.tray)
        animals = std::max(animals, animal);
    freeOf_.assign(at(animals + 1), 0);
    waiting_.assign(at(animals + 1), 0);
    lastOfAnimal_.assign(at(animals + 1), noTap);
    for (std::int32_t animal : from.tray)
        ++waiting_[at(animal)];
    fill_ = static_cast<std::int32_t>(from.tray.size());
    for (std::int32_t tile = 0; tile < layout.tileCount(); ++tile) {
        if (taken_.test(tile))
            continue;
        layout.coveredBy(tile).forEach([&](std::int32_t above) { blockers_[at(tile)] += !taken_.test(above); });
        if (blockers_[at(tile)] == 0) {
            free_.set(tile);
            ++freeOf_[at(value_[at(tile)])];
        }
    }
    if (left_ == 0 && fill_ == 0)
        verdict_ = Verdict::Winnable;
    else if (fill_ >= trayLength)
        verdict_ = Verdict::NotWinnable;
    else
        enter(-1);
}

Verdict SolveJob::run(std::uint64_t nodes) {
    std::uint64_t spent = 0;
    while (verdict_ == Verdict::Unknown) {
        Frame& top = stack_.back();
        if (top.next == top.end) {
            // Every tap from here was tried (or is the twin of one tried): the position is lost.
            dead_.insert(taken_, hash_);
            if (stack_.size() == 1) {
                verdict_ = Verdict::NotWinnable;
                break;
            }
            const Frame done = top;
            stack_.pop_back();
            moves_.resize(done.begin);
            untake(done.tile);
            continue;
        }
        // Stepping back costs nothing; only a new position counts against the budget.
        if (spent == nodes)
            break;
        if (restartNodes_ >= restartBudget_) {
            restart();
            continue;
        }
        const std::int32_t tile = moves_[top.next++];
        take(tile);
        ++spent;
        ++nodes_;
        ++restartNodes_;
        if (left_ == 0 && fill_ == 0) {
            win(tile);
            break;
        }
        if (dead_.contains(taken_, hash_)) {
            untake(tile);
            continue;
        }
        enter(tile);
    }
    return verdict_;
}

void SolveJob::take(std::int32_t tile) {
    const std::int32_t animal = value_[at(tile)];
    taken_.set(tile);
    free_.reset(tile);
    --freeOf_[at(animal)];
    hash_ ^= zobrist_[at(tile)];
    --left_;
    for (std::int32_t below : layout_.liesOn(tile))
        if (!taken_.test(below) && --blockers_[at(below)] == 0) {
            free_.set(below);
            ++freeOf_[at(value_[at(below)])];
        }
    std::int32_t& waiting = waiting_[at(animal)];
    if (waiting == 2) {
        waiting = 0;
        fill_ -= 2;
    } else {
        ++waiting;
        ++fill_;
    }
}

void SolveJob::untake(std::int32_t tile) {
    const std::int32_t animal = value_[at(tile)];
    std::int32_t& waiting = waiting_[at(animal)];
    // After a tap an animal waits 0 times only when the tap completed its three.
    if (waiting == 0) {
        waiting = 2;
        fill_ += 2;
    } else {
        --waiting;
        --fill_;
    }
    for (std::int32_t below : layout_.liesOn(tile))
        if (!taken_.test(below) && blockers_[at(below)]++ == 0) {
            free_.reset(below);
            --freeOf_[at(value_[at(below)])];
        }
    taken_.reset(tile);
    free_.set(tile);
    ++freeOf_[at(animal)];
    hash_ ^= zobrist_[at(tile)];
    ++left_;
}

// Pushes the current position with its taps, best first. A tap that would leave the tray full is no
// move at all.
void SolveJob::enter(std::int32_t tile) {
    legal_.clear();
    free_.forEach([&](std::int32_t t) {
        const std::int32_t animal = value_[at(t)];
        if (waiting_[at(animal)] != 2 && fill_ == trayLength - 1)
            return;
        std::int32_t lyingOn = 0;
        for (std::int32_t below : layout_.liesOn(t))
            lyingOn += !taken_.test(below);
        // Each tap links to the one before it of its animal, so a tap is only compared with its kind.
        legal_.push_back({t, lyingOn, lastOfAnimal_[at(animal)]});
        lastOfAnimal_[at(animal)] = static_cast<std::int32_t>(legal_.size()) - 1;
    });
    candidates_.clear();
    for (std::size_t i = 0; i < legal_.size(); ++i)
        if (!outdone(i))
            candidates_.push_back({score(legal_[i].tile), legal_[i].tile});
    for (const LegalTap& tap : legal_)
        lastOfAnimal_[at(value_[at(tap.tile)])] = noTap;
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    const auto begin = static_cast<std::uint32_t>(moves_.size());
    for (const Candidate& candidate : candidates_)
        moves_.push_back(candidate.tile);
    stack_.push_back({begin, begin, static_cast<std::uint32_t>(moves_.size()), tile});
}

// Back to the starting position with a fresh order and twice the budget; the lost positions stay known.
void SolveJob::restart() {
    while (stack_.size() > 1) {
        untake(stack_.back().tile);
        stack_.pop_back();
    }
    stack_.clear();
    moves_.clear();
    restartNodes_ = 0;
    restartBudget_ *= 2;
    noiseSpan_ = restartNoise;
    enter(-1);
}

// Whether another legal tap of the same animal lies on every tile still on the board that this one
// lies on (of two that lie on the same tiles, the one listed first stands). Taking that one instead
// leaves the same tray and a board on which every tile is covered by no more than after this tap, so
// whatever wins after this tap wins after that one: this tap need not be tried. Only a tap lying on
// as many tiles or more can lie on all of them, and with as many it lies on the same ones.
bool SolveJob::outdone(std::size_t i) const {
    const LegalTap& tap = legal_[i];
    const auto self = static_cast<std::int32_t>(i);
    for (std::int32_t j = lastOfAnimal_[at(value_[at(tap.tile)])]; j != noTap; j = legal_[at(j)].sameAnimalBefore) {
        const LegalTap& other = legal_[at(j)];
        if (j == self || other.lyingOn < tap.lyingOn || (other.lyingOn == tap.lyingOn && j > self))
            continue;
        if (tap.lyingOn == 0 || liesOnAllOf(other.tile, tap.tile))
            return true;
    }
    return false;
}

// Both lists of tiles lain on are in creation order, so one walk compares them.
bool SolveJob::liesOnAllOf(std::int32_t wide, std::int32_t narrow) const {
    const std::span<const std::int32_t> outer = layout_.liesOn(wide);
    std::size_t o = 0;
    for (std::int32_t below : layout_.liesOn(narrow)) {
        if (taken_.test(below))
            continue;
        while (o < outer.size() && outer[o] < below)
            ++o;
        if (o == outer.size() || outer[o] != below)
            return false;
    }
    return true;
}

std::int32_t SolveJob::score(std::int32_t tile) {
    const std::int32_t animal = value_[at(tile)];
    const std::int32_t waiting = waiting_[at(animal)];
    std::int32_t freed = 0;
    for (std::int32_t below : layout_.liesOn(tile))
        freed += !taken_.test(below) && blockers_[at(below)] == 1;
    // Copies free beside this one, up to those that finish the three.
    const std::int32_t copies = waiting == 2 ? 0 : std::min(freeOf_[at(animal)], 3 - waiting) - 1;
    std::int32_t points = waiting * trayPoints + copies * copyPoints + freed * freedPoints;
    if (noiseSpan_ > 0)
        points += static_cast<std::int32_t>(splitMix(noise_) % static_cast<std::uint64_t>(noiseSpan_));
    return points;
}

void SolveJob::win(std::int32_t lastTile) {
    verdict_ = Verdict::Winnable;
    for (std::size_t i = 1; i < stack_.size(); ++i)
        line_.push_back(stack_[i].tile);
    line_.push_back(lastTile);
}

Solution solve(const BoardLayout& layout, const Position& from, std::uint64_t budget) {
    SolveJob job(layout, from);
    job.run(budget);
    return {job.verdict(), job.line(), job.nodes()};
}

}  // namespace game::fair
