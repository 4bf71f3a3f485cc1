// The daily deal's texts.
#include "game/select/DailyTexts.h"

#include "game/records/StatisticsText.h"

namespace game {

namespace {

bool won(const DailyRecord* day) {
    return day && day->won;
}

// "1 hint", "2 hints".
std::string counted(std::int32_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string todayState(const DailyRecord* today) {
    if (won(today))
        return "Won in " + durationText(today->bestSeconds);
    return today ? "Not won yet" : "Play today's deal";
}

std::string pastDayState(const DailyRecord* day) {
    if (won(day))
        return (day->wonLate ? "Won later in " : "Won in ") + durationText(day->bestSeconds);
    return day ? "Not won" : "Not played";
}

std::string streakLine(std::int32_t streak) {
    if (streak <= 0)
        return "Win today's deal to start a streak";
    return "Streak " + counted(streak, "day", "days");
}

std::string playCaption(const DailyRecord* day) {
    return won(day) ? "Again" : "Play";
}

std::string shareLine(const std::string& date, const DailyRecord& day, std::int32_t streak) {
    return "Tile Safari daily " + date + ": won in " + durationText(day.bestSeconds) + ", " +
           counted(day.hints, "hint", "hints") + ", " + counted(day.undos, "undo", "undos") + ", streak " +
           std::to_string(streak);
}

}  // namespace game
