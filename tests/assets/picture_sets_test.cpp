// The pictures the resource pipeline writes: every numbered set complete, named 0 … count − 1 with
// nothing extra, every picture decodable, the pictures of one set all different, and every named
// picture the scenes use present.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/ResourceRoot.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Checks the picture files under kResourceRoot against fixed lists of names, counts and sizes. A
// numbered set goes through checkNumberedSet, which compares the folder's names with the expected
// ones, decodes each picture and returns the pixels, and expectAllDifferent then compares those
// pair by pair. A picture's place in the returned list is its number, and later checks rely on
// that. Checks on numbered sets do not stop at the first failure, so one run can report several
// problems, while the test of named pictures stops at the first one that does not load.
struct NumberedSet {
    std::string folder;
    int count;
    std::set<std::string> alsoThere = {};  // files beside the pictures, e.g. the animals' names
};

// The road-map sets as the game's country table names and counts them.
const std::vector<NumberedSet> kCountrySets = {
        {"SpriteRoadMap/00_Japan", 92},         {"SpriteRoadMap/01_Peru", 50},
        {"SpriteRoadMap/02_Italy", 51},         {"SpriteRoadMap/03_Germany", 47},
        {"SpriteRoadMap/04_SouthKorea", 62},    {"SpriteRoadMap/05_Brazil", 94},
        {"SpriteRoadMap/06_UnitedKingdom", 90}, {"SpriteRoadMap/07_Canada", 49},
        {"SpriteRoadMap/08_Thailand", 56},      {"SpriteRoadMap/09_Mexico", 72},
        {"SpriteRoadMap/10_Spain", 73},         {"SpriteRoadMap/11_Australia", 48},
        {"SpriteRoadMap/12_Portugal", 49},      {"SpriteRoadMap/13_USA", 72},
        {"SpriteRoadMap/14_SouthAfrica", 50},   {"SpriteRoadMap/15_Belgium", 48},
        {"SpriteRoadMap/16_Russia", 53},        {"SpriteRoadMap/17_Morocco", 53},
        {"SpriteRoadMap/18_Netherlands", 48},   {"SpriteRoadMap/19_Jamaica", 47},
        {"SpriteRoadMap/20_France", 95},        {"SpriteRoadMap/21_VietNam", 104},
        {"SpriteRoadMap/22_Argentina", 77},     {"SpriteRoadMap/23_Indonesia", 45},
        {"SpriteRoadMap/24_Colombia", 96},      {"SpriteRoadMap/25_India", 116},
        {"SpriteRoadMap/26_Ireland", 49},
};

// Ties SDL's release call to unique_ptr, so a surface is freed on every way out of a function,
// failed checks included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture decoded to 32-bit RGBA, so two pictures compare pixel by pixel whatever their PNG encoding.
Surface decode(const fs::path& file) {
    Surface loaded(IMG_Load(file.c_str()));
    if (!loaded)
        return nullptr;
    // The conversion makes a new surface, and the loaded one is freed on return. If the conversion
    // fails the result is empty as well, so callers have a single null check for both failures.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Expects a surface with 4 bytes a pixel, such as decode returns.
std::vector<std::uint8_t> pixels(const SDL_Surface& surface) {
    std::vector<std::uint8_t> bytes;
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels);
    // Steps by pitch but copies only the width: SDL may pad a row, and padding bytes would make
    // equal pictures compare as different. A picture 160 wide gives 640 bytes a row.
    for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
        bytes.insert(bytes.end(), row, row + surface.w * 4);
    }
    return bytes;
}

std::set<std::string> pngStems(const fs::path& folder) {
    std::set<std::string> stems;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Only .png is stripped. A stray "3.jpg" keeps its full name and so shows up as extra, and
        // a subfolder such as 00_Japan comes back under its own name, which lets the same function
        // list the country folders.
        stems.insert(entry.path().extension() == ".png" ? entry.path().stem().string()
                                                        : entry.path().filename().string());
    }
    return stems;
}

// The names have no leading zeros: 3 gives "0", "1" and "2", so a file called 03.png would count
// as extra. A count of 0 gives an empty set.
std::set<std::string> numbersBelow(int count) {
    std::set<std::string> names;
    for (int n = 0; n < count; ++n)
        names.insert(std::to_string(n));
    return names;
}

// The set is sorted as text, so "10" is listed before "2".
std::string listOf(const std::set<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// Names in `expected` the folder lacks, and names the folder holds beyond them.
void expectExactly(const std::set<std::string>& found, const std::set<std::string>& expected,
                   const std::string& folder) {
    std::set<std::string> missing, extra;
    for (const auto& name : expected) {
        if (!found.contains(name))
            missing.insert(name);
    }
    for (const auto& name : found) {
        if (!expected.contains(name))
            extra.insert(name);
    }
    EXPECT_TRUE(missing.empty() && extra.empty())
            << folder << ": missing " << listOf(missing) << "; extra " << listOf(extra);
}

// Checks a set's names, sizes and decoding, and returns its pictures' pixels in number order
// (empty for a picture that is missing or broken).
std::vector<std::vector<std::uint8_t>> checkNumberedSet(const NumberedSet& set, int width, int height) {
    const fs::path folder = kResourceRoot / set.folder;
    std::vector<std::vector<std::uint8_t>> pictures;
    // pngStems would throw on a missing folder, so that case is reported and left here with an
    // empty list.
    if (!fs::is_directory(folder)) {
        ADD_FAILURE() << folder << " is missing; run tools/assets/build build/resources";
        return pictures;
    }
    std::set<std::string> expected = numbersBelow(set.count);
    // These names keep their extension, as pngStems leaves it on anything but a .png.
    expected.insert(set.alsoThere.begin(), set.alsoThere.end());
    expectExactly(pngStems(folder), expected, set.folder);
    // Runs over the expected numbers and not over the files found, adding exactly one entry for
    // each number.
    for (int n = 0; n < set.count; ++n) {
        const fs::path file = folder / (std::to_string(n) + ".png");
        Surface picture = decode(file);
        if (!picture) {
            // The empty entry keeps the later pictures at their own numbers; without it
            // expectAllDifferent would name the wrong files.
            pictures.emplace_back();
            // A missing file was already reported by expectExactly, so only one that exists but
            // cannot be decoded adds a failure here.
            if (fs::exists(file))
                ADD_FAILURE() << file << " does not decode: " << IMG_GetError();
            continue;
        }
        // A wrong size is reported, but the picture still joins the comparison.
        EXPECT_EQ(picture->w, width) << file;
        EXPECT_EQ(picture->h, height) << file;
        pictures.push_back(pixels(*picture));
    }
    return pictures;
}

void expectAllDifferent(const std::vector<std::vector<std::uint8_t>>& pictures, const std::string& folder) {
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        // Starting at a + 1 compares each pair once and no picture with itself: 170 pictures make
        // 14365 pairs.
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            // Missing or broken pictures are all empty and would otherwise count as equal to each
            // other. Testing one side is enough, since an empty list never equals a filled one.
            EXPECT_FALSE(!pictures[a].empty() && pictures[a] == pictures[b])
                    << folder << ": " << a << ".png and " << b << ".png are the same picture";
        }
    }
}

TEST(PictureSets, TheAnimalSetHoldsOneHundredSeventyPicturesThatAreAllDifferent) {
    const auto pictures = checkNumberedSet({"Animal", 170, {"names.txt"}}, 160, 160);
    expectAllDifferent(pictures, "Animal");
}

TEST(PictureSets, EveryCountrySetHoldsExactlyItsCountOfDifferentPictures) {
    int total = 0;
    for (const auto& set : kCountrySets) {
        SCOPED_TRACE(set.folder);
        const auto pictures = checkNumberedSet(set, 160, 160);
        expectAllDifferent(pictures, set.folder);
        total += static_cast<int>(pictures.size());
    }
    // The sum of the counts in kCountrySets, so a changed count there needs a change here too.
    // Placeholders are included in the total, so one missing picture does not alter it, but a
    // missing folder does.
    EXPECT_EQ(total, 1786);
    std::set<std::string> expectedFolders;
    for (const auto& set : kCountrySets)
        expectedFolders.insert(fs::path(set.folder).filename().string());
    // Compares the folders themselves with the table, so a country folder without a row is
    // reported as extra.
    expectExactly(pngStems(kResourceRoot / "SpriteRoadMap"), expectedFolders, "SpriteRoadMap");
}

// The plates and scene backgrounds are drawn from at random, so any number from four up will do,
// as long as they are numbered without gaps.
TEST(PictureSets, TilePlatesAndSceneBackgroundsComeInAtLeastFourNumberedFromZero) {
    struct Case {
        std::string folder;
        int width, height;
    };
    for (const Case& c : {Case{"BackgroundUnit", 176, 192}, Case{"Background", 1080, 1920}}) {
        SCOPED_TRACE(c.folder);
        // The count comes from the folder itself, and a gap still shows: files 0, 1, 2 and 4 give
        // a count of 4, so 3 is reported missing and 4 extra.
        const int count = static_cast<int>(pngStems(kResourceRoot / c.folder).size());
        EXPECT_GE(count, 4);
        expectAllDifferent(checkNumberedSet({c.folder, count}, c.width, c.height), c.folder);
    }
}

TEST(PictureSets, EveryNamedPictureTheScenesUseIsPresentAndDecodes) {
    const std::vector<std::string> named = {
            "UI/panel",
            "UI/panelHeader",
            "UI/buttonGreen",
            "UI/buttonBlue",
            "UI/buttonOrange",
            "UI/buttonRed",
            "UI/buttonPurple",
            "UI/buttonYellow",
            "UI/buttonRoundGreen",
            "UI/buttonRoundBlue",
            "UI/buttonRoundOrange",
            "UI/buttonRoundRed",
            "UI/buttonRoundPurple",
            "UI/buttonRoundYellow",
            "UI/iconPause",
            "UI/iconPlay",
            "UI/iconHome",
            "UI/iconRetry",
            "UI/iconNext",
            "UI/iconSoundOn",
            "UI/iconSoundOff",
            "UI/iconMusicOn",
            "UI/iconMusicOff",
            "UI/iconRate",
            "UI/iconShare",
            "UI/iconAutoMatch",
            "UI/iconShuffle",
            "UI/iconClose",
            "UI/iconUndo",
            "UI/iconRedo",
            "UI/iconSameDeal",
            "UI/iconHint",
            "UI/iconStar",
            "UI/iconCoin",
            "UI/tray",
            "UI/traySlot",
            "UI/zumblaBarFrame",
            "UI/zumblaBarFill",
            "UI/counterBadge",
            "Win/star",
            "Win/spark",
            "Win/fireworkYellow",
            "Win/fireworkPink",
            "Win/fireworkBlue",
            "Win/confettiRed",
            "Win/confettiYellow",
            "Win/confettiGreen",
            "Win/confettiBlue",
            "Win/confettiPurple",
            "Win/confettiPink",
            "Win/confettiDotRed",
            "Win/confettiDotYellow",
            "Win/confettiDotGreen",
            "Win/confettiDotBlue",
            "Win/confettiDotPurple",
            "Win/confettiDotPink",
            "Win/ribbonRed",
            "Win/ribbonYellow",
            "Win/ribbonGreen",
            "Win/ribbonBlue",
            "Win/ribbonPurple",
            "Win/ribbonPink",
            "Home/logo",
            "Home/cloud",
            "Home/leaf",
            "Home/leafDark",
            "Tutorial/hand",
            "Tutorial/highlight",
    };
    for (const auto& name : named) {
        const fs::path file = kResourceRoot / (name + ".png");
        // Loaded without decode on purpose of the alpha check below: decode converts to RGBA32,
        // which has an alpha channel whatever the file held.
        Surface picture(IMG_Load(file.c_str()));
        // Stops the test at the first picture that fails to load, as the next line reads its
        // format.
        ASSERT_TRUE(picture) << file << " is missing or does not decode";
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(picture->format->format)) << file << " has no alpha";
    }
}

}  // namespace
}  // namespace assets
