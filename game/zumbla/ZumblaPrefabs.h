// The Zumbla templates: the tile "Zumbla/Unit" and the six path pieces, and the drawing order that
// keeps the track and the burrow under the chain: the front tile stands in the burrow's mouth, which
// the narrowest view leaves no room to draw beside it.
#pragma once

namespace game::zumbla {

// Drawing order of the scene's world pictures, back to front.
inline constexpr int sortingBackground = -100;
inline constexpr int sortingField = -50;
inline constexpr int sortingPath = -10;
inline constexpr int sortingGoal = -9;  // the end piece's ring and flag lie over the row below
inline constexpr int sortingTray = -5;
inline constexpr int sortingBurrow = 0;
inline constexpr int sortingUnit = 10;

inline constexpr const char* unitTemplate = "Zumbla/Unit";
inline constexpr const char* rowTemplate = "Zumbla/PathRow";
inline constexpr const char* leftDownTemplate = "Zumbla/PathLeftDown";
inline constexpr const char* leftTopTemplate = "Zumbla/PathLeftTop";
inline constexpr const char* rightDownTemplate = "Zumbla/PathRightDown";
inline constexpr const char* rightTopTemplate = "Zumbla/PathRightTop";
inline constexpr const char* endTemplate = "Zumbla/PathEnd";

void registerZumblaPrefabs();

}  // namespace game::zumbla
