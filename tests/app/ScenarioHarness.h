// Runs a scenario in-process on a fresh engine with the whole game registered, and hands back
// every dump it printed, for end-to-end tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Scenario.h"
#include "app/SmokeScene.h"
#include "game/GameContent.h"
#include "game/state/GameStatic.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/storage.h"
#include "tools/editor/EditorContent.h"

#include "tests/FreshProcess.h"
#include "tests/game/TutorialsSeen.h"

namespace test {

struct ScenarioRun {
    int status = 0;
    std::vector<nlohmann::json> dumps;
    std::string errors;
};

struct ScenarioSetup {
    std::string firstScene = "Home";
    std::string dataDir;    // empty: a fresh temporary folder
    std::string resources;  // empty: the packaged resources
    std::uint64_t seed = 1;
};

// Whether the dump lists an object of that name among the shown ones.
inline bool shows(const nlohmann::json& dump, const std::string& name) {
    const auto& shown = dump["shown"];
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

inline std::string freshFolder() {
    std::random_device entropy;
    auto folder = std::filesystem::temp_directory_path() / ("tilesafari-test-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// A player who has seen the tutorial and the modes' rules cards, with a fresh data folder of their own
// for the caller to remove.
inline ScenarioSetup returningPlayer() {
    ScenarioSetup setup;
    setup.dataDir = freshFolder();
    std::ofstream(setup.dataDir + "/Tutorial.json") << everyTutorialSeen;
    return setup;
}

// Each run starts as a fresh process would: the shared state is reset before the folders are set.
inline ScenarioRun runScenario(const std::string& steps, const ScenarioSetup& setup = {}) {
    resetProcessState();
    engine::setResourcesFolder(setup.resources.empty() ? TS_RESOURCES_DIR : setup.resources);
    engine::storage::setDataFolder(setup.dataDir.empty() ? freshFolder() : setup.dataDir);
    engine::random::seed(setup.seed);
    engine::HeadlessBackend backend;
    engine::Engine engine(&backend);
    game::registerGameContent();
    app::registerSmokeScene();
    game::editor::registerEditorContent();
    ScenarioRun run;
    if (!engine.startWith(setup.firstScene)) {
        run.status = 2;
        run.errors = "unknown scene: " + setup.firstScene;
        return run;
    }
    std::ostringstream out;
    std::ostringstream err;
    run.status = app::runScenario(steps, "test.scenario", engine, out, err);
    run.errors = err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        run.dumps.push_back(nlohmann::json::parse(line));
    return run;
}

}  // namespace test
