// The base of the scene suites: a fresh game on the headless backend (the reference portrait unless a
// suite picks another screen), saves that have seen the tutorial and the modes' rules cards, started on the
// home screen, and the helpers every suite drives it with: frames and game time, scenario steps and taps by
// name through real hit-testing, and looks at objects, labels, the saves and the sounds started.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "game/GameContent.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scenes.h"
#include "platform/storage.h"
#include "tests/FreshProcess.h"
#include "tests/game/TutorialsSeen.h"
#include "tests/platform/TempFolderTest.h"

namespace test {

// Public, so that a table of cases may drive the fixture from its own functions.
class GameSceneTest : public engine::TempFolderTest, protected FreshProcess {
public:
    // From a suite's SetUp, once the temporary folder exists: the game reads `resources`, draws from
    // the random source seeded with `seed` and starts on the home screen; `registerMore` adds a
    // suite's own scenes to the game's.
    void startGame(const std::string& resources, std::uint64_t seed,
                   const std::function<void()>& registerMore = {}) {
        std::filesystem::create_directories(data());
        writeText(data() + "/Tutorial.json", everyTutorialSeen);
        useFolders(resources, data());
        useSeed(seed);
        const engine::Vec2 screen = screenPixels();
        backend_ = std::make_unique<engine::HeadlessBackend>(static_cast<int>(screen.x),
                                                             static_cast<int>(screen.y));
        engine_ = std::make_unique<engine::Engine>(backend_.get());
        game::registerGameContent();
        if (registerMore)
            registerMore();
        ASSERT_TRUE(engine_->startWith("Home"));
        runFrames(2);
    }

    void TearDown() override {
        stopGame();
        TempFolderTest::TearDown();
    }

    // The game's process ends, its saves stay: startGame after it begins a new process on them.
    void stopGame() {
        engine_.reset();
        backend_.reset();
        resetProcessState();
    }

    // The screen the headless backend pretends to have; the reference portrait unless a suite says.
    virtual engine::Vec2 screenPixels() const { return {1080, 1920}; }

    std::string data() const { return path("data"); }
    std::string savedData() const {
        return engine::storage::readAllText(data() + "/DataSpec.json").value_or("");
    }
    static void writeText(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    engine::HeadlessBackend& backend() { return *backend_; }
    engine::Engine& engine() { return *engine_; }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine_->frame(app::scenarioFrame);
    }
    void runFor(float seconds) { runFrames(static_cast<int>(seconds / app::scenarioFrame + 0.5f)); }
    // Frames until `condition` holds, at most `mostSeconds` of them; whether it came to hold.
    bool runUntil(const std::function<bool()>& condition, float mostSeconds = 10) {
        for (float waited = 0; !condition(); waited += app::scenarioFrame) {
            if (waited >= mostSeconds)
                return false;
            runFrames(1);
        }
        return true;
    }

    // Scenario steps on this engine ("tap clickButtonPause", "wait 1.2"): taps go through hit-testing.
    // Returns what the dump steps printed, one JSON object each.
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

    engine::Object* named(const std::string& name) const { return engine::findByName(name); }
    bool shown(const std::string& name) const { return named(name) != nullptr; }
    std::string label(const std::string& name) const {
        engine::Object* object = named(name);
        return object && object->get<engine::Text>() ? object->get<engine::Text>()->text : "<none>";
    }
    std::vector<std::string> sounds() { return engine::audio::takeStartedEffects(); }

private:
    std::unique_ptr<engine::HeadlessBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
