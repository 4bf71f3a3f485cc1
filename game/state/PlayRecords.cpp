// Counting play, and saving what was counted.
#include "game/state/PlayRecords.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game/state/CalendarDay.h"
#include "game/state/GameStatic.h"
#include "platform/timing.h"

namespace game {

namespace {

// A count at the largest 32-bit value stays there rather than wrap round.
void add(std::int32_t& count, std::int32_t amount) {
    // The limit is compared with the amount already subtracted, so the test itself cannot overflow
    // as long as amount is not negative: 2147483640 plus 10 exceeds the limit of 2147483637 and
    // gives 2147483647.
    count = count > std::numeric_limits<std::int32_t>::max() - amount
                    ? std::numeric_limits<std::int32_t>::max()
                    : count + amount;
}

// Null is the one sign that nothing is to be counted, so callers test the pointer instead of
// autoplay and the loaded state. It points into GameStatic::records and is fetched anew for each
// operation.
Records* countedRecords(bool autoplay) {
    return autoplay || !GameStatic::records ? nullptr : &*GameStatic::records;
}

// A time beats the best when there is none yet (0) or it is shorter.
bool beatsBest(float best, float seconds) {
    return best == 0 || seconds < best;
}

void keepFastest(float& best, float seconds) {
    if (beatsBest(best, seconds))
        best = seconds;
}

}  // namespace

void PlayRecords::stopCountingForAutoplay() {
    autoplay_ = true;
}

void PlayRecords::resetForTests() {
    autoplay_ = false;
    game_ = {};
}

// Goes by the mode noted when the game began, so a later change of GameStatic::typeGame does not
// move counts to another record.
BoardRecord* PlayRecords::boardRecordInPlay() {
    Records* records = countedRecords(autoplay_);
    return records ? boardRecordOf(*records, game_.mode) : nullptr;
}

void PlayRecords::boardGameBegins() {
    // Replacing the whole struct also clears the ending; a leftover Won or Lost would keep the
    // next game from being counted as played.
    game_ = {.mode = GameStatic::typeGame};
}

void PlayRecords::boardTileTapped() {
    if (!game_.firstTapAt)
        game_.firstTapAt = engine::time();
    add(game_.taps, 1);
}

void PlayRecords::pauseBegins() {
    // A pause before the first tap needs no subtracting, as the clock has not started; a repeated
    // call keeps the earlier moment.
    if (game_.firstTapAt && !game_.pausedAt)
        game_.pausedAt = engine::time();
}

void PlayRecords::pauseEnds() {
    if (!game_.pausedAt)
        return;
    game_.pausedSeconds += engine::time() - *game_.pausedAt;
    game_.pausedAt.reset();
}

std::optional<float> PlayRecords::secondsPlayed() {
    if (!game_.firstTapAt)
        return std::nullopt;
    const double now = engine::time();
    // A pause still open counts up to now: first tap at 10, 4 seconds of finished pauses, one open
    // since 30 and now 35 give 35 - 10 - 9 = 16.
    const double paused = game_.pausedSeconds + (game_.pausedAt ? now - *game_.pausedAt : 0);
    return static_cast<float>(now - *game_.firstTapAt - paused);
}

void PlayRecords::boardTilesMatched(std::int32_t tiles) {
    if (BoardRecord* record = boardRecordInPlay())
        add(record->tilesMatched, tiles);
}

void PlayRecords::boardWon(std::int32_t level) {
    if (game_.ending == BoardEnding::Won)
        return;
    const BoardEnding before = game_.ending;
    game_.ending = BoardEnding::Won;
    game_.level = level;
    game_.seconds = secondsPlayed();
    BoardRecord* record = boardRecordInPlay();
    if (!record)
        return;
    // With a streak of 4, a loss stores 4 and sets 0; the win then restores 4 and the increment
    // below makes it 5, while played stays as the loss left it.
    if (before == BoardEnding::Lost)
        record->streak = game_.streakBeforeLoss;  // the loss was counted as played already
    else
        add(record->played, 1);
    add(record->won, 1);
    add(record->streak, 1);
    record->bestStreak = std::max(record->bestStreak, record->streak);
    if (game_.seconds)
        keepFastest(record->bestSeconds, *game_.seconds);
    GameStatic::saveRecords();
}

void PlayRecords::boardLost() {
    if (game_.ending != BoardEnding::None)
        return;
    game_.ending = BoardEnding::Lost;
    BoardRecord* record = boardRecordInPlay();
    if (!record)
        return;
    add(record->played, 1);
    game_.streakBeforeLoss = record->streak;
    record->streak = 0;
    GameStatic::saveRecords();
}

void PlayRecords::winStars(std::int32_t stars) {
    BoardRecord* record = boardRecordInPlay();
    if (!record || game_.ending != BoardEnding::Won)
        return;
    std::int32_t& best = record->stars[game_.level];
    best = std::max(best, stars);
    GameStatic::saveRecords();
}

void PlayRecords::hintUsed() {
    // The game's own tally grows even without a record, since dailyEnding copies it into the day.
    add(game_.hints, 1);
    if (BoardRecord* record = boardRecordInPlay()) {
        add(record->hints, 1);
        GameStatic::saveRecords();
    }
}

void PlayRecords::undoUsed() {
    add(game_.undos, 1);
    if (BoardRecord* record = boardRecordInPlay()) {
        add(record->undos, 1);
        GameStatic::saveRecords();
    }
}

void PlayRecords::runTilesMatched(RunRecord Records::*run, std::int32_t tiles) {
    if (Records* records = countedRecords(autoplay_))
        add((records->*run).tilesMatched, tiles);
}

void PlayRecords::runEnded(RunRecord Records::*run) {
    if (Records* records = countedRecords(autoplay_)) {
        add((records->*run).played, 1);
        GameStatic::saveRecords();
    }
}

void PlayRecords::dailyEnded(const std::string& date, bool won) {
    dailyEnding(date, won, false);
}

void PlayRecords::pastDailyEnded(const std::string& date, bool won) {
    dailyEnding(date, won, true);
}

void PlayRecords::dailyEnding(const std::string& date, bool won, bool late) {
    Records* records = countedRecords(autoplay_);
    // The date is checked before the lookup below, which would otherwise create an entry under an
    // invalid key.
    if (!records || !calendarDayNumber(date))
        return;
    DailyRecord& day = records->daily[date];
    if (won) {
        // Must run before won is set: a first late win would otherwise look like a day already won
        // on time. A win on the day itself clears the late mark.
        day.wonLate = late && (!day.won || day.wonLate);
        day.won = true;
        const std::optional<float> seconds = secondsPlayed();
        // Hints and undos change only together with the time, so the three describe the same win.
        if (seconds && beatsBest(day.bestSeconds, *seconds)) {
            day.bestSeconds = *seconds;
            day.hints = game_.hints;
            day.undos = game_.undos;
        }
        // Zero means no win so far and would otherwise always be the minimum.
        day.fewestTaps = day.fewestTaps == 0 ? game_.taps : std::min(day.fewestTaps, game_.taps);
    }
    GameStatic::saveRecords();
}

std::int32_t PlayRecords::dailyStreak(const std::string& today) {
    const std::optional<std::int32_t> day = calendarDayNumber(today);
    if (!day || !GameStatic::records)
        return 0;
    std::set<std::int32_t> won;
    for (const auto& [date, record] : GameStatic::records->daily)
        if (const std::optional<std::int32_t> number = calendarDayNumber(date);
            number && record.won && !record.wonLate)
            won.insert(*number);
    std::int32_t streak = 0;
    // If today is 100 and days 99, 98 and 96 are won, counting starts at 99 and stops at the
    // missing 97, giving 2.
    for (std::int32_t counted = won.contains(*day) ? *day : *day - 1; won.contains(counted); --counted)
        ++streak;
    return streak;
}

}  // namespace game
