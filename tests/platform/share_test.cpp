// Sharing: the clipboard gets the text and a toast confirms it for two real seconds.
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

}  // namespace
}  // namespace engine::share
