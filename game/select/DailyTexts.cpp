// The daily deal's texts.
#include "game/select/DailyTexts.h"

#include "game/records/StatisticsText.h"
#include "game/state/Texts.h"

namespace game {

namespace {

// A missing record counts as not won, so a caller that gets true may dereference the pointer.
bool won(const DailyRecord* day) {
    return day && day->won;
}

}  // namespace

std::string todayState(const DailyRecord* today) {
    if (won(today))
        return tr("Won in {0}", durationText(today->bestSeconds));
    // A record without a win means the deal was played; null means it was not.
    return tr(today ? "Not won yet" : "Play today's deal");
}

std::string pastDayState(const DailyRecord* day) {
    if (won(day))
        return tr(day->wonLate ? "Won later in {0}" : "Won in {0}", durationText(day->bestSeconds));
    return tr(day ? "Not won" : "Not played");
}

std::string streakLine(std::int32_t streak) {
    if (streak <= 0)
        return tr("Win today's deal to start a streak");
    // The streak goes in twice: once to choose singular or plural, once to fill {0}.
    return trCount("Streak {0} day", "Streak {0} days", streak, streak);
}

std::string playCaption(const DailyRecord* day) {
    return tr(won(day) ? "Again" : "Play");
}

// Expects a won day, which DailyToday::share checks first; hints and undos are separate phrases
// because each needs its own plural.
std::string shareLine(const std::string& date, const DailyRecord& day, std::int32_t streak) {
    return tr("Tile Safari daily {0}: won in {1}, {2}, {3}, streak {4}", date, durationText(day.bestSeconds),
              trCount("{0} hint", "{0} hints", day.hints, day.hints),
              trCount("{0} undo", "{0} undos", day.undos, day.undos), streak);
}

}  // namespace game
