// Says what happens on the board to a player who cannot see it (engine::speech): the level opened
// ("Classic, level 7"), each tile taken and the tray's animals after it, three matched, a step taken
// back, the level won (the board emptied) and lost (the tray full). It compares the board model
// from frame to frame, so the rules know nothing of it; the words are the table's (game/ui/Spoken.h).
#pragma once

#include <array>
#include <cstdint>

#include "game/board/rules/MatrixStatic.h"
#include "game/board/scene/ClassicManager.h"
#include "platform/objects.h"

namespace game {

class BoardAnnouncer : public engine::Script {
public:
    engine::Ref<ClassicManager> manager;

    void start() override;
    void update() override;

private:
    using Tray = std::array<std::int32_t, MatrixStatic::queueLength>;

    Tray tray_{};
    std::int32_t onBoard_ = 0;    // tiles left on the board
    std::int32_t unmatched_ = 0;  // tiles not yet matched, on the board or in the tray
};

}  // namespace game
