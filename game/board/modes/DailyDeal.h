// The daily deal, for its row of the board modes: each UTC day has one board for every player, its
// level number being the day's number (days since 1970-01-01, CalendarDay). Everything about a day's
// board comes from that number alone: which designed level it plays and the seed its deal, its
// animals and their pictures are drawn from, never from the game's seed or the time of day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/board/fair/DealDifficulty.h"
#include "game/board/levels/ClassicSpec.h"

namespace game {

// The designed level a day plays: one of files 11 to 200 (past the first, easiest band), on the
// first pass or turned a quarter turn on the second (a level from 11 to 400).
std::int32_t designedLevelOfDay(std::int32_t day);
// The day's board: the designed level's (designedLevel).
std::optional<ClassicSpec> dailyLevel(std::int32_t day);
// The difficulty of the day's deal: its designed level's.
fair::DealDifficulty dailyDifficulty(std::int32_t day);
// The seed of the day's deal.
std::uint64_t dailySeed(std::int32_t day);
// "2027-01-02".
std::string dailyDate(std::int32_t day);
// Today's number, by the game's UTC clock.
std::int32_t today();
// A game of the day's deal ended: for that day in the records, as played on its day or later.
void dailyEnded(std::int32_t day, bool won);

}  // namespace game
