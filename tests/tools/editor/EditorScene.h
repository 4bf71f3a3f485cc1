// Fixture for the level editor suites: the board scene's fixture (packaged resources with empty level
// folders of the test's own, the game registered) with the developer scenes added and the developer
// project set to the test's folder, so an editor writes the level folders the game then reads.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/board/scenes/ClassicScene.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorContent.h"
#include "tools/editor/EditorLog.h"
#include "tools/editor/MakeLevelUnlimitedManager.h"
#include "tools/editor/TestClassic_Button.h"

namespace test {

class EditorScene : public ClassicScene {
protected:
    void SetUp() override {
        ClassicScene::SetUp();
        game::editor::registerEditorContent();
        game::editor::DevProject::setFolder(folder());
        game::editor::log::setStream(logStream_);
        game::editor::log::clear();
        game::editor::TestClassic_Button::canDraw = false;
    }

    void open(const std::string& scene) {
        engine::loadScene(scene);
        runFrames(2);
    }

    // The dump of the editor after the steps: its labels and its "editor" section.
    nlohmann::json after(const std::string& text) { return steps(text + "\ndump\n").back(); }

    std::vector<std::string> filledCells() { return after("")["editor"]["filledCells"]; }
    const std::vector<std::string>& logged() const { return game::editor::log::lines(); }

    std::string levelFile(const std::string& folder, int number) const {
        std::ifstream stream(resources() + "/" + folder + "/" + std::to_string(number) + ".json");
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    bool hasLevelFile(const std::string& folder, int number) const {
        return std::filesystem::exists(resources() + "/" + folder + "/" + std::to_string(number) + ".json");
    }

private:
    std::ostringstream logStream_;
};

}  // namespace test
