// What the game keeps of the player's play beside the progress, in "Records.json": for each mode
// what was played and how, the stars of every board level won, the days of the daily deal, and the
// player's settings. The best scores of Endless and Zumbla are not here: DataSpec keeps them.
//
// Every count starts at 0 and only real play adds to it (PlayRecords); RecordsFile reads and writes
// the file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "game/state/TypeGame.h"
#include "platform/json.h"

namespace game {

// One board mode: Classic, Travel or Hard. A game counts when it ends, won or lost.
struct BoardRecord {
    std::int32_t played = 0;
    std::int32_t won = 0;
    std::int32_t streak = 0;  // games won in a row, up to the last one ended
    std::int32_t bestStreak = 0;
    // The fastest win in seconds of game time, from the level's first tile tapped to the win, the
    // pauses left out; 0 until a win is timed.
    float bestSeconds = 0;
    std::int32_t hints = 0;
    std::int32_t undos = 0;
    std::int32_t tilesMatched = 0;
    // Level number to the most stars (1 to 3) any of its wins earned; a level never won has none.
    std::map<std::int32_t, std::int32_t> stars;

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("played", &BoardRecord::played),
            engine::json::field("won", &BoardRecord::won),
            engine::json::field("streak", &BoardRecord::streak),
            engine::json::field("bestStreak", &BoardRecord::bestStreak),
            engine::json::field("bestSeconds", &BoardRecord::bestSeconds),
            engine::json::field("hints", &BoardRecord::hints),
            engine::json::field("undos", &BoardRecord::undos),
            engine::json::field("tilesMatched", &BoardRecord::tilesMatched),
    };

    friend bool operator==(const BoardRecord&, const BoardRecord&) = default;
};

// One run mode: Endless or Zumbla. A run counts when it ends.
struct RunRecord {
    std::int32_t played = 0;
    std::int32_t tilesMatched = 0;

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("played", &RunRecord::played),
            engine::json::field("tilesMatched", &RunRecord::tilesMatched),
    };

    friend bool operator==(const RunRecord&, const RunRecord&) = default;
};

// One day of the daily deal, made when that day's first game ends.
struct DailyRecord {
    bool won = false;
    float bestSeconds = 0;        // the fastest of the day's wins; 0 until one is timed
    std::int32_t fewestTaps = 0;  // the fewest tile taps of the day's wins; 0 until one
    std::int32_t hints = 0;       // the hints pressed in the fastest win
    std::int32_t undos = 0;       // the steps taken back in the fastest win
    // Won only on later days: the day counts as won, but it joins no streak of days.
    bool wonLate = false;
    static constexpr auto jsonFields = std::tuple{
            engine::json::field("won", &DailyRecord::won),
            engine::json::field("bestSeconds", &DailyRecord::bestSeconds),
            engine::json::field("fewestTaps", &DailyRecord::fewestTaps),
            engine::json::field("hints", &DailyRecord::hints),
            engine::json::field("undos", &DailyRecord::undos),
            engine::json::field("wonLate", &DailyRecord::wonLate),
    };

    friend bool operator==(const DailyRecord&, const DailyRecord&) = default;
};

// What the player chose on the Settings screen. Sound and music stay in DataSpec.
struct PlayerSettings {
    std::string language{};                // a code of gameLanguages(); empty: the system's
    std::string reducedMotion = "system";  // "on", "off", or "system": as the device prefers
    bool showHint = true;                  // the board's hint button
    bool showUndo = true;                  // the board's undo button

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("language", &PlayerSettings::language),
            engine::json::field("reducedMotion", &PlayerSettings::reducedMotion),
            engine::json::field("showHint", &PlayerSettings::showHint),
            engine::json::field("showUndo", &PlayerSettings::showUndo),
    };

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

struct Records {
    BoardRecord classic;
    BoardRecord travel;
    BoardRecord unlimited;   // the mode the player knows as Hard
    BoardRecord dailyGames;  // every game of a daily deal, whichever day's; its stars by day number
    RunRecord endless;
    RunRecord zumbla;
    std::map<std::string, DailyRecord> daily;  // by UTC date, "2026-01-31"
    PlayerSettings settings;

    friend bool operator==(const Records&, const Records&) = default;
};

// The record of a board mode; nothing for TypeGame::None. A new board mode adds its member above
// and its case here.
BoardRecord* boardRecordOf(Records& records, TypeGame mode);

}  // namespace game
