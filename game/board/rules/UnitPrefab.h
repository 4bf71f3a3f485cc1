// The board's tile template "UnitPrefab/Unit": an animal over a background plate inside a fader.
#pragma once

namespace game {

// Registers the template under "UnitPrefab/Unit".
void registerUnitPrefab();

}  // namespace game
