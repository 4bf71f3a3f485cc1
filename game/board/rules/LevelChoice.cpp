// The level chosen for the next board, handed over once.
#include "game/board/rules/LevelChoice.h"

#include <utility>

namespace game {

void LevelChoice::playNext(TypeGame mode, std::int32_t level) {
    next_ = Choice{mode, level};
}

std::optional<std::int32_t> LevelChoice::take(TypeGame mode) {
    const std::optional<Choice> chosen = std::exchange(next_, std::nullopt);
    if (!chosen || chosen->mode != mode)
        return std::nullopt;
    return chosen->level;
}

}  // namespace game
