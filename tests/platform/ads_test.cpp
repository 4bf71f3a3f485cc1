// The house advert: loading takes a moment, events arrive in the frame loop, the close button waits.
#include <gtest/gtest.h>

#include "platform/ads.h"
#include "platform/device.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tests/FrameTime.h"

namespace {

using test::frame;

// Drives a house advert through loading, showing and button presses on an engine of its own, and
// keeps the advert's callbacks as words in the order they came. Time passes only in run and press,
// which run frames, so each test picks how much of a wait is over. A test loads the advert, runs
// about a second of frames and only then shows it. The callbacks hold this struct's address, so it
// must stay where it was built.
struct Advert {
    engine::Engine engine;
    std::unique_ptr<engine::ads::Interstitial> advert = engine::ads::createInterstitial("house-advert");
    std::vector<std::string> events;

    Advert() {
        advert->onOpening = [this] { events.push_back("opening"); };
        advert->onClosed = [this] { events.push_back("closed"); };
        advert->onLeavingApplication = [this] { events.push_back("leaving"); };
    }
    void run(float seconds) {
        // Rounds to the nearest whole number of frames, so run(frame) is one frame even if the
        // division lands just under 1.
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i)
            engine.frame(frame);
    }
    void press(engine::Vec2 pixel) {
        engine::input::pointerDown(pixel);
        engine::input::pointerUp(pixel);
        engine.frame(frame);
    }
    engine::ads::HouseAdvertLayout layout() const {
        return engine::ads::houseAdvertLayout(engine::screenSize());
    }
};

TEST(HouseAdvert, LoadsAfterAMomentAndReportsItsEventsInTheFrameLoop) {
    Advert ad;
    ad.advert->load();
    // Half a second is too short to load and 1.1 seconds in all is enough, so the wait must end
    // between the two.
    ad.run(0.5f);
    EXPECT_FALSE(ad.advert->isLoaded());
    ad.run(0.6f);
    ASSERT_TRUE(ad.advert->isLoaded());

    ad.advert->show();
    EXPECT_TRUE(ad.events.empty()) << "events wait for the next frame";
    ad.run(frame);
    EXPECT_EQ(ad.events, std::vector<std::string>{"opening"});
    EXPECT_FALSE(ad.advert->isLoaded()) << "a shown advert is no longer loaded";
    ASSERT_TRUE(engine::ads::shownHouseAdvert());
}

TEST(HouseAdvert, TheCloseButtonWorksOnlyAfterItAppears) {
    Advert ad;
    ad.advert->load();
    ad.run(1.1f);
    ad.advert->show();
    // This press runs the first frame after show, so the tap lands before the button's wait is
    // over; the same tap 2 seconds later closes the advert.
    ad.press(ad.layout().closeCenter);
    EXPECT_TRUE(engine::ads::shownHouseAdvert()) << "too early to close";
    ad.run(2);
    ad.press(ad.layout().closeCenter);
    ad.run(frame);
    EXPECT_FALSE(engine::ads::shownHouseAdvert());
    EXPECT_EQ(ad.events, (std::vector<std::string>{"opening", "closed"}));
}

TEST(HouseAdvert, ThePlayButtonLeavesForTheGamesPageAndTheAdvertClosesAsThePlayerComesBack) {
    Advert ad;
    engine::device::loadSettings(R"({"projectPage":"https://games.example.com/tiles/"})");
    ad.advert->load();
    ad.run(1.1f);
    ad.advert->show();
    ad.press(ad.layout().playCenter);
    ad.run(frame);
    EXPECT_EQ(ad.events, (std::vector<std::string>{"opening", "leaving", "closed"}));
    EXPECT_EQ(engine::device::openedUrls().back(), "https://games.example.com/tiles/");
}

TEST(HouseAdvert, ADestroyedAdvertIsNeitherLoadedNorShown) {
    Advert ad;
    ad.advert->load();
    ad.run(1.1f);
    ad.advert->destroy();
    ad.advert->show();
    EXPECT_FALSE(ad.advert->isLoaded());
    EXPECT_FALSE(engine::ads::shownHouseAdvert());
}

}  // namespace
