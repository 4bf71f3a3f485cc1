// The number both level editors save a drawing under: one past the largest level file's number, so no
// level file is ever written over, whatever gaps or other files the folder holds, and whichever files
// come while the editor is open.
#include <filesystem>
#include <map>
#include <ostream>

#include "tests/TableNames.h"
#include "tests/tools/editor/EditorScene.h"

namespace {

using Files = std::map<std::string, std::string>;  // name → text

struct NumberCase {
    const char* what;
    const char* scene;
    const char* folder;
    std::vector<std::string> names;  // the folder's files before the editor opens
    std::string shown;               // the editor's "Level N" and the save's "Save level N"
};

std::ostream& operator<<(std::ostream& out, const NumberCase& row) {
    return out << row.scene << ' ' << row.what;
}

class LevelNumbers : public test::EditorScene, public testing::WithParamInterface<NumberCase> {
protected:
    std::string levelFolder() const { return resources() + "/" + GetParam().folder; }

    Files filesThere() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(levelFolder()))
            files[entry.path().filename().string()] = readText(entry.path().string());
        return files;
    }
    static std::string readText(const std::string& file) {
        std::ifstream stream(file);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    // Three cells of the bottom layer, a count the save takes.
    void drawAndSave() { steps("drag cell_0_0 cell_0_1 cell_0_2\ntap saveData\n"); }
};

TEST_P(LevelNumbers, TheSaveTakesTheNumberPastTheLargestAndLeavesEveryFileThere) {
    for (const std::string& name : GetParam().names)
        writeResource(std::string(GetParam().folder) + "/" + name, "{\"kept\":\"" + name + "\"}");
    const Files before = filesThere();
    open(GetParam().scene);
    EXPECT_EQ(label("textLevel"), "Level " + GetParam().shown);

    drawAndSave();

    EXPECT_EQ(logged(), (std::vector<std::string>{"Save level " + GetParam().shown}));
    Files after = filesThere();
    EXPECT_EQ(after.erase(GetParam().shown + ".json"), 1u) << "the drawing was saved";
    EXPECT_EQ(after, before) << "no file there changed";
}

INSTANTIATE_TEST_SUITE_P(
        Folders, LevelNumbers,
        testing::Values(
                NumberCase{"AGapIsNotFilled",
                           "MakeLevelClassic",
                           "LevelClassic",
                           {"1.json", "2.json", "3.json", "5.json"},
                           "6"},
                NumberCase{"AGapIsNotFilled",
                           "MakeLevelUnlimited",
                           "LevelUnlimited",
                           {"1.json", "2.json", "3.json", "5.json"},
                           "6"},
                NumberCase{"TextLevelsCount", "MakeLevelClassic", "LevelClassic", {"1.json", "7.txt"}, "8"},
                NumberCase{"OtherNamesAreNoLevels",
                           "MakeLevelClassic",
                           "LevelClassic",
                           {"2.json", "notes.json", "readme.txt", "9.png", "0.json", "-4.json", "3.json.bak"},
                           "3"},
                NumberCase{"OtherNamesAreNoLevels",
                           "MakeLevelUnlimited",
                           "LevelUnlimited",
                           {"notes.txt", "x1.json"},
                           "1"}),
        test::rowName);

// A file that comes while the editor is open moves the save past it instead of over it.
using LevelsWhileOpen = test::EditorScene;

TEST_F(LevelsWhileOpen, ALevelSavedMeanwhileUnderTheShownNumberIsNotWrittenOver) {
    writeClassic(1, test::Layers{{0, 1, 2}});
    open("MakeLevelClassic");
    EXPECT_EQ(label("textLevel"), "Level 2");
    writeClassic(2, test::Layers{{3, 4, 5}});
    steps("drag cell_0_0 cell_0_1 cell_0_2\ntap saveData\n");
    EXPECT_EQ(label("textLevel"), "Level 3");
    EXPECT_EQ(logged(), (std::vector<std::string>{"Save level 3"}));
    EXPECT_EQ(levelFile("LevelClassic", 2), engine::json::write(test::levelOf({{3, 4, 5}})));
}

}  // namespace
