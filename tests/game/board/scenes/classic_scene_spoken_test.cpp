// What the board says to a player who cannot see it, in the order play makes it happen: the level
// opened, each tile taken with the tray after it, three matched, the win, the loss, a step taken
// back. The animals are named by a names file of the test's own, so every sentence is known.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/speech.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::TypeGame;
using test::Layers;

class ClassicSpoken : public test::ClassicScene {
protected:
    void SetUp() override {
        ClassicScene::SetUp();
        nameTheAnimals([](int animal) { return "beast " + std::to_string(animal); });
    }

    // The animal pictures of the packaged resources, each named as `name` names its number.
    void nameTheAnimals(const std::function<std::string(int)>& name) const {
        const std::string animals = resources() + "/Animal";
        std::filesystem::remove_all(animals);  // the packaged folder's link, or names written before
        std::filesystem::create_directories(animals);
        std::ofstream names(animals + "/names.txt");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TS_RESOURCES_DIR) + "/Animal")) {
            if (entry.path().extension() == ".png")
                std::filesystem::create_symlink(entry.path(),
                                                animals + "/" + entry.path().filename().string());
        }
        for (int animal = 0; animal < game::GameStatic::LENGTH_ANIMAL; ++animal)
            names << name(animal) << "\n";
    }
    // The name of the picture that shows animal value v on this board.
    std::string animal(std::int32_t value) const {
        const std::string& path = manager().arrSriteNeed[static_cast<std::size_t>(value - 1)]->path;
        return "beast " + path.substr(path.rfind('/') + 1);
    }
    std::string lastSaid() {
        const std::vector<std::string> said = engine::speech::takeSaid();
        return said.empty() ? "<nothing>" : said.back();
    }
};

TEST_F(ClassicSpoken, ALevelWonIsToldTileByTileToItsEnd) {
    writeClassic(1, Layers{{39, 40, 41}});
    enter(TypeGame::Classic, 1);
    runFrames(1);  // the scene's first frame
    EXPECT_EQ(engine::speech::takeSaid(), std::vector<std::string>{"Classic, level 1"});
    runFor(1);
    const std::string a = animal(boardTiles().front().value);
    tap("0_4_3");
    EXPECT_EQ(lastSaid(), a + " taken. Tray: " + a + ".");
    tap("0_4_4");
    EXPECT_EQ(lastSaid(), a + " taken. Tray: " + a + ", " + a + ".");
    tap("0_4_5");
    EXPECT_EQ(lastSaid(), a + " taken. Three matched: " + a + ". Tray empty. Level complete!");
    runFor(2);
    EXPECT_TRUE(engine::speech::takeSaid().empty()) << "the win card says nothing more by itself";
}

TEST_F(ClassicSpoken, ALossIsToldWhenTheTrayFillsAndAStepTakenBackToo) {
    writeClassic(1, Layers{test::firstCells(36)});
    play(TypeGame::Classic, 1);
    fillTheTray(6);
    engine::speech::takeSaid();
    fillTheTray();
    std::string tray;
    for (std::int32_t value : game::MatrixStatic::queue7Value)
        tray += (tray.empty() ? "" : ", ") + animal(value);
    const std::string said = lastSaid();
    EXPECT_NE(said.find(" taken. Tray: " + tray + ". The tray is full. Level failed."), std::string::npos)
            << said;
    runFor(3);
    tap("clickButtonUndoLoss");
    EXPECT_EQ(lastSaid().rfind("Taken back. Tray: ", 0), 0u);
}

struct OpenedCase {
    TypeGame mode;
    std::int32_t level;
    const char* said;
};

std::ostream& operator<<(std::ostream& out, const OpenedCase& c) {
    return out << c.said;
}

class ClassicSpokenModes : public ClassicSpoken, public testing::WithParamInterface<OpenedCase> {};

TEST_P(ClassicSpokenModes, TheLevelOpenedIsSaidWithItsModesTitle) {
    std::filesystem::remove(resources() + "/LevelUnlimited");
    std::filesystem::create_directory_symlink(std::string(TS_RESOURCES_DIR) + "/LevelUnlimited",
                                              resources() + "/LevelUnlimited");
    writeClassic(1, Layers{test::firstCells(36)});
    writeClassic(3, Layers{test::firstCells(36)});
    engine::speech::takeSaid();
    enter(GetParam().mode, GetParam().level);
    runFrames(1);
    EXPECT_EQ(engine::speech::takeSaid(), std::vector<std::string>{GetParam().said});
}

INSTANTIATE_TEST_SUITE_P(Modes, ClassicSpokenModes,
                         testing::Values(OpenedCase{TypeGame::Classic, 3, "Classic, level 3"},
                                         OpenedCase{TypeGame::Travel, 1, "Travel, level 1"},
                                         OpenedCase{TypeGame::Unlimited, 2, "Hard, level 2"}),
                         test::rowName);

// A level won, said in the language of the device, the animals' names too: every animal is a lion, so
// each sentence is known.
struct LanguageCase {
    const char* code;
    const char* opened;
    const char* focused;  // a tile
    const char* taken;    // the first tile
    const char* won;      // the third
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c) {
    return out << c.code;
}

class ClassicSpokenLanguages : public ClassicSpoken, public testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        engine::device::setLanguageOverride(GetParam().code);
        ClassicSpoken::SetUp();
        nameTheAnimals([](int) { return "lion"; });
    }
    void TearDown() override {
        ClassicSpoken::TearDown();
        engine::device::setLanguageOverride(std::nullopt);
    }
};

TEST_P(ClassicSpokenLanguages, ALevelWonAndAFocusedTileAreToldInTheLanguageOfTheDevice) {
    writeClassic(1, Layers{{39, 40, 41}});
    enter(TypeGame::Classic, 1);
    runFrames(1);
    EXPECT_EQ(engine::speech::takeSaid(), std::vector<std::string>{GetParam().opened});
    runFor(1);
    steps("key Right\n");
    EXPECT_EQ(engine::speech::takeSaid(), std::vector<std::string>{GetParam().focused});
    tap("0_4_3");
    EXPECT_EQ(lastSaid(), GetParam().taken);
    tap("0_4_4");
    tap("0_4_5");
    EXPECT_EQ(lastSaid(), GetParam().won);
}

INSTANTIATE_TEST_SUITE_P(
        Languages, ClassicSpokenLanguages,
        testing::Values(
                LanguageCase{
                        "ja", "クラシック、レベル1", "ライオン", "ライオンを取りました。 トレイ：ライオン。",
                        "ライオンを取りました。 3つ揃いました：ライオン。 トレイは空です。 レベルクリア！"},
                LanguageCase{"de", "Klassisch, Stufe 1", "Löwe", "Genommen: Löwe. Leiste: Löwe.",
                             "Genommen: Löwe. Drei gleiche: Löwe. Leiste leer. Stufe geschafft!"},
                LanguageCase{"vi", "Cổ điển, màn 1", "sư tử", "Đã lấy sư tử. Khay: sư tử.",
                             "Đã lấy sư tử. Ghép ba: sư tử. Khay trống. Hoàn thành màn chơi!"}),
        test::rowName);

}  // namespace
