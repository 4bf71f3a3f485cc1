// The layer table of docs/architecture.md is what the tree's includes keep; and the check finds what
// breaks it, shown on small trees of a few files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/TableNames.h"
#include "tests/platform/TempFolderTest.h"
#include "tools/layers/LayerCheck.h"

namespace {

// Puts each violation on its own line. Comparing two such texts checks the number and order of the
// violations as well as their words, and a failure shows them readably; an empty list gives an
// empty text.
std::string linesOf(const std::vector<std::string>& violations) {
    std::string text;
    for (const std::string& violation : violations)
        text += violation + "\n";
    return text;
}

// Runs the check on the real checkout, so an include added anywhere in the tree can fail this
// test. The failure prints every violation found, not just the first.
TEST(LayerTable, TheTreeKeepsTheLayerTableOfTheArchitecturePage) {
    const std::vector<std::string> violations =
            layers::layerViolations(TS_CHECKOUT_DIR, "docs/architecture.md");
    EXPECT_TRUE(violations.empty()) << linesOf(violations);
}

// Used both as the page's path inside the small trees and as the name the messages give. It must
// stay above rule and layerCases, which are built from it: within a file, such constants are
// initialised from top to bottom.
const std::string page = "docs/architecture.md";
// The ending shared by the messages about a forbidden include; the other kinds of violation name
// the page in their own way.
const std::string rule = " (" + page + ", layer table)";

struct SourceFile {
    // Relative to the root of the tree, as in the table's rows and in the messages.
    std::string path;
    std::string text;
};

struct LayerCase {
    const char* name;
    std::string rows;  // of the layer table, under its heading
    std::vector<SourceFile> files;
    // In the order the check reports them; empty when the tree keeps the table.
    std::vector<std::string> violations;
};

std::ostream& operator<<(std::ostream& out, const LayerCase& c) {
    return out << c.name;
}

// "../ui/Theme.h" in game/state/ leads to the same file as "game/ui/Theme.h", so both lines are
// reported. The circle is found from the rows alone, without any files. Uses carry on: game/ui/
// lists game/screen/, which lists game/state/, so Kit.cpp may include Save.h, and headers such as
// <vector> need no row. A file belongs to the longest matching part: Tile.cpp goes by
// game/board/rules/, Board.cpp by game/board/. Files of one row may include each other, but two
// folders doing so in both directions are still reported.
const std::vector<LayerCase> layerCases{
        {"AnIncludeUpNamesItsFileLineAndRuleHoweverItIsSpelt",
         "| `platform/` | engine | |\n"
         "| `game/state/` | state | `platform/` |\n"
         "| `game/ui/` | kit | `game/state/` |\n",
         {{"game/state/Save.cpp", "// Saves.\n\n#include \"game/ui/Theme.h\"\n#include \"../ui/Theme.h\"\n"},
          {"game/ui/Theme.h", "#include \"game/state/Save.h\"\n"},
          {"game/state/Save.h", ""}},
         {"game/state/Save.cpp:3: includes game/ui/Theme.h, but game/state/ uses only platform/" + rule,
          "game/state/Save.cpp:4: includes game/ui/Theme.h, but game/state/ uses only platform/" + rule}},
        {"AFileInNoRow",
         "| `game/` | the game | |\n",
         {{"game/Game.cpp", ""}, {"tools/sketch/Sketch.cpp", ""}},
         {"tools/sketch/Sketch.cpp: not in the layer table (" + page + "): add a row for its folder"}},
        {"ACircleOfUses",
         "| `game/a/` | a | `game/b/` |\n"
         "| `game/b/` | b | `game/c/` |\n"
         "| `game/c/` | c | `game/a/` |\n",
         {},
         {page + ", layer table: its uses go round in a circle: game/a/ → game/b/ → game/c/ → game/a/"}},
        {"SdlOutsideTheRowsThatListIt",
         "| `platform/` | engine | |\n"
         "| `platform/sdl/` | backend | `platform/`, `<SDL>` |\n",
         {{"platform/sdl/Window.cpp", "#include <SDL.h>\n#include \"platform/Engine.h\"\n"},
          {"platform/Engine.h", "#include <vector>\n#include <SDL_rect.h>\n"}},
         {"platform/Engine.h:2: includes <SDL_rect.h>, but platform/ does not list <SDL>" + rule}},
        {"WhatAPartUsesWithWhatThoseUseAndOtherHeaders",
         "| `game/state/` | state | |\n"
         "| `game/screen/` | fitting | `game/state/` |\n"
         "| `game/ui/` | kit | `game/screen/` |\n",
         {{"game/ui/Kit.cpp",
           "#include <vector>\n#include \"nlohmann/json.hpp\"\n#include \"game/state/Save.h\"\n"},
          {"game/state/Save.h", ""}},
         {}},
        {"TheLongestPartWins",
         "| `game/ui/` | kit | |\n"
         "| `game/board/` | board | |\n"
         "| `game/board/rules/` | rules | `game/ui/` |\n",
         {{"game/board/rules/Tile.cpp", "#include \"game/ui/Kit.h\"\n"},
          {"game/board/Board.cpp", "#include \"game/ui/Kit.h\"\n"},
          {"game/ui/Kit.h", ""}},
         {"game/board/Board.cpp:1: includes game/ui/Kit.h, but game/board/ uses no other part" + rule}},
        {"TwoFoldersOfOneRowIncludingEachOther",
         "| `game/home/` | home | |\n",
         {{"game/home/Home.cpp", "#include \"game/home/fx/Fx.h\"\n"},
          {"game/home/Home.h", ""},
          {"game/home/fx/Fx.cpp", "#include \"game/home/Home.h\"\n"},
          {"game/home/fx/Fx.h", ""}},
         {"game/home/ and game/home/fx/ include each other: game/home/Home.cpp:1 includes game/home/fx/Fx.h, "
          "game/home/fx/Fx.cpp:1 includes game/home/Home.h"}},
};

class LayerChecks : public engine::TempFolderTest, public testing::WithParamInterface<LayerCase> {
protected:
    // An output stream does not create folders, so the parents are made first; without them the
    // file would silently not be written.
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name)) << text;
    }
};

TEST_P(LayerChecks, FindEveryIncludeThatBreaksTheTable) {
    // Only the lines between the two markers are the table; the case gives the rows, and the
    // heading is the same for all. The page is itself a file of the tree that no row covers, and
    // no case expects it to be reported.
    write(page, "# Layers\n\n<!-- layer table -->\n| part | what it holds | uses |\n| --- | --- | --- |\n" +
                        GetParam().rows + "<!-- end of layer table -->\n\nHow to read a failure.\n");
    for (const SourceFile& file : GetParam().files)
        write(file.path, file.text);
    // Both sides go through linesOf, so a case with no expected violations compares with an empty
    // text and fails on any line found.
    EXPECT_EQ(linesOf(layers::layerViolations(folder(), page)), linesOf(GetParam().violations));
}

INSTANTIATE_TEST_SUITE_P(Trees, LayerChecks, testing::ValuesIn(layerCases), test::rowName);

}  // namespace
