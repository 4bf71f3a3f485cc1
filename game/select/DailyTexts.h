// Every text the daily deal's screen shows and shares, in the language in effect.
#pragma once

#include <cstdint>
#include <string>

#include "game/state/Records.h"

namespace game {

// What today's deal has come to, under the date: "Play today's deal", "Not won yet", "Won in 1:42".
std::string todayState(const DailyRecord* today);
// What a past day's deal came to: "Not played", "Not won", "Won in 1:42", "Won later in 2:05".
std::string pastDayState(const DailyRecord* day);
// "Streak 5 days", "Streak 1 day", or how to begin one.
std::string streakLine(std::int32_t streak);
// The play pill's caption: "Play", or "Again" for a deal won.
std::string playCaption(const DailyRecord* day);
// "Tile Safari daily 2027-01-02: won in 1:42, 0 hints, 2 undos, streak 5", of the day's fastest win.
std::string shareLine(const std::string& date, const DailyRecord& day, std::int32_t streak);

}  // namespace game
