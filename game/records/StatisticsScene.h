// The scene "Statistics", one tap from home: a sheet for each mode with what the player played and
// how. Classic, Travel, Hard and the daily deal's games: played, won, win rate, streak, best streak,
// best time, hints, undos and tiles matched; Endless and Zumbla: runs, best score and tiles matched. Each
// number is a label named after its mode and statistic ("classic_winRate", "zumbla_bestScore").
#pragma once

namespace game {

void registerStatisticsScene();

}  // namespace game
