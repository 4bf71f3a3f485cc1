// Device facts: language from the environment, the wish for less motion, configuration values,
// recorded links, the clock in local time and in UTC.
#include "platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/LocalZone.h"

namespace engine::device {
namespace {

// Starts each test with no locale variables and gives the process its own back afterwards.
class LanguageTest : public ::testing::Test {
protected:
    // Each value is saved before its variable is removed, so a variable that was unset leaves no
    // entry in saved_.
    void SetUp() override {
        for (const char* variable : kVariables) {
            if (const char* value = std::getenv(variable)) {
                // The pair holds its own strings, since the pointer from getenv may be dead after
                // unsetenv.
                saved_.emplace_back(variable, value);
            }
            ::unsetenv(variable);
        }
    }
    // Unsetting the three names before restoring matters: a variable that a test set but the
    // process did not have is missing from saved_, and would otherwise stay set for later tests.
    void TearDown() override {
        setLanguageOverride(std::nullopt);
        for (const char* variable : kVariables) {
            ::unsetenv(variable);
        }
        for (const auto& [variable, value] : saved_) {
            ::setenv(variable.c_str(), value.c_str(), 1);
        }
    }

private:
    // LC_MESSAGES is cleared too although no case sets it, because a value from the developer's
    // own shell could otherwise decide the language.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(LanguageTest, TheLanguageComesFromTheFirstLocaleVariableThatIsSet) {
    // A null pointer means the variable is unset, while "" means it is set to nothing.
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* language;
    };
    // The language is the part before "_", "." or "@", in lower case: "vi_VN.UTF-8" gives "vi" and
    // "JA" gives "ja". An empty LC_ALL is passed over for LANG, but "C" is not: it gives "en" even
    // with LANG at "vi_VN".
    for (const Case c :
         {Case{nullptr, nullptr, "en"}, Case{nullptr, "vi_VN.UTF-8", "vi"}, Case{nullptr, "JA", "ja"},
          Case{"ja_JP.UTF-8", "vi_VN.UTF-8", "ja"}, Case{"", "vi", "vi"}, Case{nullptr, "C.UTF-8", "en"},
          Case{nullptr, "POSIX", "en"}, Case{nullptr, "de@euro", "de"}, Case{"C", "vi_VN", "en"}}) {
        // Both variables are set or unset for every case, so nothing is left over from the case
        // before.
        c.lcAll ? ::setenv("LC_ALL", c.lcAll, 1) : ::unsetenv("LC_ALL");
        c.lang ? ::setenv("LANG", c.lang, 1) : ::unsetenv("LANG");
        EXPECT_EQ(systemLanguage(), c.language)
                << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(LanguageTest, AnOverrideWinsOverTheEnvironmentUntilCleared) {
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    setLanguageOverride("vi");
    EXPECT_EQ(systemLanguage(), "vi");
    setLanguageOverride(std::nullopt);
    EXPECT_EQ(systemLanguage(), "ja");
}

TEST(ReducedMotionTest, ADesktopTellsNoWishForLessMotionAndAnOverrideStandsInUntilCleared) {
    EXPECT_FALSE(prefersReducedMotion());
    setReducedMotionOverride(true);
    EXPECT_TRUE(prefersReducedMotion());
    // The override outlives a test, so clearing it here is also what keeps later tests unaffected.
    setReducedMotionOverride(std::nullopt);
    EXPECT_FALSE(prefersReducedMotion());
}

TEST(ReducedMotionTest, TheDesktopsWishStandsUnlessOverridden) {
    setDesktopWishForLessMotion(true);
    EXPECT_TRUE(prefersReducedMotion());
    // An override of false is a choice of its own, unlike nullopt: it beats the desktop's wish,
    // where nullopt would let the wish through.
    setReducedMotionOverride(false);
    EXPECT_FALSE(prefersReducedMotion());
    setReducedMotionOverride(std::nullopt);
    setDesktopWishForLessMotion(false);
    EXPECT_FALSE(prefersReducedMotion());
}

TEST(DeviceSettingsTest, SettingsAreTheStringsOfTheLastReadableObject) {
    ASSERT_TRUE(loadSettings(
            R"({"applicationId":"com.tilesafari.game","advertUnitId":"house-advert","volume":3})"));
    EXPECT_EQ(applicationId(), "com.tilesafari.game");
    EXPECT_EQ(setting("advertUnitId"), "house-advert");
    // volume is the number 3 in the JSON, and a value that is not a string reads as empty.
    EXPECT_EQ(setting("volume"), "");

    // Text that breaks off is refused, and what was loaded before stays in force.
    EXPECT_FALSE(loadSettings("{\"applicationId\":"));
    EXPECT_EQ(applicationId(), "com.tilesafari.game");

    // A good load replaces the earlier settings instead of merging with them, so the id, absent
    // from this object, is now empty.
    ASSERT_TRUE(loadSettings(R"({"storeWebHost":"store.tilesafari.example"})"));
    EXPECT_EQ(applicationId(), "");
}

TEST(DeviceUrlTest, OpenedLinksAreRecordedAndHandedToTheBackend) {
    std::vector<std::string> handled;
    // The handler holds a reference to the local `handled`, so it must be taken away again before
    // the test returns.
    setUrlHandler([&](const std::string& url) {
        handled.push_back(url);
        return true;
    });
    // The record of links is kept for the whole process, so the test counts from its present
    // length and not from zero.
    const auto before = openedUrls().size();

    EXPECT_TRUE(openUrl("https://store.tilesafari.example/app?id=com.tilesafari.game"));
    setUrlHandler(nullptr);
    EXPECT_FALSE(openUrl("https://store.tilesafari.example/other")) << "nothing here can open it";

    EXPECT_EQ(handled,
              (std::vector<std::string>{"https://store.tilesafari.example/app?id=com.tilesafari.game"}));
    // Two more than before: the link that no handler could open is recorded as well.
    ASSERT_EQ(openedUrls().size(), before + 2);
    EXPECT_EQ(openedUrls().back(), "https://store.tilesafari.example/other");
}

// The daily deal's day is the UTC one: the same moment names the same UTC day in every time zone.
TEST(DeviceClockTest, AnOverriddenClockShowsThatMomentInLocalTimeAndInUtc) {
    // Both results are declared outside the block so that they can be checked after the zone and
    // the clock override have ended.
    std::tm local{};
    std::tm utc{};
    {
        // In a POSIX zone string the number is what is added to local time to reach UTC, hence the
        // minus for a zone east of it.
        const test::LocalZone zone("ICT-7");  // seven hours east of UTC
        setClockOverride(1700000000);         // 2023-11-14 22:13:20 UTC
        local = localClock();
        utc = utcClock();
        setClockOverride(std::nullopt);
    }
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    EXPECT_EQ(local.tm_year + 1900, 2023);
    EXPECT_EQ(local.tm_mon + 1, 11);
    // 22:13 plus seven hours is 29:13, which is 05:13 on the following day, so the local date and
    // the UTC date differ here.
    EXPECT_EQ(local.tm_mday, 15);
    EXPECT_EQ(local.tm_hour, 5);
    EXPECT_EQ(local.tm_min, 13);
    EXPECT_EQ(utc.tm_mday, 14);
    EXPECT_EQ(utc.tm_hour, 22);
    EXPECT_EQ(utc.tm_min, 13);
}

}  // namespace
}  // namespace engine::device
