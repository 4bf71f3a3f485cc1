// The three-way merges of the saves.
#include "game/state/SaveMerge.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

namespace game {

namespace {

// Joins two states that grew from a common base: mine in memory and stored in the file. Small
// helpers each settle one kind of value: latestChange for choices, withOwnAdditions for running
// counts, fastest and fewest for bests where 0 means none. mergeBoard, mergeRun, bestDay and
// mergeSettings apply them to one part, and mergeRecords puts the parts together; mergeProgress
// and mergeTutorial work on their flat records directly. The inputs are const and the result is a
// new value, so the caller decides when it becomes memory and base.
template <class Value>
Value latestChange(const Value& base, const Value& mine, const Value& stored) {
    return mine != base ? mine : stored;
}

// What the file holds plus what this process added since its base, never past the largest value.
std::int32_t withOwnAdditions(std::int32_t base, std::int32_t mine, std::int32_t stored) {
    // With base 12, mine 15 and stored 14, this process added 3 and the result is 17. The 64-bit
    // sum cannot overflow before it is capped, and a mine below base adds 0 rather than taking
    // from the file.
    const std::int64_t added = std::max<std::int64_t>(0, std::int64_t{mine} - base);
    return static_cast<std::int32_t>(std::min<std::int64_t>(stored + added, std::numeric_limits<std::int32_t>::max()));
}

// The faster of two times, 0 standing for none yet.
float fastest(float a, float b) {
    return a == 0 ? b : b == 0 ? a : std::min(a, b);
}

// Without the tests for 0, a day with no taps recorded would beat every real count: fewest(0, 96)
// must be 96.
std::int32_t fewest(std::int32_t a, std::int32_t b) {
    return a == 0 ? b : b == 0 ? a : std::min(a, b);
}

std::int32_t mergedStreak(const BoardRecord& base, const BoardRecord& mine, const BoardRecord& stored) {
    const std::int64_t ownWins = std::int64_t{mine.won} - base.won;
    const std::int64_t ownGames = std::int64_t{mine.played} - base.played;
    // True when each game since base was a win and the streak grew by as many. From 12 played, 9
    // won, streak 3 to 14, 11 and 5, both new games were wins, so a stored streak of 4 becomes 6.
    // At 15 played, 11 won and streak 1 a game was lost, and the result is 1.
    const bool onlyWon = ownWins > 0 && ownGames == ownWins && std::int64_t{mine.streak} - base.streak == ownWins;
    if (onlyWon)
        return withOwnAdditions(base.streak, mine.streak, stored.streak);
    return latestChange(base.streak, mine.streak, stored.streak);
}

BoardRecord mergeBoard(const BoardRecord& base, const BoardRecord& mine, const BoardRecord& stored) {
    // Starting from stored keeps the stars of levels only the file knows.
    BoardRecord merged = stored;
    for (std::int32_t BoardRecord::*count : {&BoardRecord::played, &BoardRecord::won, &BoardRecord::hints,
                                             &BoardRecord::undos, &BoardRecord::tilesMatched})
        merged.*count = withOwnAdditions(base.*count, mine.*count, stored.*count);
    merged.streak = mergedStreak(base, mine, stored);
    // Needs merged.streak, which can exceed both bests: streaks joined to 6 beat two bests of 5.
    merged.bestStreak = std::max({mine.bestStreak, stored.bestStreak, merged.streak});
    merged.bestSeconds = fastest(mine.bestSeconds, stored.bestSeconds);
    // operator[] adds a missing level with 0 stars, which any earned count beats.
    for (const auto& [level, stars] : mine.stars)
        merged.stars[level] = std::max(merged.stars[level], stars);
    return merged;
}

RunRecord mergeRun(const RunRecord& base, const RunRecord& mine, const RunRecord& stored) {
    return {.played = withOwnAdditions(base.played, mine.played, stored.played),
            .tilesMatched = withOwnAdditions(base.tilesMatched, mine.tilesMatched, stored.tilesMatched)};
}

bool wonOnTheDay(const DailyRecord& day) {
    return day.won && !day.wonLate;
}

// The hints and undos go with the fastest time they were counted with.
DailyRecord bestDay(const DailyRecord& a, const DailyRecord& b) {
    // Picks the whole record the faster time belongs to, so hints and undos are never mixed
    // between two wins. If a has 0 and b has 88.5, the fastest is 88.5 and b is taken; equal times
    // take a.
    const DailyRecord& faster = fastest(a.bestSeconds, b.bestSeconds) == a.bestSeconds ? a : b;
    const bool won = a.won || b.won;
    return {.won = won,
            .bestSeconds = faster.bestSeconds,
            .fewestTaps = fewest(a.fewestTaps, b.fewestTaps),
            .hints = faster.hints,
            .undos = faster.undos,
            .wonLate = won && !wonOnTheDay(a) && !wonOnTheDay(b)};
}

PlayerSettings mergeSettings(const PlayerSettings& base, const PlayerSettings& mine, const PlayerSettings& stored) {
    return {.language = latestChange(base.language, mine.language, stored.language),
            .reducedMotion = latestChange(base.reducedMotion, mine.reducedMotion, stored.reducedMotion),
            .showHint = latestChange(base.showHint, mine.showHint, stored.showHint),
            .showUndo = latestChange(base.showUndo, mine.showUndo, stored.showUndo)};
}

}  // namespace

DataSpec mergeProgress(const DataSpec& base, const DataSpec& mine, const DataSpec& stored) {
    // Starts from defaults, not from stored, so a member added to DataSpec must be merged here or
    // it is saved as its default.
    DataSpec merged;
    for (std::int32_t DataSpec::*counter : {&DataSpec::levelUnlimited, &DataSpec::levelClassic,
                                            &DataSpec::levelTravel, &DataSpec::bestScoreEndless,
                                            &DataSpec::bestScoreZumbla})
        merged.*counter = std::max(mine.*counter, stored.*counter);
    merged.isSoundOn = latestChange(base.isSoundOn, mine.isSoundOn, stored.isSoundOn);
    merged.isMusicOn = latestChange(base.isMusicOn, mine.isMusicOn, stored.isMusicOn);
    return merged;
}

// Every member of the tutorial record is a flag of something shown, so each takes its latest change
// and a flag added to the record is merged with the others.
TutorialSpec mergeTutorial(const TutorialSpec& base, const TutorialSpec& mine, const TutorialSpec& stored) {
    TutorialSpec merged;
    // Makes one assignment per entry of jsonFields; a member left out of that tuple would keep its
    // default.
    std::apply([&](const auto&... field) {
        ((merged.*field.member = latestChange(base.*field.member, mine.*field.member, stored.*field.member)), ...);
    }, TutorialSpec::jsonFields);
    return merged;
}

Records mergeRecords(const Records& base, const Records& mine, const Records& stored) {
    Records merged = stored;
    for (BoardRecord Records::*board :
         {&Records::classic, &Records::travel, &Records::unlimited, &Records::dailyGames})
        merged.*board = mergeBoard(base.*board, mine.*board, stored.*board);
    for (RunRecord Records::*run : {&Records::endless, &Records::zumbla})
        merged.*run = mergeRun(base.*run, mine.*run, stored.*run);
    // Days only in the file are already in merged. For a day only in memory, operator[] makes an
    // empty record, whose zeros give way to the real values in bestDay.
    for (const auto& [date, day] : mine.daily)
        merged.daily[date] = bestDay(merged.daily[date], day);
    merged.settings = mergeSettings(base.settings, mine.settings, stored.settings);
    return merged;
}

}  // namespace game
