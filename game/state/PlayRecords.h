// Counting the player's play into GameStatic::records, one call where each thing happens: a board
// game begins (GameStatic::startGame), a board tile is tapped, the game is paused or continued,
// tiles are matched, a board game or a run ends, the win card shows its stars, a hint or an undo is
// used, a daily deal ends.
//
// A board game's time runs in game time from its first tile tapped to its win, less the time its
// pause panel was up: the board scene's pause lets game time run on, but hides the board.
//
// Nothing counts while the records are not loaded (a scene opened on its own) or once a bot plays
// (autoplay). Endings, stars, hints and undos save the records at once; matched tiles are saved
// with the next of them.
//
// A board game counts once: its first ending decides, except that a win after a loss in the same game
// (the player took the losing tile back) turns that loss into the win it became.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/state/Records.h"
#include "game/state/TypeGame.h"

namespace game {

enum class BoardEnding { None, Lost, Won };

// The board game in play, since the last GameStatic::startGame.
struct BoardGame {
    TypeGame mode = TypeGame::None;
    std::int32_t level = 0;  // the level won
    std::int32_t taps = 0;   // tiles the player tapped
    std::int32_t hints = 0;  // hints pressed
    std::int32_t undos = 0;  // steps taken back
    std::optional<double> firstTapAt{};
    std::optional<double> pausedAt{};  // while the pause panel is up, after the first tap
    double pausedSeconds = 0;          // of the pauses over, after the first tap
    std::optional<float> seconds{};    // the time of the win
    BoardEnding ending = BoardEnding::None;
    std::int32_t streakBeforeLoss = 0;
};

class PlayRecords {
public:
    PlayRecords() = delete;

    // The soak bots play through the real scenes: from now on this process counts nothing.
    static void stopCountingForAutoplay();

    // ---- the board ----
    static void boardGameBegins();  // of the mode GameStatic::typeGame
    static void boardTileTapped();
    // The pause flow of every mode; only a board game with its clock running takes notice.
    static void pauseBegins();
    static void pauseEnds();
    static void boardTilesMatched(std::int32_t tiles);
    static void boardWon(std::int32_t level);
    static void boardLost();
    // The win card's stars, for the level just won: each level keeps its best.
    static void winStars(std::int32_t stars);
    static void hintUsed();
    static void undoUsed();
    static const BoardGame& boardGame() { return game_; }

    // ---- Endless and Zumbla: &Records::endless or &Records::zumbla ----
    static void runTilesMatched(RunRecord Records::*run, std::int32_t tiles);
    static void runEnded(RunRecord Records::*run);

    // ---- the daily deal ----
    // The board game in play was that UTC day's deal ("2026-01-31"), played on that day, and ended,
    // won or not: the day keeps whether it was ever won and, of its wins, the fewest taps and the
    // fastest time with the hints and undos of that win.
    static void dailyEnded(const std::string& date, bool won);
    // The same for a day's deal played on a later day: its win counts for the day, as won late,
    // unless the day was won on the day already.
    static void pastDailyEnded(const std::string& date, bool won);
    // Days won on the day in a row up to `today`, or up to the day before while today is not won yet.
    static std::int32_t dailyStreak(const std::string& today);

    // Tests only: a fresh process, counting again.
    static void resetForTests();

private:
    static BoardRecord* boardRecordInPlay();
    static void dailyEnding(const std::string& date, bool won, bool late);
    // Since the first tap, pauses left out; nothing before it.
    static std::optional<float> secondsPlayed();

    static inline bool autoplay_ = false;
    static inline BoardGame game_;
};

}  // namespace game
