// Fixture for the Zumbla suites: a fresh game on the headless backend with the packaged resources,
// saves that have seen the tutorial, and helpers that open a run with a chosen batch size (through
// the seeded random source), tap tiles by name through real hit-testing and read the chain and the
// queue.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/Zumbla_Unit.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "tests/game/GameSceneTest.h"

namespace test {

// The first seed whose first two draws choose this batch size: the controller's own first draws.
inline std::uint64_t seedGivingBatchSize(std::int32_t batchSize) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::random::seed(seed);
        engine::random::range(11, 15);
        if (engine::random::range(14, 18) == batchSize)
            return seed;
    }
}

// A chain tile as the slot grid records it.
struct ChainTile {
    std::string name;
    std::int32_t value;
    std::int32_t index;  // path index it stands on
};

class ZumblaScene : public GameSceneTest {
public:
    void SetUp() override {
        TempFolderTest::SetUp();
        // "Blank" is where a run is opened from, so that nothing else draws from the random source
        // meanwhile.
        startGame(TS_RESOURCES_DIR, 11, [] { engine::registerScene("Blank", [] {}); });
    }

    // Opens "Zumbla" as its button does, with the run's batch size chosen by the seed; the scene's
    // first frame has run (the first batch is on its way in).
    void open(std::int32_t batchSize) {
        engine::loadScene("Blank");
        runFrames(1);
        engine::random::seed(seedGivingBatchSize(batchSize));
        engine::loadScene("Zumbla");
        runFrames(2);
        ASSERT_EQ(manager().amountIndexMovePerTimes, batchSize);
        sounds();
    }
    // Opens a run and waits for the end of the fill: three batches on the path, taps count.
    void play(std::int32_t batchSize) {
        open(batchSize);
        runUntil([] { return game::GameStatic::isClickable; }, 5);
    }

    template <class Condition>
    bool runUntil(Condition condition, float seconds) {
        for (float waited = 0; waited <= seconds; waited += app::scenarioFrame) {
            if (condition())
                return true;
            runFrames(1);
        }
        return condition();
    }

    game::ZumblaManager& manager() const { return *named("ZumblaManager")->get<game::ZumblaManager>(); }
    game::Zumbla_Unit& unit(const std::string& name) const { return *named(name)->get<game::Zumbla_Unit>(); }

    // The chain, front first.
    std::vector<ChainTile> chain() const {
        std::vector<ChainTile> tiles;
        const game::ZumblaManager& zumbla = manager();
        for (std::int32_t index = zumbla.lengthPath - 1; index >= 0; --index)
            if (engine::Object* tile = zumbla.unitAt(index))
                tiles.push_back({tile->name(), tile->get<game::Zumbla_Unit>()->value, index});
        return tiles;
    }
    // Chain tiles by animal, front first.
    std::map<std::int32_t, std::vector<std::string>> chainByValue() const {
        std::map<std::int32_t, std::vector<std::string>> byValue;
        for (const ChainTile& tile : chain())
            byValue[tile.value].push_back(tile.name);
        return byValue;
    }
    std::vector<std::string> queueNames() const {
        std::vector<std::string> names;
        for (const auto& tile : manager().arrQueueObject)
            names.push_back(tile ? tile->name() : "");
        return names;
    }

    // Taps the three front-most tiles of the first animal that has three in the chain.
    void matchOnce() {
        for (const auto& [value, names] : chainByValue())
            if (names.size() >= 3) {
                for (std::size_t i = 0; i < 3; ++i)
                    tap(names[i]);
                return;
            }
        ADD_FAILURE() << "no animal has three tiles in the chain";
    }
    // Taps the front-most tile of each of the first `count` animals of the chain.
    void tapDifferentAnimals(std::size_t count) {
        std::vector<std::string> names;
        for (const auto& [value, tiles] : chainByValue())
            if (names.size() < count)
                names.push_back(tiles.front());
        ASSERT_EQ(names.size(), count) << "the chain holds fewer animals";
        for (const std::string& name : names)
            tap(name);
    }
};

}  // namespace test
