// The format of "Records.json": one object with a member for each mode ("classic", "travel",
// "unlimited", "dailyGames", "endless", "zumbla"), "daily" and "settings", each an object of its own
// fields, written compact with the keys in field order:
//
//   {"classic":{"played":12,"won":9,"streak":3,"bestStreak":5,"bestSeconds":102.5,"hints":4,
//    "undos":2,"tilesMatched":1203,"stars":{"1":3,"2":2}}, ..., "endless":{"played":7,
//    "tilesMatched":320}, ..., "daily":{"2026-01-31":{"won":true,"bestSeconds":88.5,"fewestTaps":96,
//    "hints":0,"undos":2,"wonLate":false}},
//    "settings":{"language":"","reducedMotion":"system","showHint":true,"showUndo":true}}
//
// Reading costs a damaged part only itself: a field of the wrong type or out of range (a negative
// count, stars outside 1 to 3, a motion choice the game does not know), a star entry whose key is no
// level number, a day whose key is no date, or a member that is not an object each take their
// defaults and are named in the report ("classic.won", "classic.stars.x", "daily.2026-02-30"); the
// rest is kept. Missing members are defaults, as in a file from before they existed. A text that is
// not valid JSON is read part by part (engine::json::parseMembers): a part whose own text is damaged
// takes its defaults.
#pragma once

#include <string>
#include <string_view>

#include "game/state/Records.h"
#include "platform/json.h"

namespace game {

// The whole file as one object (the dump shows its parts), and as the text that is saved.
engine::json::Value encodeRecords(const Records& records);
std::string writeRecords(const Records& records);
engine::json::ReadReport readRecords(std::string_view text, Records& records);

}  // namespace game
