// Fixture for the Endless suites: a fresh game on the headless backend (the reference portrait unless
// a suite picks another screen), the saves loaded by the home screen (tutorial already seen), and
// helpers that enter a run through the home screen's button, tap by name, run game time and look at
// the tiles in play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "game/GameContent.h"
#include "game/endless/EndlessManager.h"
#include "game/endless/Endless_Unit.h"
#include "game/state/GameStatic.h"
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

// A tile in play as a player sees it.
struct EndlessTile {
    std::string name;
    std::int32_t value;
    engine::Vec3 position;
    bool selected;
    bool highlighted;
};

class EndlessScene : public engine::TempFolderTest, protected FreshProcess {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(data());
        writeText(data() + "/Tutorial.json", R"({"hasShowTutorial":true})");
        useFolders(resources(), data());
        useSeed(5);
        const engine::Vec2 screen = screenPixels();
        backend_ = std::make_unique<engine::HeadlessBackend>(static_cast<int>(screen.x),
                                                             static_cast<int>(screen.y));
        engine_ = std::make_unique<engine::Engine>(backend_.get());
        game::registerGameContent();
        ASSERT_TRUE(engine_->startWith("Home"));
        runFrames(2);
    }

    void TearDown() override {
        engine_.reset();
        backend_.reset();
        TempFolderTest::TearDown();
    }

    // The screen the headless backend pretends to have; the reference portrait unless a suite says.
    virtual engine::Vec2 screenPixels() const { return {1080, 1920}; }
    // The resources the game reads; a suite may build a folder of its own instead.
    virtual std::string resources() const { return TS_RESOURCES_DIR; }
    std::string data() const { return path("data"); }
    std::string savedData() const {
        return engine::storage::readAllText(data() + "/DataSpec.json").value_or("");
    }
    static void writeText(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    // Through the home screen's button; returns once the run's first frame has run.
    void enterEndless() {
        tap("OpenEndless");
        ASSERT_EQ(engine::activeScene(), "Endless");
        runFrames(1);
        ASSERT_FALSE(game::GameStatic::isPause) << "the run has started";
        sounds();
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine_->frame(app::scenarioFrame);
    }
    void runFor(float seconds) { runFrames(static_cast<int>(seconds / app::scenarioFrame + 0.5f)); }

    // Scenario steps on this engine ("tap clickButtonPause", "wait 1.2"); returns what dump printed.
    std::vector<nlohmann::json> steps(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::runScenario(text, "steps", *engine_, out, err), 0) << err.str();
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }
    void tap(const std::string& name) { steps("tap " + name + "\n"); }
    nlohmann::json dump() { return steps("dump\n").at(0); }

    engine::Object* named(const std::string& name) const { return engine::findByName(name); }
    bool shown(const std::string& name) const { return named(name) != nullptr; }
    std::string label(const std::string& name) const {
        engine::Object* object = named(name);
        return object && object->get<engine::Text>() ? object->get<engine::Text>()->text : "<none>";
    }
    game::EndlessManager& manager() const { return *named("EndlessManager")->get<game::EndlessManager>(); }
    std::vector<std::string> sounds() { return engine::audio::takeStartedEffects(); }

    std::vector<EndlessTile> tiles() const {
        std::vector<EndlessTile> found;
        for (engine::Object* tile : engine::findAllWithTag(game::GameStatic::TagUnit)) {
            const auto& unit = *tile->get<game::Endless_Unit>();
            found.push_back(
                    {tile->name(), unit.value, tile->position(), unit.isClicked, unit.grow->activeSelf()});
        }
        return found;
    }
    std::map<std::string, float> heights() const {
        std::map<std::string, float> byName;
        for (const EndlessTile& tile : tiles())
            byName[tile.name] = tile.position.y;
        return byName;
    }
    float startY() const { return named("startPosition")->position().y; }
    float endY() const { return named("endPosition")->position().y; }

    // Names of tiles in play of one animal that has at least `count` of them, and of another animal.
    struct TwoAnimals {
        std::vector<std::string> a;
        std::vector<std::string> b;
    };
    TwoAnimals twoAnimals(std::size_t count) const {
        std::map<std::int32_t, std::vector<std::string>> byAnimal;
        for (const EndlessTile& tile : tiles())
            byAnimal[tile.value].push_back(tile.name);
        TwoAnimals found;
        for (auto& [value, names] : byAnimal)
            if (found.a.empty() && names.size() >= count)
                found.a = names;
        for (auto& [value, names] : byAnimal)
            if (found.b.empty() && names != found.a)
                found.b = names;
        return found;
    }

    engine::HeadlessBackend& backend() { return *backend_; }

private:
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
