// The resources folder as the game loads it: pictures whose header claims more pixels than the game
// draws are left out before anything decodes them, and a folder entry that cannot be looked at (a
// link that loops) is left out of the folder's listing; each with one line, never a crash.
#include "platform/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/pictures.h"
#include "tests/TableNames.h"
#include "tests/platform/PngFiles.h"
#include "tests/platform/TempFolderTest.h"

namespace {

using testing::HasSubstr;

class ResourcePictures : public engine::TempFolderTest {
protected:
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        std::filesystem::create_directories(path("Animal"));
        engine::setResourcesFolder(folder());
    }
    void TearDown() override {
        engine::setResourcesFolder(previous_);
        engine::TempFolderTest::TearDown();
    }

    std::string previous_ = engine::resourcesFolder();
};

struct ClaimedSize {
    const char* what;
    std::uint32_t width;
    std::uint32_t height;
    bool loads;
};

std::ostream& operator<<(std::ostream& out, const ClaimedSize& row) {
    return out << row.what;
}

class PictureSizes : public ResourcePictures, public testing::WithParamInterface<ClaimedSize> {};

// The files are headers alone: a picture the game keeps is still there as a handle, whose decoding
// the renderer then reports; one it refuses must never reach a decoder (100000 × 100000 would ask
// the sanitizer's allocator for 40 GB and stop the program).
TEST_P(PictureSizes, APictureLargerThanTheLimitIsAMissingOneWithOneLine) {
    const ClaimedSize& row = GetParam();
    test::writeBytes(path("Animal/7.png"), test::pngHeaderClaiming(row.width, row.height));

    testing::internal::CaptureStderr();
    const engine::Sprite sprite = engine::loadSprite("Animal/7");
    const engine::Sprite again = engine::loadSprite("Animal/7");
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(sprite != nullptr, row.loads);
    EXPECT_EQ(again, sprite);
    const std::string size = std::to_string(row.width) + "x" + std::to_string(row.height);
    EXPECT_EQ(said, row.loads ? ""
                              : path("Animal/7.png") + ": left out, " + size +
                                        " pixels, more than the 4096x4096 a picture may have\n");
    if (!row.loads) {
        EXPECT_EQ(engine::pictureFault(path("Animal/7.png")),
                  size + " pixels, more than the 4096x4096 a picture may have");
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, PictureSizes,
                         testing::Values(ClaimedSize{"AtTheLimit", 4096, 4096, true},
                                         ClaimedSize{"OnePixelWiderThanTheLimit", 4097, 1, false},
                                         ClaimedSize{"TallerThanTheLimit", 1, 4097, false},
                                         ClaimedSize{"EightThousandSquare", 8000, 8000, false},
                                         ClaimedSize{"HundredThousandSquare", 100000, 100000, false},
                                         ClaimedSize{"LargestTheHeaderCanSay", 0xFFFFFFFF, 0xFFFFFFFF,
                                                     false}),
                         test::rowName);

TEST_F(ResourcePictures, ALinkThatLoopsIsLeftOutOfItsFolderWithOneLine) {
    for (const char* name : {"0.png", "1.png"})
        test::writeBytes(path(std::string("Animal/") + name), test::onePixelPng());
    std::filesystem::create_symlink(path("Animal/loop.png"), path("Animal/loop.png"));

    testing::internal::CaptureStderr();
    const std::vector<engine::Sprite> sprites = engine::loadAllSprites("Animal");
    const int counted = engine::countPictureFiles("Animal");
    const std::string said = testing::internal::GetCapturedStderr();

    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->path, "Animal/0");
    EXPECT_EQ(sprites[1]->path, "Animal/1");
    EXPECT_EQ(counted, 2);
    EXPECT_THAT(said, HasSubstr(path("Animal/loop.png") + ": left out, it cannot be read ("));
    EXPECT_EQ(engine::loadSprite("Animal/loop"), nullptr);
}

}  // namespace
