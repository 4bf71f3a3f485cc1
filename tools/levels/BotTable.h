// The board the bot plays on: the game's own model, tiles and rules, without a screen. A level starts
// as the board controller starts it (animals chosen by mode, values dealt through FairPlay at the
// difficulty asked for, tiles created from the top layer down); taps go through each
// tile's own tap and boosters through the board's booster rules; what the bot sees is read back from the
// board after every move.
//
// One table owns one engine, so it must be the only engine alive while it is used.
#pragma once

#include <vector>

#include "game/board/fair/DealDifficulty.h"
#include "game/board/levels/ClassicSpec.h"
#include "game/board/rules/BoardFill.h"
#include "game/state/TypeGame.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "tools/levels/BoardSight.h"

namespace engine {
class CanvasGroup;
}

namespace game::levels {

class BotTable {
public:
    BotTable();
    ~BotTable();
    BotTable(const BotTable&) = delete;
    BotTable& operator=(const BotTable&) = delete;

    // Leaves any level still on the board and starts `spec` in `mode` (Classic, Travel or Unlimited),
    // dealt at `difficulty`, with both boosters at the mode's uses.
    void start(const ClassicSpec& spec, TypeGame mode, const fair::DealDifficulty& difficulty);
    const BoardSight& sight() const { return sight_; }
    // A tap on a tile the sight shows as free, or a booster press; refused presses change nothing.
    void play(const BotMove& move);
    bool ended() const;
    bool won() const;
    // Empties the board as leaving the scene does, and lets the engine drop the tiles.
    void leave();

private:
    void look();

    engine::Engine engine_;
    engine::Template unitPrefab_;
    BoardFill::Panels panels_{};
    std::vector<engine::Object*> slots_;
    engine::Object* moveTo_ = nullptr;
    // Each sight tile's value cell in the board model and its fader, valid while the level lasts.
    std::vector<const std::int32_t*> values_;
    std::vector<engine::CanvasGroup*> faders_;
    std::vector<std::size_t> onBoard_;  // the sight tiles still on the board
    BoardSight sight_;
};

}  // namespace game::levels
