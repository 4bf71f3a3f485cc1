// Headless frames drawn by the software renderer: size, placement, tint, what stays hidden, what shows
// through a stretched soft edge, a label that shrinks to its box, the toast, the bars around a
// letterboxed view and frames after the screen size changed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/resources.h"
#include "platform/toast.h"
#include "tests/TableNames.h"
#include "tests/platform/HeadlessShotTest.h"

namespace {

using engine::Surface;

// Builds small scenes, renders each through the headless backend and checks chosen pixels of the
// screenshot. The fixture makes a resources folder with a default font, starts the engine and adds
// a camera that fixes the scale at 20 pixels to the unit, with the world's origin at pixel (108,
// 192). World y grows upwards and picture rows grow downwards, so a higher object has a smaller y
// in the shot. Most checks pair a pixel that must be drawn with a nearby one that must not, so
// both a missing and an oversized picture fail.
constexpr int screenWidth = 216;
constexpr int screenHeight = 384;
// Making a symlink succeeds even if its target is missing, so a machine without this font gets
// past that step and fails later.
const char* const systemFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

using engine::Pixel;
using engine::pixelAt;

// Leaves some room for rounding in tinting and blending, while isBlack wants exact zeros, so even
// a faint trace of a picture counts as drawn.
bool isRed(Pixel p) {
    return p.r > 240 && p.g < 16 && p.b < 16;
}
bool isBlack(Pixel p) {
    return p.r == 0 && p.g == 0 && p.b == 0;
}

class HeadlessFrameTest : public engine::HeadlessShotTest {
protected:
    // A resources folder whose default font is the system's, for the toast and for labels without a font.
    void SetUp() override {
        // Creates the temporary folder, which every path() below depends on.
        engine::TempFolderTest::SetUp();
        std::filesystem::create_directories(path("resources/Fonts"));
        std::filesystem::create_symlink(systemFont, path("resources/Fonts/NotoSans.ttf"));
        engine::setResourcesFolder(path("resources"));
        startEngine(screenWidth, screenHeight);
        // 384 pixels show 19.2 units: 20 pixels to the unit.
        engine::createObject("camera").add<engine::Camera>().orthographicSize = 9.6f;
    }

    // A 2 × 2 unit image in the middle of the screen, white tinted red.
    engine::Image& redImage(engine::Object* parent = nullptr) {
        // With no parent given the image stands on its own; the hiding tests pass one so that they
        // can switch it off or fade it.
        engine::Image& image = engine::createObject("red", parent).add<engine::Image>();
        image.sprite = whiteSprite();
        image.size = {2, 2};
        image.color = {1, 0, 0, 1};
        return image;
    }
};

TEST_F(HeadlessFrameTest, AScreenshotHasTheScreenSizeAndShowsTheImageInTheMiddleAndTheLabelAboveIt) {
    redImage();
    engine::Object& label = engine::createObject("label");
    label.setLocalPosition({0, 5, 0});
    engine::Text& text = label.add<engine::Text>();
    text.text = "Tile Safari";
    text.size = 1;
    text.color = engine::Color::white();
    text.font = std::make_shared<engine::FontAsset>(
            engine::FontAsset{"Fonts/Gone", path("gone.ttf")});  // falls back

    Surface shot = shoot();

    ASSERT_EQ(shot->w, screenWidth);
    ASSERT_EQ(shot->h, screenHeight);
    // The image covers 40 pixels around (108, 192), so columns 88 to 127: 90 lies inside it and 86
    // just outside.
    EXPECT_TRUE(isRed(pixelAt(shot, screenWidth / 2, screenHeight / 2)));
    EXPECT_TRUE(isRed(pixelAt(shot, screenWidth / 2 - 18, screenHeight / 2 + 18))) << "2 units are 40 pixels";
    EXPECT_TRUE(isBlack(pixelAt(shot, screenWidth / 2 - 22, screenHeight / 2)));
    int litInLabel = 0;
    // 192 is the middle row and 100 is 5 units of 20 pixels, so rows 82 to 101 are searched, well
    // above the red image, which starts at row 172.
    for (int y = 192 - 100 - 10; y < 192 - 100 + 10; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (pixelAt(shot, x, y).g > 128)
                ++litInLabel;
    EXPECT_GT(litInLabel, 40) << "white letters around 5 units above the middle";
}

// Where the white letters of the one label on the screen are lit.
struct LitArea {
    // The edges start inside out, so the first lit pixel sets all four and a dark shot keeps right
    // below left, which width() and height() report as 0.
    int left = screenWidth;
    int right = -1;
    int top = screenHeight;
    int bottom = -1;
    // Both edges are lit columns, hence the 1: from 58 to 157 is 100 columns.
    int width() const { return right < left ? 0 : right - left + 1; }
    int height() const { return bottom < top ? 0 : bottom - top + 1; }
};

LitArea litArea(const Surface& shot) {
    LitArea lit;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (pixelAt(shot, x, y).g > 128) {
                lit.left = std::min(lit.left, x);
                lit.right = std::max(lit.right, x);
                lit.top = std::min(lit.top, y);
                lit.bottom = std::max(lit.bottom, y);
            }
    return lit;
}

struct ShrinkCase {
    const char* name;
    const char* text;
    // 0 sets no limit on the width, as in the row LongUnbounded.
    float box;  // units; 20 pixels each
    bool shrinkToFit;
    int fewestColumns, mostColumns;
    bool oneLine;
};
// GoogleTest prints a failing row with this; it has to be in the same namespace as ShrinkCase to
// be found.
std::ostream& operator<<(std::ostream& out, const ShrinkCase& row) {
    return out << row.name;
}

class ShrinkToFit : public HeadlessFrameTest, public testing::WithParamInterface<ShrinkCase> {};

// "Continue the game" is about 8.5 units wide at letters 1 unit high.
TEST_P(ShrinkToFit, ALongLineShrinksIntoItsBoxOnOneLineAndAShortOneKeepsItsLetters) {
    engine::Text& text = engine::createObject("label").add<engine::Text>();
    text.text = GetParam().text;
    text.size = 1;
    text.color = engine::Color::white();
    text.box = {GetParam().box, 0};
    text.shrinkToFit = GetParam().shrinkToFit;

    const LitArea lit = litArea(shoot());

    EXPECT_GE(lit.width(), GetParam().fewestColumns);
    EXPECT_LE(lit.width(), GetParam().mostColumns);
    // Works both ways: a single line must stay under 25 rows and a wrapped text must reach at
    // least that.
    EXPECT_EQ(lit.height() < 25, GetParam().oneLine) << lit.height() << " rows; a line of letters 1 unit high takes 20";
}

// At full size the long line takes about 8.5 × 20 = 170 columns, within 150 to 190. A box of 5
// units is 100 columns, so shrinking must bring it to between 85 and 100: fitting, but not
// needlessly small. "Play" may take 50 at most, which fails if a short line is enlarged to fill
// the box.
INSTANTIATE_TEST_SUITE_P(
        Labels, ShrinkToFit,
        testing::Values(ShrinkCase{"LongShrunk", "Continue the game", 5, true, 85, 100, true},
                        ShrinkCase{"LongWrapped", "Continue the game", 5, false, 60, 100, false},
                        ShrinkCase{"LongUnbounded", "Continue the game", 0, false, 150, 190, true},
                        ShrinkCase{"ShortKept", "Play", 5, true, 30, 50, true}),
        test::rowName);

TEST_F(HeadlessFrameTest, AHalfFilledImageShowsOnlyItsLeftHalf) {
    redImage().fillAmount = 0.5f;
    Surface shot = shoot();
    EXPECT_TRUE(isRed(pixelAt(shot, screenWidth / 2 - 10, screenHeight / 2)));
    // Column 118 belongs to the image when it is full, so black here is due to the fill alone.
    EXPECT_TRUE(isBlack(pixelAt(shot, screenWidth / 2 + 10, screenHeight / 2)));
}

TEST_F(HeadlessFrameTest, APositiveRotationTurnsAPictureCounterClockwise) {
    engine::Image& bar = redImage();
    bar.size = {8, 1};
    bar.object().setLocalRotation(45);
    Surface shot = shoot();
    // The bar is 160 × 20 pixels. A point 40 right and 40 up is about 57 pixels along its axis,
    // within the half length of 80; its mirror below is as far off the axis, beyond the half
    // thickness of 10. A clockwise turn would swap the two results.
    EXPECT_TRUE(isRed(pixelAt(shot, screenWidth / 2 + 40, screenHeight / 2 - 40))) << "upper right";
    EXPECT_TRUE(isBlack(pixelAt(shot, screenWidth / 2 + 40, screenHeight / 2 + 40))) << "lower right";
}

// A 4 × 4 picture, its 2 × 2 middle opaque red, stretched to 160 × 160 pixels over a green screen:
// stretching blends its edge over some 20 pixels on either side of where the middle lands (68 to
// 148), and there both must show, the green behind it and the red.
TEST_F(HeadlessFrameTest, TheSoftEdgeOfAStretchedPictureShowsWhatLiesBehindIt) {
    engine::Image& behind = redImage();
    behind.size = {100, 100};
    behind.color = {0, 1, 0, 1};
    std::string file = path("softEdged.png");
    Surface soft(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    // The clear border is red as well, so stretching blends only the opacity and no other colour
    // creeps into the edge. SDL_FillRect stores the alpha as given, without blending.
    SDL_FillRect(soft.get(), nullptr, SDL_MapRGBA(soft->format, 255, 0, 0, 0));
    SDL_Rect middle{1, 1, 2, 2};
    SDL_FillRect(soft.get(), &middle, SDL_MapRGBA(soft->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(soft.get(), file.c_str()), 0) << IMG_GetError();
    engine::Image& front = engine::createObject("front").add<engine::Image>();
    front.sprite = std::make_shared<engine::SpriteAsset>(engine::SpriteAsset{"softEdged", file});
    front.size = {8, 8};

    Surface shot = shoot();

    // Two columns 8 pixels to either side of each edge, 68 and 148. With linear blending, red is
    // about 80 of 255 at x 60 and green about 73 at x 76; a hard edge would leave one of them at
    // 0.
    for (int x : {60, 76, 140, 156}) {
        const Pixel edge = pixelAt(shot, x, screenHeight / 2);
        EXPECT_GT(edge.r, 40) << "the red spread to x " << x;
        EXPECT_GT(edge.g, 40) << "the green behind at x " << x;
    }
    EXPECT_TRUE(isRed(pixelAt(shot, screenWidth / 2, screenHeight / 2)));
}

TEST_F(HeadlessFrameTest, AToastShowsAsADarkPillNearTheBottom) {
    engine::toast::show("Link copied to clipboard", 2);
    Surface shot = shoot();
    // Runs out the toast's 2 seconds so that it does not linger into another test; the shot is
    // already taken.
    engine::toast::advance(2);
    Pixel pill = pixelAt(shot, screenWidth / 2 - 60, static_cast<int>(screenHeight * 0.85f));
    // Nothing else is drawn in this scene, so whatever is not black here belongs to the toast.
    EXPECT_FALSE(isBlack(pill));
    EXPECT_LT(pill.r, 64) << "dark, not white";
}

struct HiddenCase {
    const char* name;
    std::function<void(engine::Image&)> hide;
};

std::ostream& operator<<(std::ostream& out, const HiddenCase& c) {
    return out << c.name;
}

class HiddenImageTest : public HeadlessFrameTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenImageTest, LeavesTheMiddleOfTheScreenBlack) {
    // The panel gives the image a parent, which two of the rows reach through object().parent().
    // Left alone, the image would make this pixel red, as the first test shows, so black is the
    // work of hide.
    GetParam().hide(redImage(&engine::createObject("panel")));
    EXPECT_TRUE(isBlack(pixelAt(shoot(), screenWidth / 2, screenHeight / 2)));
}

INSTANTIATE_TEST_SUITE_P(
        Backend, HiddenImageTest,
        ::testing::Values(HiddenCase{"HiddenObject",
                                     [](engine::Image& image) { image.object().setActive(false); }},
                          HiddenCase{"HiddenParent",
                                     [](engine::Image& image) { image.object().parent()->setActive(false); }},
                          HiddenCase{"FaderAtAlphaZero",
                                     [](engine::Image& image) {
                                         // The fader is on the panel and not on the image, so its
                                         // alpha has to reach the objects below it.
                                         image.object().parent()->add<engine::CanvasGroup>().alpha = 0;
                                     }},
                          HiddenCase{"ZeroFill", [](engine::Image& image) { image.fillAmount = 0; }},
                          HiddenCase{"MissingPicture",
                                     [](engine::Image& image) {
                                         // A picture that cannot be loaded must leave no white or
                                         // red box in its place, and the frame must still finish.
                                         image.sprite = std::make_shared<engine::SpriteAsset>(
                                                 engine::SpriteAsset{"gone", "/nonexistent/gone.png"});
                                     }}),
        test::rowName);

}  // namespace

namespace {

bool isBlue(Pixel p) {
    return p.r < 16 && p.g < 16 && p.b > 240;
}

// A camera laid out for 3:4 on this 9:16 screen shows a 216 × 288 view with 48-pixel bars above and
// below it, in its background colour, and nothing it draws reaches into them.
TEST_F(HeadlessFrameTest, ALetterboxedViewDrawsNothingInTheBarsAroundIt) {
    engine::Camera& camera = *engine::Camera::main();
    // The screen's aspect is 216 / 384 = 0.5625, below 0.75, so the view's height is cut to 216 /
    // 0.75 = 288 and the 96 rows left over are split into two bars.
    camera.minAspect = 0.75f;
    camera.backgroundColor = {0, 0, 1, 1};
    // 100 units are 2000 pixels at the usual scale, far past the screen, so only clipping to the
    // view can keep red out of the bars.
    redImage().size = {100, 100};
    Surface shot = shoot();
    // Checks the rows on both sides of each border: 47 and 48 at the top, 335 and 336 at the
    // bottom, so a view off by a single row fails.
    EXPECT_TRUE(isBlue(pixelAt(shot, screenWidth / 2, 47)));
    EXPECT_TRUE(isRed(pixelAt(shot, screenWidth / 2, 48)));
    EXPECT_TRUE(isRed(pixelAt(shot, screenWidth / 2, screenHeight - 49)));
    EXPECT_TRUE(isBlue(pixelAt(shot, screenWidth / 2, screenHeight - 48)));
}

TEST_F(HeadlessFrameTest, AfterTheScreenSizeChangesFramesHaveTheNewSize) {
    redImage();
    // The camera is left as it was, so the next frame must work out both the middle, now (120,
    // 100), and the scale from the new size.
    backend_->setScreenSize(240, 200);
    Surface shot = shoot();
    ASSERT_EQ(shot->w, 240);
    ASSERT_EQ(shot->h, 200);
    EXPECT_TRUE(isRed(pixelAt(shot, 120, 100)));
    // Half the image is now 10.4 pixels, so 14 to the left is outside it; at the old scale of 20
    // pixels to the unit it would still be red.
    EXPECT_TRUE(isBlack(pixelAt(shot, 120 - 14, 100))) << "200 pixels show 19.2 units: 1 unit is 10.4 pixels";
}

}  // namespace
