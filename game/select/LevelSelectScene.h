// The scene "LevelSelect", reached from the levels button on the home screen's Classic and Travel
// pills (SceneScript::OpenLevelsClassic, OpenLevelsTravel): the mode's levels in rows of four in a
// scrolled list, each a tile named "level_N" with its number, or a lock past the player's level, and
// the stars it earned under it.
#pragma once

namespace game {

void registerLevelSelectScene();

}  // namespace game
