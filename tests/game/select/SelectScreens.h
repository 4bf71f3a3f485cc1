// Fixture for the daily deal's and the level select's suites: the board scene's fixture with every
// designed level file one layer of 36 free tiles (any deal of it is won three alike at a time and
// lost by seven different), the game's clock at noon UTC of 2027-01-02, a restart that keeps only
// what was saved, and the ways through the screens a player takes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/board/modes/DailyDeal.h"
#include "game/state/CalendarDay.h"
#include "tests/GameClock.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace test {

inline constexpr const char* firstDay = "2027-01-02";

class SelectScreens : public ClassicScene {
protected:
    void SetUp() override {
        setUtcDay(firstDay);
        ClassicScene::SetUp();
        for (std::int32_t file = 1; file <= game::GameStatic::amountLevelClassicDesigned; ++file)
            writeClassic(file, Layers{firstCells(36)});
    }
    void TearDown() override {
        restoreLocalClock();
        ClassicScene::TearDown();
    }

    // A new process on the same saves, started on the home screen.
    void restart() {
        stopGame();
        startGame(resources(), 11);
    }
    // The saves as a player left them, read by a new process.
    void restartWith(const std::string& progress, const std::string& records = {}) {
        writeText(data() + "/DataSpec.json", progress);
        if (!records.empty())
            writeText(data() + "/Records.json", records);
        restart();
    }

    nlohmann::json dump() { return steps("dump\n").at(0); }

    // From the home screen to the daily screen.
    void openDaily() {
        tap("OpenDaily");
        runFrames(1);
        ASSERT_EQ(engine::activeScene(), "Daily");
    }
    // A day's deal from the daily screen (0 today, else that many days before), once taps count.
    void playDay(int daysAgo) {
        tap(daysAgo == 0 ? "PlayDaily" : "PlayDay" + std::to_string(daysAgo));
        runFor(1);
        ASSERT_EQ(engine::activeScene(), "GameClassic");
        ASSERT_TRUE(game::GameStatic::isClickable);
    }
    // Wins the board on screen three alike at a time, a tap every 0.3 s, and waits for the win card.
    void winThreeAtATime() {
        for (int taps = 0; taps < 200 && !boardTiles().empty(); ++taps) {
            const std::vector<BoardTile> board = boardTiles();
            const std::int32_t animal = board.front().value;
            for (const BoardTile& tile : board)
                if (tile.value == animal) {
                    tap(tile.name);
                    runFor(0.3f);
                }
        }
        runFor(1.5f);
    }
    // The daily records of a date, or none.
    const game::DailyRecord* dayRecord(const std::string& date) const {
        const auto& days = game::GameStatic::records->daily;
        const auto found = days.find(date);
        return found == days.end() ? nullptr : &found->second;
    }
};

}  // namespace test
