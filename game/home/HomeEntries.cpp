// The home screen's six modes.
#include "game/home/HomeEntries.h"
#include "game/state/Texts.h"

#include <array>

namespace game {

namespace {

// Each row is filled by position, so its values must keep the order of HomeEntry's fields. Classic
// writes nullptr for the badge field only to reach the two levels fields after it; rows that stop
// at the progress label leave all three null, and addModeButton then adds no levels button. Titles
// stay in English here and go through tr when the menu is built.
const std::array<HomeEntry, 6> modes{{
        {"OpenGameClassic",
         englishMessage("Classic"),
         "textLevelClassic",
         "UI/buttonGreen",
         "Animal/69",
         {0.1f, 0.38f, 0.16f, 1},
         &SceneScript::OpenGameClassic,
         &HomeManagerScript::textLevelClassic,
         nullptr,
         "OpenLevelsClassic",
         &SceneScript::OpenLevelsClassic},
        {"OpenGameTravel",
         englishMessage("Travel"),
         "textLevelTravel",
         "UI/buttonBlue",
         "SpriteRoadMap/00_Japan/0",
         {0.08f, 0.3f, 0.52f, 1},
         &SceneScript::OpenGameTravel,
         &HomeManagerScript::textLevelTravel,
         &HomeManagerScript::imageTravelFlag,
         "OpenLevelsTravel",
         &SceneScript::OpenLevelsTravel},
        {"OpenGameUnlimited",
         englishMessage("Hard"),
         "textLevelUnlimited",
         "UI/buttonRed",
         "Animal/32",
         {0.5f, 0.1f, 0.14f, 1},
         &SceneScript::OpenGameUnlimited,
         &HomeManagerScript::textLevelUnlimited},
        {"OpenDaily",
         englishMessage("Daily"),
         "textDaily",
         "UI/buttonYellow",
         "Animal/82",
         {0.45f, 0.3f, 0.02f, 1},
         &SceneScript::OpenDaily,
         &HomeManagerScript::textDaily},
        {"OpenEndless",
         englishMessage("Endless"),
         "textLevelEndless",
         "UI/buttonOrange",
         "Animal/64",
         {0.5f, 0.24f, 0.02f, 1},
         &SceneScript::OpenEndless,
         &HomeManagerScript::textLevelEndless},
        {"OpenZumbla",
         englishMessage("Zumbla"),
         "textLevelZumbla",
         "UI/buttonPurple",
         "Animal/90",
         {0.3f, 0.16f, 0.55f, 1},
         &SceneScript::OpenZumbla,
         &HomeManagerScript::textLevelZumbla},
}};

}  // namespace

// Called anew for each build of "Home"; buildHome adds one pill per entry, in this order.
std::span<const HomeEntry> homeEntries() {
    // The span only points at the table, which lives as long as the program, so callers may keep
    // it.
    return modes;
}

}  // namespace game
