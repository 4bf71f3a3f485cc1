// How a save joins what this process holds with what the file holds now, which another process (a
// second window on the same data folder) may have written since this one last read it. Each merge
// takes `base` (the file as this process last read or wrote it), `mine` (memory) and `stored` (the
// file now):
//
// - level numbers and best scores only go up: the larger of mine and stored;
// - switches and settings take the latest change: mine where this process changed it since its
//   base, else stored;
// - counts (games played and won, hints, undos, tiles) keep what the file holds plus what this
//   process added since its base, so neither window's play is counted twice or lost;
// - a streak of wins: when this process's games since its base were all wins, they go on from the
//   file's streak; when it lost one, its own streak since that loss stands. The best streak is the
//   largest of both and of that streak;
// - stars and daily days: the best of both (the most stars a level earned; a day won in either, its
//   fastest time with that win's hints and undos, its fewest taps, won late only when neither won it
//   on the day), the fastest time of a mode likewise.
#pragma once

#include "game/state/DataSpec.h"
#include "game/state/Records.h"
#include "game/state/TutorialSpec.h"

namespace game {

DataSpec mergeProgress(const DataSpec& base, const DataSpec& mine, const DataSpec& stored);
TutorialSpec mergeTutorial(const TutorialSpec& base, const TutorialSpec& mine, const TutorialSpec& stored);
Records mergeRecords(const Records& base, const Records& mine, const Records& stored);

}  // namespace game
