// The daily deal's level, seed and records, all from the day's number.
#include "game/board/modes/DailyDeal.h"

#include "game/board/modes/LevelSources.h"
#include "game/board/modes/DealDifficulties.h"
#include "game/state/CalendarDay.h"
#include "game/state/GameStatic.h"
#include "game/state/PlayRecords.h"

namespace game {

namespace {

constexpr std::int32_t firstDailyFile = 11;
// The level and the seed mix the day with salts of their own, so that they vary apart.
constexpr std::uint64_t levelSalt = 0x6c65'7665'6c00'0000;
constexpr std::uint64_t dealSalt = 0x6465'616c'0000'0000;

// SplitMix64's finaliser: every bit of the day stirs every bit of the result, the same on every
// platform.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E37'79B9'7F4A'7C15;
    value = (value ^ (value >> 30)) * 0xBF58'476D'1CE4'E5B9;
    value = (value ^ (value >> 27)) * 0x94D0'49BB'1331'11EB;
    return value ^ (value >> 31);
}

std::uint64_t ofDay(std::int32_t day, std::uint64_t salt) {
    return mixed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(day)) ^ salt);
}

}  // namespace

std::int32_t designedLevelOfDay(std::int32_t day) {
    const std::uint64_t draw = ofDay(day, levelSalt);
    const auto files =
            static_cast<std::uint64_t>(GameStatic::amountLevelClassicDesigned - firstDailyFile + 1);
    const auto file = firstDailyFile + static_cast<std::int32_t>(draw % files);
    const bool turned = (draw >> 32) % 2 == 1;
    return turned ? file + GameStatic::amountLevelClassicDesigned : file;
}

std::optional<ClassicSpec> dailyLevel(std::int32_t day) {
    return designedLevel(designedLevelOfDay(day));
}

fair::DealDifficulty dailyDifficulty(std::int32_t day) {
    return designedDifficulty(designedLevelOfDay(day));
}

std::uint64_t dailySeed(std::int32_t day) {
    return ofDay(day, dealSalt);
}

std::string dailyDate(std::int32_t day) {
    return calendarDate(day);
}

std::int32_t today() {
    return calendarDayNumber(todayUtc()).value_or(0);
}

void dailyEnded(std::int32_t day, bool won) {
    const std::string date = dailyDate(day);
    if (day == today())
        PlayRecords::dailyEnded(date, won);
    else
        PlayRecords::pastDailyEnded(date, won);
}

}  // namespace game
