// Frames as large as a window may be: a picture drawn larger than the sized copies may keep (a
// portrait 8K screen's background) is drawn all the same, straight from the picture.
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/sdl/SizedPictureCache.h"
#include "tests/platform/HeadlessShotTest.h"

namespace {

constexpr int portrait8kWidth = 4320;
constexpr int portrait8kHeight = 7680;

class LargeFrame : public engine::HeadlessShotTest {
protected:
    void SetUp() override {
        engine::TempFolderTest::SetUp();
        engine::setResourcesFolder(folder());
        startEngine(portrait8kWidth, portrait8kHeight);
        // 7680 pixels show 19.2 units: 400 pixels to the unit.
        engine::createObject("camera").add<engine::Camera>().orthographicSize = 9.6f;
    }
};

TEST_F(LargeFrame, ABackgroundTooLargeForTheSizedCopiesStillCoversAPortrait8kScreen) {
    engine::Image& background = engine::createObject("background").add<engine::Image>();
    background.sprite = whiteSprite();
    background.size = {10.8f, 19.2f};
    background.color = {0, 0, 1, 1};
    const std::size_t copyBytes = std::size_t{portrait8kWidth} * portrait8kHeight * 4;
    ASSERT_GT(copyBytes, engine::sdl::SizedPictureCache::defaultByteLimit) << "the copy would pass the bound";

    const engine::Surface shot = shoot();

    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{portrait8kWidth / 2, portrait8kHeight / 2},
                               std::pair{portrait8kWidth - 10, portrait8kHeight - 10}}) {
        const engine::Pixel seen = engine::pixelAt(shot, x, y);
        EXPECT_TRUE(seen.r == 0 && seen.g == 0 && seen.b > 240) << "blue at " << x << ", " << y;
    }
}

}  // namespace
