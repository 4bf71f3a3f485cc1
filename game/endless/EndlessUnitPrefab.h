// The Endless tile template "Endless/Unit": a plate, its animal, the selection highlight `grow` and
// a box collider for taps and for the contact with the end line, tagged "Unit".
#pragma once

namespace game {

void registerEndlessUnitPrefab();

}  // namespace game
