// The picture-folder checks on a made-up resources folder: complete, a picture missing, a picture too
// many, a picture that cannot be drawn, a link that loops, and the command-line verdict that follows
// from the lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "game/state/CountryTable.h"
#include "game/state/GameStatic.h"
#include "platform/resources.h"
#include "tests/FreshProcess.h"
#include "tests/TableNames.h"
#include "tests/platform/PngFiles.h"
#include "tests/platform/TempFolderTest.h"
#include "tools/editor/AssetChecks.h"
#include "tools/editor/EditorLog.h"
#include "tools/editor/RenameFile.h"

namespace {

namespace fs = std::filesystem;
using game::editor::RenameFile;
using Lines = std::vector<std::string>;

// A resources folder with every animal and road-map picture the game loads, each a whole one-pixel
// PNG: the checks decode every picture they count.
class AssetChecks : public engine::TempFolderTest, protected test::FreshProcess {
protected:
    // The base set-up goes first because the pictures are written under its folder. The log is
    // cleared last, so each test starts with no lines.
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        addPictures("Animal", game::GameStatic::LENGTH_ANIMAL);
        // country.folder already carries the path below the resources folder, such as
        // SpriteRoadMap/02_Italy, so it goes to addPictures unchanged.
        for (const game::Country& country : game::countryTable())
            addPictures(std::string(country.folder), country.count);
        useFolders(folder());
        game::editor::log::setStream(silent_);
        game::editor::log::clear();
    }

    void addPictures(const std::string& set, int count) {
        fs::create_directories(path(set));
        for (int i = 0; i < count; ++i)
            addFile(set + "/" + std::to_string(i) + ".png");
    }
    void addFile(const std::string& name) { test::writeBytes(path(name), test::onePixelPng()); }
    void removeFile(const std::string& name) { fs::remove(path(name)); }

    // Runs one check with the log emptied first, so the result holds that check's lines alone even
    // when a test calls it several times.
    static Lines logged(void (*check)()) {
        game::editor::log::clear();
        check();
        return game::editor::log::lines();
    }

    std::ostringstream silent_;
};

TEST_F(AssetChecks, CompleteFoldersPassWithTheTotalsOfPicturesChecked) {
    EXPECT_EQ(logged(RenameFile::testPriteMissing_Classic), (Lines{"Checked classic OK : 170"}));
    EXPECT_EQ(logged(RenameFile::testMissingRoadMap), (Lines{"Checked road map OK : 1786"}));
    std::ostringstream out;
    // checkAssets runs the animal check and then the road-map check, and writes the same lines to
    // the stream it is given.
    EXPECT_TRUE(game::editor::checkAssets(out));
    EXPECT_EQ(out.str(), "Checked classic OK : 170\nChecked road map OK : 1786\n");
}

TEST_F(AssetChecks, AMissingRoadMapPictureStopsTheWholeCheckAtItsNumber) {
    removeFile("SpriteRoadMap/02_Italy/5.png");
    // Had the check gone on to Germany, a "Not Ok at 0" line would follow. The single line also
    // shows that no total is written after a stop.
    removeFile("SpriteRoadMap/03_Germany/0.png");  // never reached
    EXPECT_EQ(logged(RenameFile::testMissingRoadMap), (Lines{"Not Ok at 5"}));
    std::ostringstream out;
    EXPECT_FALSE(game::editor::checkAssets(out));
}

TEST_F(AssetChecks, AnExtraPictureAddsTheCountrysErrorLineAndTheCheckGoesOn) {
    // A picture outside Japan's numbers is reported by the country's index, 0, and does not end
    // the loop. The gap in Peru does end it, so the total is absent.
    addFile("SpriteRoadMap/00_Japan/92.png");
    removeFile("SpriteRoadMap/01_Peru/3.png");  // Peru is checked after Japan's error
    EXPECT_EQ(logged(RenameFile::testMissingRoadMap), (Lines{"Error 0", "Not Ok at 3"}));
}

TEST_F(AssetChecks, CountryErrorLinesCarryTwoDigitsFromCountryOneOn) {
    // An extra file need not have a number for a name: cover.png counts as a fault just as 72.png
    // does.
    addFile("SpriteRoadMap/01_Peru/cover.png");
    addFile("SpriteRoadMap/09_Mexico/72.png");
    addFile("SpriteRoadMap/26_Ireland/49.png");
    EXPECT_EQ(logged(RenameFile::testMissingRoadMap),
              (Lines{"Error 01", "Error 09", "Error 26", "Checked road map OK : 1786"}));
    std::ostringstream out;
    // The OK total is still written after the error lines and leaves the extras out, so the
    // verdict has to come from the error lines and not from the presence of the total.
    EXPECT_FALSE(game::editor::checkAssets(out));
}

TEST_F(AssetChecks, TheAnimalCheckStopsAtAMissingPictureAndCountsExtraOnes) {
    addFile("Animal/spare.png");
    EXPECT_EQ(logged(RenameFile::testPriteMissing_Classic), (Lines{"Error 0", "Checked classic OK : 170"}));
    // spare.png is still there, so one file too many and one too few cancel out in the file count.
    // The gap is found all the same, and it ends the check before the extra file is reported.
    removeFile("Animal/17.png");
    EXPECT_EQ(logged(RenameFile::testPriteMissing_Classic), (Lines{"Not Ok at 17"}));
}

// `tilesafari --check-assets` on a resources folder: 0 when the checks write no fault, 1 otherwise.
TEST_F(AssetChecks, TheCommandLineExitsNonZeroOnAnyFaultLine) {
    app::Options options;
    options.checkAssets = true;
    options.resources = folder();
    // Keeps whatever the run stores inside the temporary folder.
    options.dataDir = path("data");
    EXPECT_EQ(app::run(options), 0);
    // The second run uses the same options, so the added file alone turns the status from 0 to 1.
    addFile("SpriteRoadMap/13_USA/72.png");
    EXPECT_EQ(app::run(options), 1);
}

// A picture that is there but cannot be drawn: the game would show a blank tile. Each is named with
// why, the check goes on, and the command line fails.
struct BadPicture {
    const char* what;
    std::string bytes;
    std::string why;  // what the line says after the file's name; the decoder's own words are not pinned
};

std::ostream& operator<<(std::ostream& out, const BadPicture& row) {
    return out << row.what;
}

class BadPictures : public AssetChecks, public testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictures, EachIsReportedWithAnErrorLineAndTheCommandLineFails) {
    test::writeBytes(path("Animal/7.png"), GetParam().bytes);
    test::writeBytes(path("SpriteRoadMap/05_Brazil/3.png"), GetParam().bytes);

    const Lines animals = logged(RenameFile::testPriteMissing_Classic);
    const Lines roadMap = logged(RenameFile::testMissingRoadMap);

    ASSERT_EQ(animals.size(), 2u);
    EXPECT_THAT(animals[0], testing::StartsWith("Error in Animal/7.png: " + GetParam().why));
    EXPECT_EQ(animals[1], "Checked classic OK : 170");
    ASSERT_EQ(roadMap.size(), 2u);
    EXPECT_THAT(roadMap[0], testing::StartsWith("Error in SpriteRoadMap/05_Brazil/3.png: " + GetParam().why));
    EXPECT_EQ(roadMap[1], "Checked road map OK : 1786");
    app::Options options;
    options.checkAssets = true;
    options.resources = folder();
    options.dataDir = path("data");
    EXPECT_EQ(app::run(options), 1);
}

INSTANTIATE_TEST_SUITE_P(
        Files, BadPictures,
        testing::Values(BadPicture{"Empty", "", "an empty file"},
                        BadPicture{"NotAPng", "png", "not a PNG file"},
                        BadPicture{"Truncated", test::onePixelPng().substr(0, 40), ""},
                        BadPicture{"Oversized", test::pngHeaderClaiming(8000, 8000),
                                   "8000x8000 pixels, more than the 4096x4096 a picture may have"}),
        test::rowName);

// A link that loops is left out of the count with a line of its own; the check stays whole.
TEST_F(AssetChecks, ALinkThatLoopsInAPictureFolderIsLeftOutAndTheCheckGoesOn) {
    fs::create_symlink(path("Animal/loop.png"), path("Animal/loop.png"));
    testing::internal::CaptureStderr();
    const Lines animals = logged(RenameFile::testPriteMissing_Classic);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(animals, (Lines{"Checked classic OK : 170"}));
    EXPECT_THAT(said, testing::HasSubstr("loop.png: left out, it cannot be read"));
}

}  // namespace
