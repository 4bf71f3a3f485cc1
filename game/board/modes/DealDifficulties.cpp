// The tuned difficulties looked up by level.
#include "game/board/modes/DealDifficulties.h"

#include "game/board/modes/LevelSources.h"

namespace game {

fair::DealDifficulty designedDifficulty(std::int32_t level) {
    return tunedDesignedDifficulties[static_cast<std::size_t>(designedFile(level) - 1)];
}

fair::DealDifficulty hardDifficulty(std::int32_t) {
    return tunedHardDifficulty;
}

}  // namespace game
