// Fixture for the shared-state suites: a fresh engine without a backend, empty data and resources
// folders of its own, the whole game registered and the shared state as in a new process. Besides
// "Home" it offers "StateProbe": the loader, the players and the switches as "Home" builds them,
// without the home screen, whose opening saves the tutorial flag and starts a track.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameContent.h"
#include "game/mode/SceneScript.h"
#include "game/home/HomeScene.h"
#include "game/state/GameStatic.h"
#include "platform/engine.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/storage.h"
#include "platform/tween.h"
#include "tests/FreshProcess.h"
#include "tests/platform/TempFolderTest.h"

namespace test {

inline constexpr const char* probeScene = "StateProbe";

// For suites that hold on both scenes carrying the loader and the players.
inline auto probeAndHome() {
    return testing::Values(probeScene, "Home");
}

class StateTest : public engine::TempFolderTest, protected FreshProcess {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(resources());
        useFolders(resources(), data());
        game::registerGameContent();
        e.registerScene(probeScene, [] {
            game::addLoaderAndPlayers();
            game::addSwitches();
        });
    }

    std::string data() const { return path("data"); }
    std::string resources() const { return path("resources"); }
    std::string dataFile() const { return data() + "/DataSpec.json"; }
    std::string tutorialFile() const { return data() + "/Tutorial.json"; }

    // An empty file at a resource path: enough for the loaders, which look for the file only.
    void addResource(const std::string& file) const {
        std::filesystem::path full = resources() + "/" + file;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream{full};
    }
    // Pictures 0 … count − 1 of a numbered folder.
    void addPictures(const std::string& folder, int count) const {
        for (int i = 0; i < count; ++i)
            addResource(folder + "/" + std::to_string(i) + ".png");
    }

    static std::string readFile(const std::string& file) {
        return engine::storage::readAllText(file).value_or("<missing>");
    }

    // Loads a scene as the navigation would and lets it run its first frame.
    void openScene(const std::string& name) {
        engine::loadScene(name);
        e.frame(1.f / 60);
        e.frame(1.f / 60);
    }

    engine::Engine e;
};

}  // namespace test
