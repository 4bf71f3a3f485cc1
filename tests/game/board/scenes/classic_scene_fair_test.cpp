// Fair play through the board scene, on designed levels: the deal on the board wins along the
// certificate the dump shows; following only the hint wins a level; a lost board is won again after
// as many undos as the hint counts; a shuffle and an auto-match from a board that can be won leave
// one that can. Every "can be won" is shown by playing to a win, on the replay board or through the
// scene's own taps, never by asking the search.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/board/fair/ReplayBoard.h"
#include "game/board/levels/LevelFile.h"
#include "game/board/modes/DailyDeal.h"
#include "game/board/modes/LevelSources.h"
#include "game/board/scene/ButtonHintScript.h"
#include "tests/TableNames.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::TypeGame;

const std::filesystem::path designedFolder =
        std::filesystem::path(TS_TEST_DATA_DIR).parent_path().parent_path() / "resources";

std::string designedText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ClassicFair : public test::ClassicScene {
protected:
    // The designed file of `level` as the test's own, and for Hard every piece.
    void useDesigned(std::int32_t level) {
        writeResource("LevelClassic/" + std::to_string(level) + ".json",
                      designedText(designedFolder / "LevelClassic" / (std::to_string(level) + ".json")));
        for (std::int32_t piece = 1; piece <= game::GameStatic::amountLevel_Unlimited_Designed; ++piece)
            writeResource(
                    "LevelUnlimited/" + std::to_string(piece) + ".json",
                    designedText(designedFolder / "LevelUnlimited" / (std::to_string(piece) + ".json")));
    }

    nlohmann::json dump() { return steps("dump\n").at(0); }
    nlohmann::json fair() { return dump()["fair"]; }

    // Frames until the verdict is known, at most ten seconds of them (a search gives up sooner).
    nlohmann::json settled() {
        for (int frame = 0; frame < 600; ++frame) {
            const nlohmann::json section = fair();
            if (!section["winnable"].is_null())
                return section;
            runFrames(1);
        }
        return fair();
    }
    nlohmann::json verdict() {
        const nlohmann::json section = settled();
        if (section["winnable"].is_null())
            ADD_FAILURE() << "no verdict within ten seconds";
        return section;
    }

    // Presses the hint and taps the tile it names, again and again; true once the win card shows.
    bool followTheHint(int* presses = nullptr) {
        for (int tap = 0; tap < 500 && !boardTiles().empty(); ++tap) {
            verdict();
            this->tap("ButtonHint");
            if (presses)
                ++*presses;
            const nlohmann::json hint = fair()["hint"];
            if (hint.is_null()) {
                ADD_FAILURE() << "no hint on a board that can be won";
                return false;
            }
            this->tap(hint.get<std::string>());
        }
        runFor(1.5f);
        return shown("panelWin");
    }

    // The tile indices the dump's names stand for, in the board's creation order.
    std::vector<std::int32_t> indicesOf(const nlohmann::json& names) const {
        const std::vector<std::string> all = test::tileNamesOf(manager().classicSpec);
        std::vector<std::int32_t> indices;
        for (const auto& name : names)
            indices.push_back(static_cast<std::int32_t>(
                    std::find(all.begin(), all.end(), name.get<std::string>()) - all.begin()));
        return indices;
    }

    // The board as the dump shows it, played along the dump's certificate on the replay board: the
    // deal's from the start, a shuffle's from the board as it stands.
    void expectTheCertificateWins(const std::string& when) {
        const nlohmann::json seen = dump();
        const std::vector<std::string> names = test::tileNamesOf(manager().classicSpec);
        std::vector<std::int32_t> values(names.size(), 0);
        std::vector<std::int32_t> gone;
        for (std::size_t tile = 0; tile < names.size(); ++tile) {
            const nlohmann::json& onBoard = seen["board"]["tiles"];
            if (onBoard.contains(names[tile]))
                values[tile] = onBoard[names[tile]]["v"];
            else
                gone.push_back(static_cast<std::int32_t>(tile));
        }
        std::vector<std::int32_t> tray;
        for (const auto& animal : seen["board"]["queue"])
            if (animal != 0)
                tray.push_back(animal);
        game::fair::ReplayBoard board(manager().classicSpec, values, gone, tray);
        const std::vector<std::int32_t> certificate = indicesOf(seen["fair"]["certificate"]);
        ASSERT_FALSE(certificate.empty()) << when;
        for (std::int32_t tile : certificate)
            ASSERT_TRUE(board.tap(tile))
                    << when << ": the certificate is refused at " << names[static_cast<std::size_t>(tile)];
        EXPECT_TRUE(board.cleared()) << when;
    }

    // Taps that never fill the tray but crowd it, a new animal whenever one is free, until the board
    // can no longer be won.
    void loseWithoutFillingTheTray() {
        const auto& queue = game::MatrixStatic::queue7Value;
        for (int taps = 0; taps < 300 && settled()["winnable"] == true; ++taps) {
            const auto filled =
                    std::count_if(queue.begin(), queue.end(), [](std::int32_t a) { return a != 0; });
            const auto waiting = [&queue](const BoardTile& tile) {
                return std::count(queue.begin(), queue.end(), tile.value);
            };
            const std::vector<BoardTile> board = boardTiles();
            auto next = std::find_if(board.begin(), board.end(), [&](const BoardTile& tile) {
                return tile.free && filled < 6 && waiting(tile) == 0;
            });
            if (next == board.end())
                next = std::find_if(board.begin(), board.end(), [&](const BoardTile& tile) {
                    return tile.free && (filled < 6 || waiting(tile) == 2);
                });
            ASSERT_NE(next, board.end()) << "every free tile fills the tray";
            tap(next->name);
        }
    }

    // Taps off the hint's line that leave the board winnable, so that play leaves the certificate; a
    // tap after which the board is not known to be winnable is taken back. None fills the tray.
    void wanderOff(int taps) {
        const auto& queue = game::MatrixStatic::queue7Value;
        for (int done = 0; done < taps; ++done) {
            const std::string hint = verdict()["hint"].get<std::string>();
            for (const BoardTile& tile : boardTiles()) {
                const bool waits = std::count(queue.begin(), queue.end(), tile.value) > 0;
                const auto filled =
                        std::count_if(queue.begin(), queue.end(), [](std::int32_t a) { return a != 0; });
                if (!tile.free || tile.name == hint || (filled >= 5 && !waits))
                    continue;
                tap(tile.name);
                if (settled()["winnable"] == true)
                    break;
                manager().clickButtonUndo();
                runFor(0.5f);
            }
        }
    }
};

struct BandLevel {
    const char* name;
    TypeGame mode;
    std::int32_t level;
    std::int32_t file;  // the designed file it plays
};

std::ostream& operator<<(std::ostream& out, const BandLevel& row) {
    return out << row.name;
}

class ClassicFairLevels : public ClassicFair, public testing::WithParamInterface<BandLevel> {};

TEST_P(ClassicFairLevels, TheDealOnTheBoardWinsAlongTheDumpsCertificate) {
    useDesigned(GetParam().file);
    play(GetParam().mode, GetParam().level);
    expectTheCertificateWins("as dealt");
}

TEST_P(ClassicFairLevels, FollowingOnlyTheHintFromTheStartWinsTheLevel) {
    useDesigned(GetParam().file);
    play(GetParam().mode, GetParam().level);
    int presses = 0;
    EXPECT_TRUE(followTheHint(&presses));
    EXPECT_EQ(fair()["hints"], presses) << "every press counted";
}

// The daily deal of 2027-01-02 (day 20820), on its designed level.
constexpr std::int32_t certifiedDay = 20820;

// A level of each band of the designed levels in both modes, Hard, and a daily deal.
INSTANTIATE_TEST_SUITE_P(Bands, ClassicFairLevels,
                         testing::Values(BandLevel{"Classic7", TypeGame::Classic, 7, 7},
                                         BandLevel{"Classic33", TypeGame::Classic, 33, 33},
                                         BandLevel{"Classic86", TypeGame::Classic, 86, 86},
                                         BandLevel{"Classic140", TypeGame::Classic, 140, 140},
                                         BandLevel{"Classic195", TypeGame::Classic, 195, 195},
                                         BandLevel{"Travel12", TypeGame::Travel, 12, 12},
                                         BandLevel{"Travel170", TypeGame::Travel, 170, 170},
                                         BandLevel{"Hard", TypeGame::Unlimited, 3, 3},
                                         BandLevel{
                                                 "Daily", TypeGame::Daily, certifiedDay,
                                                 game::designedFile(game::designedLevelOfDay(certifiedDay))}),
                         test::rowName);

TEST_F(ClassicFair, FromALostBoardTheCountedUndosLeadToABoardThatTheHintWins) {
    useDesigned(44);
    play(TypeGame::Classic, 44);
    loseWithoutFillingTheTray();
    for (int frame = 0; frame < 600 && fair()["undoToWinnable"].is_null(); ++frame)
        runFrames(1);
    const nlohmann::json counted = fair();
    ASSERT_EQ(counted["winnable"], false);
    ASSERT_TRUE(counted["undoToWinnable"].is_number()) << counted;
    const std::int32_t undos = counted["undoToWinnable"];
    ASSERT_GE(undos, 1);
    EXPECT_TRUE(counted["hint"].is_null()) << "no tile is hinted on a lost board";

    tap("ButtonHint");
    EXPECT_EQ(label("textHintNote"), game::ButtonHintScript::noWayLine(undos));
    EXPECT_FALSE(shown("textCurrentlevel")) << "the line stands in the level label's place";
    EXPECT_EQ(fair()["hints"], 1);
    for (std::int32_t undo = 0; undo < undos; ++undo) {
        tap("ButtonUndo");
        runFor(0.5f);
    }
    const nlohmann::json back = verdict();
    EXPECT_EQ(back["winnable"], true);
    EXPECT_TRUE(back["hint"].is_string());
    EXPECT_TRUE(followTheHint());
}

TEST_F(ClassicFair, AShuffleFromABoardThatCanBeWonDealsOneThatCanBeWonFromTheTrayAsItStands) {
    useDesigned(120);
    play(TypeGame::Classic, 120);
    wanderOff(5);
    ASSERT_EQ(verdict()["winnable"], true);
    tap("ButtonRefreshScript");
    runFrames(2);
    EXPECT_TRUE(fair()["hint"].is_null()) << "no hint for the animals before the shuffle while its layers are away";
    runFor(1);
    expectTheCertificateWins("after the shuffle");
    EXPECT_TRUE(followTheHint());
}

TEST_F(ClassicFair, AnAutoMatchFromABoardThatCanBeWonLeavesOneThatCanBeWon) {
    for (std::int32_t level : {60, 150}) {
        SCOPED_TRACE("level " + std::to_string(level));
        useDesigned(level);
        play(TypeGame::Classic, level);
        wanderOff(4);
        ASSERT_EQ(verdict()["winnable"], true);
        ASSERT_GT(
                std::count_if(game::MatrixStatic::queue7Value.begin(), game::MatrixStatic::queue7Value.end(),
                              [](std::int32_t animal) { return animal != 0; }),
                0);
        tap("ButtonMatch3Script");
        runFor(0.5f);
        EXPECT_TRUE(followTheHint());
        manager().clickButtonQuit();
    }
}

// The player's settings can hide the hint button; the verdict goes on all the same.
TEST_F(ClassicFair, SettingsThatHideTheHintLeaveTheRowWithoutItAndTheVerdictGoesOn) {
    useDesigned(7);
    ASSERT_TRUE(game::GameStatic::records);
    game::GameStatic::records->settings.showHint = false;
    play(TypeGame::Classic, 7);
    EXPECT_FALSE(shown("ButtonHint"));
    EXPECT_TRUE(shown("ButtonRefreshScript"));
    const std::vector<BoardTile> board = boardTiles();
    tap(std::find_if(board.begin(), board.end(), [](const BoardTile& tile) { return tile.free; })->name);
    EXPECT_EQ(fair()["history"], 1);
    EXPECT_FALSE(settled()["winnable"].is_null());
}

// Settings that hide the undo buttons leave the row without them; on a lost board the hint still
// says how many steps back a win lies (the lose card keeps its own Undo).
TEST_F(ClassicFair, SettingsThatHideTheUndoButtonsLeaveTheRowWithoutThemAndTheHintStillCounts) {
    useDesigned(44);
    ASSERT_TRUE(game::GameStatic::records);
    game::GameStatic::records->settings.showUndo = false;
    play(TypeGame::Classic, 44);
    EXPECT_FALSE(shown("ButtonUndo"));
    EXPECT_FALSE(named("ButtonRedo"));
    EXPECT_TRUE(shown("ButtonHint"));
    loseWithoutFillingTheTray();
    for (int frame = 0; frame < 600 && fair()["undoToWinnable"].is_null(); ++frame)
        runFrames(1);
    ASSERT_TRUE(fair()["undoToWinnable"].is_number());
    tap("ButtonHint");
    EXPECT_EQ(label("textHintNote"), game::ButtonHintScript::noWayLine(fair()["undoToWinnable"]));
}

}  // namespace
