// The level chosen for the next board of a mode, where it is not the one the mode opens at: a level
// played again from level select, a past day of the daily deal, the level on screen once more after
// a retry. Handed to the next build once, like the Same deal record (BoardDeal.h); a board of another
// mode drops it.
#pragma once

#include <cstdint>
#include <optional>

#include "game/state/TypeGame.h"

namespace game {

class LevelChoice {
public:
    LevelChoice() = delete;

    // The next board of `mode` plays `level`.
    static void playNext(TypeGame mode, std::int32_t level);
    // Asked once by every build of a board: the level chosen for it, if one was chosen for its mode.
    static std::optional<std::int32_t> take(TypeGame mode);

private:
    struct Choice {
        TypeGame mode;
        std::int32_t level;
    };
    static inline std::optional<Choice> next_;
};

}  // namespace game
