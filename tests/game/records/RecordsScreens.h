// Fixture for the suites of the two screens one tap from home: a fresh game on the headless backend
// (the reference portrait unless a suite picks another screen) with the packaged resources, saves
// written before the game starts, and the way to a screen through the home screen's button.
#pragma once

#include <filesystem>
#include <string>

#include "platform/drawing.h"
#include "platform/scenes.h"
#include "tests/game/GameSceneTest.h"

namespace test {

class RecordsScreens : public GameSceneTest {
protected:
    void SetUp() override { TempFolderTest::SetUp(); }

    // Starts the game on the home screen with these files in the data folder; an empty text writes
    // no file.
    void startWith(const std::string& records, const std::string& progress = {}) {
        std::filesystem::create_directories(data());
        if (!records.empty())
            writeText(data() + "/Records.json", records);
        if (!progress.empty())
            writeText(data() + "/DataSpec.json", progress);
        startGame(TS_RESOURCES_DIR, 1);
    }

    // Taps the home screen's button and lets the screen run its first frame.
    void openFromHome(const std::string& button, const std::string& scene) {
        tap(button);
        ASSERT_EQ(engine::activeScene(), scene);
        runFrames(1);
    }

    std::string faceOf(const std::string& name) const {
        const engine::Image* face = named(name)->get<engine::Image>();
        return face->sprite ? face->sprite->path : "<none>";
    }
    nlohmann::json dump() { return steps("dump\n").at(0); }
};

}  // namespace test
