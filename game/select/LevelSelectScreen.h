// The level select's controller: the levels of the mode the home screen's levels button chose (every
// level up to the one the player is on can be played again; those after it wait, locked), with the
// stars each earned. A level tapped is handed to the board (LevelChoice) and played; the mode's
// counter stays where it is. It opens with the player's level in the middle of the list. Without
// loaded saves or a mode with levels (the screen opened on its own) it goes home.
#pragma once

#include <cstdint>

#include "game/board/modes/BoardMode.h"
#include "game/mode/SceneScript.h"
#include "game/records/ScrollView.h"
#include "platform/objects.h"

namespace game {

class LevelSelectScreen : public engine::Script {
public:
    static constexpr std::int32_t columns = 4;

    engine::Ref<SceneScript> sceneScript;
    engine::Ref<ScrollView> scroll;
    const BoardMode* mode = nullptr;
    std::int32_t current = 1;  // the mode's counter: the level the player is on

    void awake() override;

    // A tap on level `level`'s tile: played unless it is locked or the press was a drag.
    void play(std::int32_t level);
    // The list's rows: every level up to the current one and the designed levels, whole rows of them.
    static std::int32_t rowsFor(std::int32_t current);
};

}  // namespace game
