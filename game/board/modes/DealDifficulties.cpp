// The tuned difficulties looked up by level.
#include "game/board/modes/DealDifficulties.h"

#include <algorithm>

#include "game/board/modes/LevelSources.h"

namespace game {

// A file the level editor saved past the tuned ones deals as the last tuned file does.
fair::DealDifficulty designedDifficulty(std::int32_t level) {
    const std::size_t file = static_cast<std::size_t>(designedFile(level));
    return tunedDesignedDifficulties[std::min(file, tunedDesignedDifficulties.size()) - 1];
}

fair::DealDifficulty hardDifficulty(std::int32_t) {
    return tunedHardDifficulty;
}

}  // namespace game
