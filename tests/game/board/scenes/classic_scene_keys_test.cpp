// A Classic level played to its end without a finger: from the home screen and back, with the
// keyboard, and with a gamepad (its pause and continue among the presses), through the scenarios
// that say which keys a player presses.
#include <algorithm>
#include <set>

#include "platform/focus.h"
#include "tests/ScenarioFile.h"
#include "tests/TableNames.h"
#include "tests/app/ScenarioHarness.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using test::Layers;

struct KeysCase {
    const char* scenario;
    bool pauses;  // its dumps include the pause panel and the board after it
};

std::ostream& operator<<(std::ostream& out, const KeysCase& c) {
    return out << c.scenario;
}

class ClassicKeys : public test::ClassicScene, public testing::WithParamInterface<KeysCase> {};

TEST_P(ClassicKeys, ALevelIsPlayedFromHomeToItsWinAndHomeAgain) {
    writeClassic(1, Layers{{39, 40, 41}});
    std::vector<nlohmann::json> dumps = steps(test::scenarioFile(GetParam().scenario));
    ASSERT_EQ(dumps.size(), GetParam().pauses ? 7u : 5u);
    EXPECT_EQ(dumps[0]["focus"], "OpenGameClassic");
    EXPECT_EQ(dumps[1]["scene"], "GameClassic");
    EXPECT_EQ(dumps[1]["focus"], "0_4_4") << "the middle tile, once the layers slid in";
    EXPECT_EQ(dumps[1]["labels"]["textCurrentlevel"], "Easy - Level 1");
    if (GetParam().pauses) {
        EXPECT_TRUE(test::shows(dumps[2], "panelPause"));
        EXPECT_EQ(dumps[2]["focus"], "clickButtonContinue");
        EXPECT_FALSE(test::shows(dumps[3], "panelPause"));
        EXPECT_EQ(dumps[3]["focus"], "0_4_4") << "back where it was before the pause";
        dumps.erase(dumps.begin() + 2, dumps.begin() + 4);
    }
    EXPECT_EQ(dumps[2]["board"]["amountUnit"], 0);
    EXPECT_EQ(dumps[2]["game"]["dataSpec"]["levelClassic"], 2);
    EXPECT_EQ(dumps[3]["focus"], "OpenGameWithMode") << "the win card's Next pill";
    EXPECT_EQ(dumps[4]["scene"], "Home");
    EXPECT_EQ(dumps[4]["labels"]["textLevelClassic"], "Level 2");
}

// A tile lies under another when a tile of a higher layer overlaps its plate on screen.
class ClassicFocusTargets : public test::ClassicScene {
protected:
    static bool overlap(const engine::PixelRect& a, const engine::PixelRect& b) {
        return a.origin.x < b.origin.x + b.size.x && b.origin.x < a.origin.x + a.size.x &&
               a.origin.y < b.origin.y + b.size.y && b.origin.y < a.origin.y + a.size.y;
    }
    std::set<std::string> uncoveredTiles() const {
        std::set<std::string> uncovered;
        const std::vector<BoardTile> tiles = boardTiles();
        for (const BoardTile& tile : tiles) {
            const int layer = tile.name[0] - '0';
            const bool covered = std::any_of(tiles.begin(), tiles.end(), [&](const BoardTile& other) {
                return other.name[0] - '0' > layer &&
                       overlap(pictureOnScreen(tile.unit->object()), pictureOnScreen(other.unit->object()));
            });
            if (!covered)
                uncovered.insert(tile.name);
        }
        return uncovered;
    }
    std::set<std::string> tileTargets() const {
        std::set<std::string> names;
        for (const engine::focus::TargetView& target : engine::focus::targets())
            if (target.object && target.object->get<game::UnitScript>())
                names.insert(target.name);
        return names;
    }
};

TEST_F(ClassicFocusTargets, OnAFullBoardTheTilesTheFocusCanTakeAreExactlyThoseNothingLiesOn) {
    writePackagedClassic(1, 191);
    play(game::TypeGame::Classic, 1);
    for (int taken = 0; taken < 4; ++taken) {
        const std::set<std::string> uncovered = uncoveredTiles();
        ASSERT_GT(uncovered.size(), 10u);
        EXPECT_EQ(tileTargets(), uncovered) << "after " << taken << " tiles taken";
        steps("key Right\nkey Return\nwait 0.6\n");  // the first key only shows the ring
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ClassicKeys,
                         testing::Values(KeysCase{"classic_keys_win_home", false},
                                         KeysCase{"classic_pad_win_home", true}),
                         test::rowName);

}  // namespace
