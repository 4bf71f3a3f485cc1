// Deals played by the bot, one after another on one table.
#include "tools/levels/LevelTrial.h"

#include "game/board/modes/BoardMode.h"
#include "platform/random.h"
#include "tools/levels/UnlimitedStack.h"

namespace game::levels {

// Plays whole deals with the bot on one borrowed table and sums the wins into a record. Each
// measurement seeds the engine's random source, then runs its deals in turn. Within a deal the bot
// reads the table's sight, chooses a move and the table plays it, until the deal ends or the move
// limit is reached.
fair::DealDifficulty LevelTrial::dealtAs(TypeGame mode, std::int32_t level) {
    return boardMode(mode)->dealDifficulty(level);
}

fair::DealDifficulty LevelTrial::dealtAsHard() {
    constexpr std::int32_t anyLevel = 1;
    return dealtAs(TypeGame::Unlimited, anyLevel);
}

bool LevelTrial::playOnce(const ClassicSpec& spec, TypeGame mode, const fair::DealDifficulty& difficulty,
                          bool boosters) {
    table_.start(spec, mode, difficulty);
    BoardBot bot(boosters, reach_);
    bot.begin(table_.sight());
    // Every tap takes a tile and each booster has a few uses: a play that runs longer is stuck.
    const std::size_t limit = table_.sight().tiles.size() + 64;
    // With 90 tiles the loop stops after 154 moves at the latest; won() then judges the table as
    // it stands.
    for (std::size_t move = 0; move < limit && !table_.ended(); ++move)
        table_.play(bot.choose(table_.sight()));
    const bool won = table_.won();
    table_.leave();
    return won;
}

WinRate LevelTrial::measure(const ClassicSpec& spec, TypeGame mode, const fair::DealDifficulty& difficulty,
                            std::int32_t deals, std::uint64_t seed, bool boosters) {
    // Seeded once, before the loop: seeding inside it would repeat the same deal.
    engine::random::seed(seed);
    WinRate record;
    for (std::int32_t deal = 0; deal < deals; ++deal) {
        record.wins += playOnce(spec, mode, difficulty, boosters);
        ++record.plays;
    }
    return record;
}

WinRate LevelTrial::measureUnlimited(const std::vector<UnlimitedSpec>& pieces, std::int32_t deals,
                                     std::uint64_t seed, bool boosters) {
    engine::random::seed(seed);
    const fair::DealDifficulty difficulty = dealtAsHard();
    WinRate record;
    for (std::int32_t deal = 0; deal < deals; ++deal) {
        // The stack is drawn anew for each deal, after seeding, so it too follows from the seed. A
        // list of one piece gives stacks of that piece alone.
        record.wins += playOnce(UnlimitedStack::draw(pieces), TypeGame::Unlimited, difficulty, boosters);
        ++record.plays;
    }
    return record;
}

}  // namespace game::levels
