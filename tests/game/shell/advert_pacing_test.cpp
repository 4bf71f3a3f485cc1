// The advert pacer by direct calls: a settable local clock, game time run frame by frame, and an
// advert whose loading completes when the test says so; then the pacer and its triggers in scenes.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <ostream>
#include <string>

#include "game/shell/GameOverPanelScript.h"
#include "game/shell/IntersAdsScript.h"
#include "game/shell/LoadAdsScript.h"
#include "game/shell/ShellPieces.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/scenes.h"
#include "tests/FrameTime.h"
#include "tests/GameClock.h"
#include "tests/TableNames.h"

namespace {

using game::IntersAdsScript;

using test::frame;
// Every setClock offset counts from this moment: setClock(5, 0) puts the local clock at 08:05:00.
constexpr const char* someMorning = "2027-01-15T08:00:00";  // no clock change near it

// The parameter is a copy because mktime normalises the tm it is given.
std::time_t secondsOf(std::tm localTime) {
    return std::mktime(&localTime);
}

// What the advertising service has been asked, and the advert made last.
struct FakeAdvert;
// Kept apart from the adverts, so the counts can still be read after a new request has replaced
// the advert they speak of.
struct Requests {
    int made = 0;
    int destroyed = 0;
    std::string unitId;
    FakeAdvert* latest = nullptr;  // owned by the pacer until its next request
};

// Loading never completes by itself: load() only notes the call, and a test sets loadFinished.
// Once shown or destroyed the advert no longer reports itself loaded, whatever loadFinished says.
struct FakeAdvert final : engine::ads::Interstitial {
    explicit FakeAdvert(Requests& requests) : requests(requests) { requests.latest = this; }
    void load() override { loadAsked = true; }
    bool isLoaded() const override { return loadFinished && !shown && !destroyed; }
    // onOpening runs inside show(), so its effect on the time scale is in place when ShowAds
    // returns. onClosed and onLeavingApplication are left for the tests to call.
    void show() override {
        shown = true;
        onOpening();
    }
    // Only marks and counts. The object itself stays with its owner, which is how a test can read
    // the flag after closing the advert.
    void destroy() override {
        destroyed = true;
        ++requests.destroyed;
    }

    Requests& requests;
    bool loadAsked = false;
    bool loadFinished = false;
    bool shown = false;
    bool destroyed = false;
};

// Two clocks run independently here: setClock moves the local clock that spaces the requests,
// runFor moves the game time in which the ten-second load wait passes. Moving one leaves the other
// where it was.
class AdvertPacing : public testing::Test {
protected:
    void SetUp() override {
        engine::device::loadSettings(R"({"advertUnitId":"unit-7"})");
        setClock(0, 0);
        e.build([this] {
            pacer = &engine::createObject("IntersAdsScript")
                             .add<IntersAdsScript>([this](const std::string& id) {
                                 // Runs once for each request the pacer makes. The fake's
                                 // constructor then points requests.latest at itself, so advert()
                                 // follows the newest one.
                                 ++requests.made;
                                 requests.unitId = id;
                                 return std::make_unique<FakeAdvert>(requests);
                             });
        });
    }
    // Settings and the local clock outlive the fixture, so both are put back for the tests that
    // follow.
    void TearDown() override {
        engine::device::loadSettings("{}");
        test::restoreLocalClock();
    }

    // Sets an offset from someMorning and does not add to the present time, so a smaller offset
    // than before turns the clock back.
    static void setClock(int minutes, int seconds) {
        test::setLocalClock(someMorning, minutes * 60 + seconds);
    }
    void occasions(int count) {
        for (int i = 0; i < count; ++i)
            pacer->loadIntersAds();
    }
    // Adding a half before the cast rounds to the nearest frame count: a quotient of 605.99 gives
    // 606 frames, where plain truncation would lose one.
    void runFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i)
            e.frame(frame);
    }
    // Needs an earlier request; until the first one latest is null.
    FakeAdvert& advert() const { return *requests.latest; }
    // The first four occasions request an advert; it loads and becomes showable ten seconds later.
    void requestAndLoad() {
        // The advert exists only after the fourth occasion, so loadFinished can be set no sooner.
        // The 10.1 seconds take game time just past the ten-second wait.
        occasions(4);
        advert().loadFinished = true;
        runFor(10.1f);
    }
    // An advert is shown at an end panel and closed by the player.
    void showAndClose() {
        // Leaves the occasion count at 0 and the request time where the clock stood on entry. A
        // failed ASSERT returns from this helper only; the calling test goes on.
        requestAndLoad();
        pacer->ShowAds();
        ASSERT_TRUE(advert().shown);
        advert().onClosed();
    }

    engine::Engine e;
    Requests requests;
    IntersAdsScript* pacer = nullptr;
};

TEST_F(AdvertPacing, ThreeOccasionsRequestNothingAndTheFourthRequestsAtOnce) {
    occasions(3);
    EXPECT_EQ(requests.made, 0);
    EXPECT_EQ(pacer->countGameOver(), 3);
    EXPECT_TRUE(pacer->firstTimes());

    // Forty seconds past the start lets the last check tell the time of the request from the time
    // the pacer was made.
    setClock(0, 40);
    occasions(1);
    ASSERT_EQ(requests.made, 1) << "the first request needs no time to have passed";
    EXPECT_EQ(requests.unitId, "unit-7");
    EXPECT_TRUE(advert().loadAsked);
    EXPECT_FALSE(pacer->firstTimes());
    EXPECT_EQ(pacer->countGameOver(), 4);
    EXPECT_EQ(secondsOf(pacer->lastRequest()), test::localMoment(someMorning) + 40);
}

TEST_F(AdvertPacing, AnEndPanelWithinTenSecondsOfTheRequestShowsNothingEvenIfTheAdvertHasLoaded) {
    occasions(4);
    advert().loadFinished = true;
    // 9.9 seconds here and 0.2 more below put the two attempts on either side of the ten-second
    // limit. The refused attempt costs nothing: the same advert is shown by the second.
    runFor(9.9f);
    pacer->ShowAds();
    EXPECT_FALSE(advert().shown);
    EXPECT_FALSE(pacer->loadWaitOver());

    runFor(0.2f);
    EXPECT_TRUE(pacer->loadWaitOver());
    pacer->ShowAds();
    EXPECT_TRUE(advert().shown);
    EXPECT_EQ(pacer->countGameOver(), 0);
    EXPECT_FALSE(pacer->loadWaitOver());
    EXPECT_EQ(requests.made, 1) << "showing never requests";
}

TEST_F(AdvertPacing, AnAdvertThatNeverLoadsIsNotShownAndTheNextRequestWaitsFiveMinutes) {
    occasions(4);
    // The load wait is over by now, so the missing load alone keeps the advert from showing.
    runFor(10.1f);
    pacer->ShowAds();
    EXPECT_FALSE(advert().shown);
    EXPECT_EQ(pacer->countGameOver(), 4);

    // With no show the count was not reset, so it stays at four or more and only the time decides:
    // the fifth occasion, at four minutes, counts but requests nothing; the sixth, at five,
    // requests.
    setClock(4, 0);
    occasions(1);
    EXPECT_EQ(requests.made, 1);
    setClock(5, 0);
    occasions(1);
    EXPECT_EQ(requests.made, 2);
    EXPECT_EQ(pacer->countGameOver(), 6);
}

// The minutes and seconds are the clock's offset at the deciding occasion. The request before it
// was made at offset 0, so they are also the time passed since then.
struct Gap {
    const char* name;
    int minutes;
    int seconds;
    bool requests;
};

std::ostream& operator<<(std::ostream& out, const Gap& row) {
    return out << row.name;
}

class AfterAShow : public AdvertPacing, public testing::WithParamInterface<Gap> {};

// Showing set the count back to 0, so three occasions stay below four and the next one meets the
// time test: 4:59 is 299 seconds and fails, 5:00 is 300 and passes. It is counted either way.
TEST_P(AfterAShow, TheFourthOccasionRequestsOnlyFiveWholeMinutesAfterThePreviousRequest) {
    showAndClose();
    occasions(3);
    EXPECT_EQ(requests.made, 1);
    setClock(GetParam().minutes, GetParam().seconds);
    occasions(1);
    EXPECT_EQ(requests.made, GetParam().requests ? 2 : 1);
    EXPECT_EQ(pacer->countGameOver(), 4);
}

INSTANTIATE_TEST_SUITE_P(Gaps, AfterAShow,
                         testing::Values(Gap{"FourMinutes59", 4, 59, false}, Gap{"FiveMinutes", 5, 0, true},
                                         Gap{"AnHour", 60, 0, true}),
                         test::rowName);

TEST_F(AdvertPacing, AfterATooEarlyFourthOccasionEveryLaterOccasionTestsTheTimeAgain) {
    showAndClose();
    setClock(3, 0);
    // The fourth and fifth occasions both have the count they need but come three minutes after
    // the request. The sixth, at five minutes, succeeds without a fresh round of four.
    occasions(5);
    EXPECT_EQ(requests.made, 1);
    setClock(5, 0);
    occasions(1);
    EXPECT_EQ(requests.made, 2);
    EXPECT_EQ(pacer->countGameOver(), 6) << "the count restarts only when an advert is shown";
}

class LoadedAndUnshown : public AdvertPacing, public testing::WithParamInterface<Gap> {};

// Once loaded, a waiting advert holds off the next request for twenty minutes, not five, and
// occasions meanwhile leave the count at 4. An advert that never loaded lets the count go on.
TEST_P(LoadedAndUnshown, IsRequestedAnewOnlyTwentyWholeMinutesAfterItsRequestAndTheCountStays) {
    requestAndLoad();
    setClock(GetParam().minutes, GetParam().seconds);
    occasions(1);
    EXPECT_EQ(pacer->countGameOver(), 4) << "an advert waiting unshown stops the counting";
    EXPECT_EQ(requests.made, GetParam().requests ? 2 : 1);
    if (GetParam().requests) {
        EXPECT_EQ(requests.destroyed, 1) << "the waiting advert makes way for the new one";
        // Minutes alone are enough, as the one row that requests has no seconds.
        EXPECT_EQ(secondsOf(pacer->lastRequest()), test::localMoment(someMorning) + GetParam().minutes * 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Ages, LoadedAndUnshown,
                         testing::Values(Gap{"NineteenMinutes59", 19, 59, false},
                                         Gap{"TwentyMinutes", 20, 0, true}),
                         test::rowName);

TEST_F(AdvertPacing, AClockSetBackGivesANegativeSpanThatPassesNoTimeTest) {
    // The request is made at 09:00, so 08:30 lies thirty minutes before it. A span taken without
    // its sign would pass the five-minute test there; 64:59 and 65:00 then test the limit from the
    // right side.
    setClock(60, 0);
    showAndClose();
    occasions(3);
    setClock(30, 0);
    occasions(1);
    EXPECT_EQ(requests.made, 1) << "the clock stands half an hour before the last request";
    setClock(64, 59);
    occasions(1);
    EXPECT_EQ(requests.made, 1);
    setClock(65, 0);
    occasions(1);
    EXPECT_EQ(requests.made, 2);
}

TEST_F(AdvertPacing, OpeningStopsTheGameAndClosingResumesItEvenIfItWasStoppedBefore) {
    requestAndLoad();
    // Stopped only after requestAndLoad, whose wait needs running game time. Closing sets the
    // scale to 1 and does not bring back the 0 found at opening.
    e.setTimeScale(0);
    pacer->ShowAds();
    EXPECT_EQ(e.timeScale(), 0);
    advert().onClosed();
    EXPECT_EQ(e.timeScale(), 1);
    EXPECT_TRUE(advert().destroyed);
}

TEST_F(AdvertPacing, LeavingForTheAdvertDestroysItAndLeavesTheTimeScale) {
    requestAndLoad();
    pacer->ShowAds();
    advert().onLeavingApplication();
    EXPECT_EQ(e.timeScale(), 0);
    EXPECT_TRUE(advert().destroyed);
}

TEST_F(AdvertPacing, WithAnEmptyUnitIdentifierNoAdvertIsEverRequested) {
    // The pacer was built while the identifier was still "unit-7", so this holds only if the
    // setting is read at the time of the request.
    engine::device::loadSettings("{}");
    occasions(4);
    runFor(10.1f);
    setClock(30, 0);
    occasions(8);
    pacer->ShowAds();
    EXPECT_EQ(requests.made, 0);
    EXPECT_EQ(pacer->advert(), nullptr);
}

// ---- in scenes: one pacer for the whole run, the triggers on end panels ----

int pacersAlive() {
    int count = 0;
    engine::Engine::current().walk([&count](engine::Object& object) {
        // A surplus pacer already marked for destruction may still be met on the walk, so it is
        // left out of the count.
        count += object.get<IntersAdsScript>() && !object.isDestroying() ? 1 : 0;
        return true;
    });
    return count;
}

// Both scenes add a pacer of their own, so each scene change brings a second one beside the
// survivor. The panels start inactive, and showing one is what sets off its trigger.
class PacerInScenes : public testing::Test {
protected:
    void SetUp() override {
        engine::device::loadSettings(R"({"advertUnitId":"house-advert"})");
        for (const char* name : {"First", "Second"})
            e.registerScene(name, [] {
                game::addAdvertPacer();
                engine::Object& panel = engine::createObject("panelWin");
                game::addAdvertTriggers(panel);
                panel.setActive(false);
                engine::Object& quiet = engine::createObject("panelQuiet");
                quiet.add<game::LoadAdsScript>().isLoadIntersAds = false;
                quiet.setActive(false);
            });
        ASSERT_TRUE(e.startWith("First"));
        e.frame(frame);
    }
    void TearDown() override { engine::device::loadSettings("{}"); }

    static IntersAdsScript& pacer() { return *IntersAdsScript::IntersAdsStatic; }
    void showPanel(const char* name) {
        engine::Object* panel = nullptr;
        // The walk reaches panels that are still inactive and stops at the first match. The name
        // must exist in the scene, as the result is used unchecked.
        engine::Engine::current().walk([&](engine::Object& object) {
            if (object.name() == name)
                panel = &object;
            return panel == nullptr;
        });
        panel->setActive(true);
        e.frame(frame);
    }
    void hide(const char* name) {
        engine::findByName(name)->setActive(false);
        e.frame(frame);
    }
    void runFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i)
            e.frame(frame);
    }
    void changeScene(const char* name) {
        engine::loadScene(name);
        e.frame(frame);
    }

    engine::Engine e;
};

// Showing the same panel twice counts once, and panelQuiet has its flag off, which leaves 1. The
// second scene builds a new panelWin, which may count again.
TEST_F(PacerInScenes, AnEndPanelCountsOncePerSceneLoadAndOnlyWhenItsObjectCounts) {
    showPanel("panelWin");
    hide("panelWin");
    showPanel("panelWin");
    showPanel("panelQuiet");
    EXPECT_EQ(pacer().countGameOver(), 1);
    changeScene("Second");
    showPanel("panelWin");
    EXPECT_EQ(pacer().countGameOver(), 2);
}

TEST_F(PacerInScenes, ASecondPacerDestroysItselfAndTheFirstOnesCountAndPendingWaitGoOn) {
    IntersAdsScript* first = &pacer();
    for (int i = 0; i < 3; ++i) {
        showPanel("panelWin");
        // The scenes go Second, First, Second, so the fourth panel is shown in Second and the load
        // wait, begun there, has to end in First.
        changeScene(i % 2 == 0 ? "Second" : "First");
    }
    showPanel("panelWin");
    ASSERT_NE(pacer().advert(), nullptr) << "the fourth panel requests";
    changeScene("First");
    EXPECT_EQ(&pacer(), first);
    EXPECT_EQ(pacersAlive(), 1);
    runFor(10.1f);
    EXPECT_TRUE(first->loadWaitOver()) << "the wait began in another scene and went on";
    EXPECT_EQ(first->countGameOver(), 4);
}

TEST_F(PacerInScenes, TheFifthPanelShowsTheHouseAdvertAndTheGameStandsStillUntilItCloses) {
    for (int i = 0; i < 4; ++i) {
        showPanel("panelWin");
        // Loading Second again from Second still builds a fresh panelWin, so the four panels count
        // as four occasions and the last of them requests.
        changeScene("Second");
    }
    runFor(10.1f);
    showPanel("panelWin");
    e.frame(frame);
    EXPECT_TRUE(engine::ads::shownHouseAdvert());
    EXPECT_EQ(pacer().countGameOver(), 0);
    // Frames go on running, but at time scale 0 they add nothing to game time, so the two readings
    // can be compared exactly.
    const double frozenAt = engine::time();
    runFor(3);
    EXPECT_EQ(engine::time(), frozenAt);
}

}  // namespace
