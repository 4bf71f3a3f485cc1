// The asset tools' screen: its three buttons run RenameFile's operations, and their log lines show
// on the screen as well as in the program's log.
#include <fstream>

#include "tests/tools/editor/EditorScene.h"

namespace {

using RenameFileScene = test::EditorScene;

TEST_F(RenameFileScene, EachButtonRunsItsToolAndTheLogShowsOnScreen) {
    std::filesystem::create_directories(path("NewFolder"));
    std::ofstream(path("NewFolder/a.png")) << "a";
    game::editor::DevProject::setIconFolder(path("NewFolder"));
    open("RenameFile");
    const nlohmann::json dump =
            after("tap testPriteMissing_Classic\ntap testMissingRoadMap\ntap renameToIcon");
    EXPECT_EQ(dump["labels"]["logLine0"], "Checked classic OK : 170");
    EXPECT_EQ(dump["labels"]["logLine1"], "Checked road map OK : 1786");
    EXPECT_EQ(dump["labels"]["logLine2"], "To number icon successfully");
    EXPECT_EQ(dump["labels"]["logLine3"], "");
    EXPECT_EQ(logged().size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(path("NewFolder/0.png")));
}

}  // namespace
