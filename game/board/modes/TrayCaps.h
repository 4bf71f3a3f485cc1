// The difficulty of a certified deal, per board mode: the most tiles that wait in the tray along the
// deal's certificate (fair::DealMaker). Two deals the animals in threes along an order of taps, one
// three after another; six leaves the most room to go wrong. Set per band of levels and tuned with
// the level bot so that the level curve of docs/levels.md holds.
#pragma once

#include <cstdint>

namespace game {

// Classic and Travel, by the designed file the level plays (designedFile).
std::int32_t designedTrayCap(std::int32_t level);
// Hard: every level alike.
std::int32_t hardTrayCap(std::int32_t level);

}  // namespace game
