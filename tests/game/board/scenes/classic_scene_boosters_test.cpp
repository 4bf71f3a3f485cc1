// A booster used up in the board scene, through its button: its badge still reads "0" in full colour
// on the greyed face, and a press on it says so over the tray, spending nothing and changing nothing.
#include <algorithm>
#include <functional>
#include <string>

#include "game/board/scene/BoosterButtonScript.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::GameStatic;
using game::TypeGame;

// The pixels of the badge's disc around its label: how many are the disc's red and how many the
// white of the figure on it.
struct BadgeLook {
    int red = 0;
    int white = 0;
};

class ClassicBoosters : public test::ClassicScene {
public:
    void tapFirstFree() {
        for (const BoardTile& tile : boardTiles())
            if (tile.free) {
                tap(tile.name);
                return;
            }
        ADD_FAILURE() << "no free tile";
    }

    game::BoosterButtonScript& booster(const std::string& name) const {
        return *named(name)->get<game::BoosterButtonScript>();
    }

    // The square within the disc, a third of a unit wide, centred on the booster's label.
    BadgeLook badgeOf(const Shot& frame, const std::string& name) const {
        const engine::Vec3 centre = booster(name).textNumber->object().position();
        const engine::Vec2 middle = engine::worldToScreen(centre);
        const engine::Vec2 edge = engine::worldToScreen({centre.x + 0.17f, centre.y, centre.z});
        const int half = static_cast<int>(edge.x - middle.x);
        BadgeLook look;
        for (int y = static_cast<int>(middle.y) - half; y <= static_cast<int>(middle.y) + half; ++y)
            for (int x = static_cast<int>(middle.x) - half; x <= static_cast<int>(middle.x) + half; ++x) {
                const auto* rgba = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
                if (rgba[0] > 180 && rgba[1] < 110 && rgba[2] < 110)
                    ++look.red;
                else if (rgba[0] > 225 && rgba[1] > 225 && rgba[2] > 225)
                    ++look.white;
            }
        return look;
    }
};

struct UsedUpCase {
    const char* name;
    const char* button;
    const char* other;  // the other booster, still unused
    std::string_view notice;
    std::function<void(ClassicBoosters&)> spendOne;  // a use, and the wait until it has played out
    const char* sound;  // what a use sounds like
};

std::ostream& operator<<(std::ostream& out, const UsedUpCase& c) {
    return out << c.name;
}

// The auto-match has played out: its three gone from the tray, taps accepted again.
bool trayIsEmpty() {
    const auto& queue = game::MatrixStatic::queue7Object;
    return GameStatic::isClickable && std::all_of(queue.begin(), queue.end(), [](const auto& tile) { return !tile; });
}

class ClassicUsedUp : public ClassicBoosters, public testing::WithParamInterface<UsedUpCase> {};

TEST_P(ClassicUsedUp, ReadsZeroInFullColourAndAPressSaysSoOverTheTray) {
    const UsedUpCase& c = GetParam();
    writePackagedClassic(1, 191);
    play(TypeGame::Classic, 1);
    for (int use = 0; use < GameStatic::plusSupport; ++use)
        c.spendOne(*this);
    const nlohmann::json spent = steps("dump\n").at(0);
    EXPECT_EQ(booster(c.button).textNumber->text, "0");
    EXPECT_EQ(booster(c.other).textNumber->text, "5");
    sounds();

    const Shot frame = shot();
    const BadgeLook usedUp = badgeOf(frame, c.button);
    const BadgeLook unused = badgeOf(frame, c.other);
    EXPECT_GT(unused.red, 0);
    EXPECT_GT(unused.white, 0);
    EXPECT_GE(usedUp.red, unused.red * 9 / 10) << "the disc is as red as an unused booster's";
    EXPECT_GT(usedUp.white, 0) << "the figure stands out white on it";

    tap(c.button);
    const nlohmann::json pressed = steps("dump\n").at(0);
    EXPECT_EQ(pressed["shell"]["toast"], std::string(c.notice));
    EXPECT_EQ(pressed["board"], spent["board"]) << "the press changed nothing on the board";
    EXPECT_EQ(booster(c.button).amountValue, 0);
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), c.sound), 0);
    EXPECT_TRUE(GameStatic::isClickable) << "play goes on";
    runFor(game::BoosterButtonScript::noticeSeconds + 0.5f);
    EXPECT_EQ(steps("dump\n").at(0)["shell"]["toast"], nullptr) << "the notice is short";
}

INSTANTIATE_TEST_SUITE_P(
        Boosters, ClassicUsedUp,
        testing::Values(UsedUpCase{"AutoMatch", "ButtonMatch3Script", "ButtonRefreshScript", game::noAutoMatchesLeft,
                                   [](ClassicBoosters& scene) {
                                       scene.tapFirstFree();
                                       scene.tap("ButtonMatch3Script");
                                       ASSERT_TRUE(scene.runUntil(trayIsEmpty));
                                   },
                                   "hint"},
                        UsedUpCase{"Shuffle", "ButtonRefreshScript", "ButtonMatch3Script", game::noShufflesLeft,
                                   [](ClassicBoosters& scene) {
                                       scene.tap("ButtonRefreshScript");
                                       ASSERT_TRUE(scene.runUntil([] { return GameStatic::isClickable; }));
                                   },
                                   "refresh"}),
        test::rowName);

}  // namespace
