// Sharing: the clipboard gets the text and a toast confirms it for two real seconds, unless the
// platform's share sheet takes it.
#include "platform/share.h"

#include <gtest/gtest.h>

#include "platform/toast.h"

namespace engine::share {
namespace {

TEST(ShareTest, SharedTextGoesToTheClipboardWithAToastForTwoSeconds) {
    std::vector<std::string> clipboard;
    setClipboardHandler([&](const std::string& text) { clipboard.push_back(text); });

    shareText("Play Tile Safari: https://store.tilesafari.example/app?id=com.tilesafari.game");
    setClipboardHandler(nullptr);

    EXPECT_EQ(lastShared(), "Play Tile Safari: https://store.tilesafari.example/app?id=com.tilesafari.game");
    EXPECT_EQ(clipboard, (std::vector<std::string>{lastShared()}));
    ASSERT_TRUE(toast::current());
    EXPECT_EQ(toast::current()->text, "Link copied to clipboard");
    toast::advance(1.5f);
    ASSERT_TRUE(toast::current());
    EXPECT_FLOAT_EQ(toast::current()->secondsLeft, 0.5f);
    toast::advance(0.5f);
    EXPECT_FALSE(toast::current());
}

TEST(ShareTest, SharingAgainRestartsTheToastAndWorksWithoutAClipboard) {
    shareText("first");
    toast::advance(1.9f);
    shareText("second");

    EXPECT_EQ(lastShared(), "second");
    ASSERT_TRUE(toast::current());
    EXPECT_FLOAT_EQ(toast::current()->secondsLeft, 2.0f);
}

// A browser's share sheet takes the text and confirms it itself; where it has none, the clipboard serves.
TEST(ShareTest, AShareSheetTakesTheTextWithoutAToastAndTheClipboardServesWhereThereIsNone) {
    toast::advance(5.0f);
    std::vector<std::string> clipboard;
    std::vector<std::string> sheet;
    bool hasSheet = true;
    setClipboardHandler([&](const std::string& text) { clipboard.push_back(text); });
    setShareSheetHandler([&](const std::string& text) {
        if (hasSheet)
            sheet.push_back(text);
        return hasSheet;
    });

    shareText("to the sheet");
    EXPECT_FALSE(toast::current());
    hasSheet = false;
    shareText("to the clipboard");
    setShareSheetHandler(nullptr);
    setClipboardHandler(nullptr);

    EXPECT_EQ(sheet, (std::vector<std::string>{"to the sheet"}));
    EXPECT_EQ(clipboard, (std::vector<std::string>{"to the clipboard"}));
    EXPECT_EQ(lastShared(), "to the clipboard");
    ASSERT_TRUE(toast::current());
    EXPECT_EQ(toast::current()->text, "Link copied to clipboard");
}

}  // namespace
}  // namespace engine::share
