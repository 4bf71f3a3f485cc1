// What the keyboard and a finger can press on each screen of the game, as a player meets it: the
// home screen and its tutorial, a full board with undo and redo, the pause panels, the lose and win
// cards, Endless and Zumbla in play and over, the daily deal's screen and the level select. On every
// screen the direction keys reach every target from where the ring first shows, and on a 6-inch
// 1080 × 2340 phone (16.9 pixels a millimetre) every button is at least 9.6 mm each way at both
// shapes a phone shows the game in portrait. Tiles are left out of the size check: the board's nine
// columns across a 64 mm wide screen leave a tile at most 7.1 mm, and Endless's and Zumbla's rows a
// unit apart as little.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/board/modes/DailyDeal.h"
#include "platform/focus.h"
#include "platform/timing.h"
#include "tests/TableNames.h"
#include "tests/game/ViewShapes.h"
#include "tests/game/board/scenes/ClassicScene.h"
#include "tests/platform/FocusWalk.h"

namespace {

using game::TypeGame;
using test::Layers;

const double pixelsPerMillimetre = std::hypot(1080.0, 2340.0) / (6 * 25.4);
constexpr double fingerMillimetres = 9.6;

class SceneTargets;

struct ScreenCase {
    const char* name;
    std::function<void(SceneTargets&)> reach;
    std::vector<std::string> among;  // targets the screen must offer, so that the checks see it
};

std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
    return out << c.name;
}

class SceneTargets : public test::ClassicScene {
public:
    // Level 191, 141 tiles, with two tiles taken and one of them taken back.
    void playFullBoard() {
        writePackagedClassic(1, 191);
        play(TypeGame::Classic, 1);
        for (int taken = 0; taken < 2; ++taken) {
            for (const BoardTile& tile : boardTiles())
                if (tile.free) {
                    tap(tile.name);
                    break;
                }
            runFor(0.6f);
        }
        tap("ButtonUndo");  // one step left to take back, one to do again
        runFor(1);
    }
    // A designed level part played: `taken` tiles, the animal waiting most in the tray first, then
    // the one with most free tiles, so that the tray never fills.
    void playPartOf(std::int32_t level, int taken) {
        writePackagedClassic(1, level);
        play(TypeGame::Classic, 1);
        const auto& tray = game::MatrixStatic::queue7Value;
        const auto waiting = [&tray](std::int32_t animal) {
            return std::count(tray.begin(), tray.end(), animal);
        };
        for (int take = 0; take < taken; ++take) {
            std::vector<BoardTile> free;
            for (const BoardTile& tile : boardTiles())
                if (tile.free)
                    free.push_back(tile);
            const auto freeOf = [&free](std::int32_t animal) {
                return std::count_if(free.begin(), free.end(),
                                     [animal](const BoardTile& t) { return t.value == animal; });
            };
            std::stable_sort(free.begin(), free.end(), [&](const BoardTile& a, const BoardTile& b) {
                return std::pair{waiting(a.value), freeOf(a.value)} >
                       std::pair{waiting(b.value), freeOf(b.value)};
            });
            tap(free.front().name);
            runFor(0.6f);
        }
    }
    void loseALevel() {
        writeClassic(1, Layers{test::firstCells(36)});
        play(TypeGame::Classic, 1);
        fillTheTray();
        runFor(3);
    }
    void winALevel() {
        writeClassic(1, Layers{{39, 40, 41}});
        play(TypeGame::Classic, 1);
        tapUntilWon();
        runFor(2);
    }
    // As on a first visit: the tutorial over the home screen, its OK shown after a moment.
    void showTheTutorial() {
        game::GameStatic::tutorialSpec->hasShowTutorial = false;
        engine::loadScene("Home");
        runFor(4.5f);
    }
    void open(const char* button, float seconds) {
        tap(button);
        runFor(seconds);
    }
    void pause() { open("clickButtonPause", 1); }
    // A new process on the saves with one of them written anew, started on the home screen.
    void restartWith(const std::string& save, const std::string& text) {
        writeText(data() + "/" + save, text);
        stopGame();
        startGame(resources(), 11);
    }
    // Today's deal won, so that the share button shows beside the play pill and the seven days before.
    void openDailyWonToday() {
        restartWith("Records.json", R"({"daily":{")" + game::dailyDate(game::today()) +
                                            R"(":{"won":true,"bestSeconds":80}}})");
        open("OpenDaily", 1);
    }
    // Well into Classic, so that the list opens scrolled to the player's level.
    void openLevelSelectAt57() {
        restartWith("DataSpec.json", R"({"levelClassic":57})");
        open("OpenLevelsClassic", 1);
    }

    static std::set<std::string> targetNames() {
        std::set<std::string> names;
        for (const engine::focus::TargetView& target : engine::focus::targets())
            names.insert(target.name);
        return names;
    }
    std::string focused() const { return engine::focus::focusedName().value_or("<none>"); }

    // The targets the direction keys lead to from where the ring first shows.
    std::set<std::string> reachedByKeys() {
        steps("key Right\n");
        return test::FocusWalk([this](engine::input::Key key) {
                   engine::input::keyDown(key);
                   runFrames(1);
               })
                .reached();
    }
};

const std::vector<ScreenCase> screens{
        {"Home", [](SceneTargets& s) { s.runFor(1); }, {"OpenGameClassic", "Rating", "AudioButtonScript"}},
        {"Tutorial", [](SceneTargets& s) { s.showTheTutorial(); }, {"buttonOk"}},
        {"FullBoard",
         [](SceneTargets& s) { s.playFullBoard(); },
         {"clickButtonPause", "ButtonUndo", "ButtonRedo"}},
        {"BoardPaused",
         [](SceneTargets& s) {
             s.playFullBoard();
             s.pause();
         },
         {"clickButtonContinue", "OpenHome", "OpenGameWithMode", "MusicButtonScript"}},
        {"Level1Played", [](SceneTargets& s) { s.playPartOf(1, 12); }, {"clickButtonPause"}},
        {"Level60Played", [](SceneTargets& s) { s.playPartOf(60, 20); }, {"clickButtonPause"}},
        {"Level120Played", [](SceneTargets& s) { s.playPartOf(120, 30); }, {"clickButtonPause"}},
        {"Level191Played", [](SceneTargets& s) { s.playPartOf(191, 45); }, {"clickButtonPause"}},
        {"LoseCard", [](SceneTargets& s) { s.loseALevel(); }, {"clickButtonUndoLoss", "clickButtonSameDeal"}},
        {"WinCard", [](SceneTargets& s) { s.winALevel(); }, {"OpenHome", "OpenGameWithMode"}},
        {"Endless", [](SceneTargets& s) { s.open("OpenEndless", 2); }, {"clickButtonPause"}},
        {"EndlessPaused",
         [](SceneTargets& s) {
             s.open("OpenEndless", 2);
             s.pause();
         },
         {"clickButtonContinue", "OpenHome"}},
        {"EndlessOver", [](SceneTargets& s) { s.open("OpenEndless", 40); }, {"OpenEndless", "OpenHome"}},
        {"Zumbla", [](SceneTargets& s) { s.open("OpenZumbla", 4); }, {"clickButtonPause"}},
        {"ZumblaPaused",
         [](SceneTargets& s) {
             s.open("OpenZumbla", 4);
             s.pause();
         },
         {"clickButtonContinue", "OpenHome"}},
        {"ZumblaOver", [](SceneTargets& s) { s.open("OpenZumbla", 90); }, {"OpenZumbla", "OpenHome"}},
        {"Daily",
         [](SceneTargets& s) { s.openDailyWonToday(); },
         {"OpenHome", "PlayDaily", "ShareDaily", "PlayDay1", "PlayDay7"}},
        {"LevelSelect", [](SceneTargets& s) { s.openLevelSelectAt57(); }, {"OpenHome", "level_57"}},
};

bool isTile(const engine::Object* target) {
    if (!target)
        return false;
    for (const engine::Object* part : target->children())
        if (part->name() == "spriteAnimal")
            return true;
    return false;
}

void expectAmong(const std::set<std::string>& targets, const std::vector<std::string>& among) {
    for (const std::string& name : among)
        EXPECT_TRUE(targets.count(name)) << name << " is not a target";
}

class TargetsByKeys : public SceneTargets, public testing::WithParamInterface<ScreenCase> {};

TEST_P(TargetsByKeys, TheDirectionKeysReachEveryTarget) {
    GetParam().reach(*this);
    engine::setTimeScale(0);  // Endless's lines and Zumbla's chain stand still while the keys look
    const std::set<std::string> targets = targetNames();
    expectAmong(targets, GetParam().among);
    EXPECT_EQ(reachedByKeys(), targets);
}

INSTANTIATE_TEST_SUITE_P(Screens, TargetsByKeys, testing::ValuesIn(screens), test::rowName);

struct SizedScreenCase {
    ScreenCase screen;
    test::ViewShape shape;
};

std::ostream& operator<<(std::ostream& out, const SizedScreenCase& c) {
    return out << c.screen.name << ' ' << c.shape.name;
}

// The shapes a 1080-pixel-wide phone shows the game in, upright: its own and 9:16.
std::vector<SizedScreenCase> onThePhone() {
    std::vector<SizedScreenCase> rows;
    for (const test::ViewShape& shape : test::viewShapes)
        if (shape.width == 1080)
            for (const ScreenCase& screen : screens)
                rows.push_back({screen, shape});
    return rows;
}

class ButtonSizes : public SceneTargets, public testing::WithParamInterface<SizedScreenCase> {
public:
    engine::Vec2 screenPixels() const override {
        return {static_cast<float>(GetParam().shape.width), static_cast<float>(GetParam().shape.height)};
    }
};

TEST_P(ButtonSizes, EveryButtonIsAFingerWideOnAPhone) {
    GetParam().screen.reach(*this);
    expectAmong(targetNames(), GetParam().screen.among);
    for (const engine::focus::TargetView& target : engine::focus::targets()) {
        if (isTile(target.object))
            continue;
        EXPECT_GE(target.size.x / pixelsPerMillimetre, fingerMillimetres) << target.name << " across";
        EXPECT_GE(target.size.y / pixelsPerMillimetre, fingerMillimetres) << target.name << " high";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonSizes, testing::ValuesIn(onThePhone()), test::rowName);

}  // namespace
