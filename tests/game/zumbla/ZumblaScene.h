// Fixture for the Zumbla suites: a fresh game on the headless backend with the packaged resources,
// saves that have seen the tutorial, and helpers that open a run with a chosen batch size (through
// the seeded random source), tap tiles by name through real hit-testing and read the chain and the
// queue.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "game/GameContent.h"
#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/Zumbla_Unit.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/storage.h"
#include "tests/FreshProcess.h"
#include "tests/platform/TempFolderTest.h"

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

class ZumblaScene : public engine::TempFolderTest, protected FreshProcess {
public:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(data());
        writeText(data() + "/Tutorial.json", R"({"hasShowTutorial":true})");
        useFolders(TS_RESOURCES_DIR, data());
        useSeed(11);
        const engine::Vec2 screen = screenPixels();
        backend_ = std::make_unique<engine::HeadlessBackend>(static_cast<int>(screen.x),
                                                             static_cast<int>(screen.y));
        engine_ = std::make_unique<engine::Engine>(backend_.get());
        game::registerGameContent();
        // Where a run is opened from, so that nothing else draws from the random source meanwhile.
        engine::registerScene("Blank", [] {});
        ASSERT_TRUE(engine_->startWith("Home"));
        runFrames(2);
    }

    void TearDown() override {
        engine_.reset();
        backend_.reset();
        TempFolderTest::TearDown();
    }

    virtual engine::Vec2 screenPixels() const { return {1080, 1920}; }

    std::string data() const { return path("data"); }
    std::string savedData() const {
        return engine::storage::readAllText(data() + "/DataSpec.json").value_or("");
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

    void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine_->frame(app::scenarioFrame);
    }
    void runFor(float seconds) { runFrames(static_cast<int>(seconds / app::scenarioFrame + 0.5f)); }
    template <class Condition>
    bool runUntil(Condition condition, float seconds) {
        for (float waited = 0; waited <= seconds; waited += app::scenarioFrame) {
            if (condition())
                return true;
            runFrames(1);
        }
        return condition();
    }

    // Scenario steps on this engine; the taps go through hit-testing.
    void steps(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::runScenario(text, "steps", *engine_, out, err), 0) << err.str();
    }
    void tap(const std::string& name) { steps("tap " + name + "\n"); }

    engine::Object* named(const std::string& name) const { return engine::findByName(name); }
    bool shown(const std::string& name) const { return named(name) != nullptr; }
    game::ZumblaManager& manager() const { return *named("ZumblaManager")->get<game::ZumblaManager>(); }
    game::Zumbla_Unit& unit(const std::string& name) const { return *named(name)->get<game::Zumbla_Unit>(); }
    std::string label(const std::string& name) const {
        engine::Object* object = named(name);
        return object && object->get<engine::Text>() ? object->get<engine::Text>()->text : "<none>";
    }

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

    std::vector<std::string> sounds() { return engine::audio::takeStartedEffects(); }

    static void writeText(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
