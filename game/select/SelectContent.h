// The scenes "Daily" and "LevelSelect", and two sections of the scenario dump: "daily", today's deal
// (`date`, `level`, the designed level it plays, `streak`, `bestTime`, null until it is won,
// `wonToday` and `share`, the line its win shares, or null), and "levels", the level select on
// screen (`mode`, `current`, the `first` and `last` level shown, the list's `offset`), or null.
#pragma once

namespace game {

void registerSelectContent();

}  // namespace game
