// The board modes that the scene "GameClassic" plays, one row each: what differs between Classic,
// Travel, Unlimited ("Hard" on screen) and the daily deal is data in its row or a plain function it
// points at, so a new board mode is a new row (and, where it needs one, a level function).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/fair/DealDifficulty.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/state/DataSpec.h"
#include "game/state/TypeGame.h"
#include "platform/drawing.h"

namespace game {

class SceneScript;

// How many animals a level deals: fewest to most, both included.
struct AnimalRange {
    std::int32_t fewest;
    std::int32_t most;

    // One draw, engine::random::range(fewest, most + 1), so seeded runs deal alike.
    std::int32_t draw() const;
};

// The win card's right-hand pill, and the scene change its tap runs once the board is left.
struct WinCardPlay {
    const char* buttonName;  // after its scene change: "OpenGameWithMode"
    const char* caption;
    const char* icon;
    const char* colour;  // "UI/button" + colour
    void (SceneScript::*open)();
};

struct BoardMode {
    TypeGame type;
    // "Classic": the logs, the dump, the home button "OpenGame" + name, --autoplay in lower case.
    const char* name;
    const char* title;  // on the home screen: "Classic", "Travel", "Hard"
    // The level label reads "{prefix} - Level {L}": "Easy", the level's country, "Hard".
    std::string (*labelPrefix)(std::int32_t level);
    AnimalRange animals;
    // Level L's board; nullopt, after one log line, when a file it needs cannot be read.
    std::optional<ClassicSpec> (*readLevel)(std::int32_t level);
    // How hard the level's certified deal is to play, as tuned (DealDifficulties.h).
    fair::DealDifficulty (*dealDifficulty)(std::int32_t level);
    // Uses of each booster a level gives.
    std::int32_t boosterUses;
    // The pictures of the animal values 1 … `animals`, entry v − 1 for value v.
    std::vector<engine::Sprite> (*pictures)(std::int32_t level, std::int32_t animals);
    // The saved field that counts the mode's progress: a board opens at its level, a win advances it.
    // Null for a mode without one, which opens at its currentLevel.
    std::int32_t DataSpec::*counter;
    WinCardPlay winPlay;

    // ---- a mode that deals one board a day, the daily deal; the counted modes leave these empty ----
    // What the board calls its level where it is not "Level L": the daily's date.
    std::string (*levelName)(std::int32_t level) = nullptr;
    // The level a board of a mode without a counter opens at when none was chosen: today's.
    std::int32_t (*currentLevel)() = nullptr;
    // The seed of the level's deal where every player is dealt the same board; null: the game's draws.
    std::uint64_t (*dealSeed)(std::int32_t level) = nullptr;
    // Told of every ending of a game of the level, won or lost.
    void (*ended)(std::int32_t level, bool won) = nullptr;

    // "Level 7", or the row's own name of the level.
    std::string nameOfLevel(std::int32_t level) const;
    // "{prefix} - Level 7", "Daily - 2027-01-02".
    std::string levelLabel(std::int32_t level) const;
    // The level a board opens at when no level was chosen for it: the counter's, or the current one.
    std::int32_t levelToOpen(const DataSpec& saved) const;
    // The win card's line for a win of `level`: the level its play opens, which the win moves the
    // counter to ("Next level 8"); a mode without a counter names the level won.
    std::string winHeadline(const DataSpec& saved, std::int32_t level) const;
    // A win of `level` opens the level after it; a level below the counter, won again, moves it neither
    // back nor on. A mode without a counter saves nothing.
    void recordWin(DataSpec& saved, std::int32_t level) const;
    // Every ending, won or lost, for the row that keeps them (ended).
    void recordEnding(std::int32_t level, bool won) const;
};

// Every board mode, in the home screen's order.
const std::array<BoardMode, 4>& boardModes();

// The row of a board mode; nullptr for TypeGame::None.
const BoardMode* boardMode(TypeGame type);
// The row whose name, in lower case, is `commandLineName` ("classic"); nullptr for any other name.
const BoardMode* boardModeNamed(std::string_view commandLineName);
// The same for the modes played level by level through a counter, which the level bot plays
// (--autoplay); nullptr for any other name, the daily deal's among them.
const BoardMode* countedModeNamed(std::string_view commandLineName);

// "classic": the name on the command line and in autoplay's lines.
std::string commandLineName(const BoardMode& mode);
// "OpenGameClassic": the home screen's button that opens the mode.
std::string homeButton(const BoardMode& mode);
// The row's name, or "None" with no board mode chosen: what the dump and test names show.
std::string_view boardModeName(TypeGame type);

}  // namespace game
