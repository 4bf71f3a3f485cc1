// Playing Endless runs through the real scenes, tap by tap, and reporting each run.
#include "game/endless/EndlessAutoplay.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/endless/EndlessBot.h"
#include "game/endless/EndlessManager.h"
#include "game/endless/Endless_Unit.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/storage.h"
#include "platform/timing.h"

namespace game {

namespace {

constexpr float sceneTimeout = 5;     // game seconds for a scene to open
constexpr float gameOverTimeout = 2;  // the panel shows 1.5 s after the end
constexpr float tapInterval = 0.75f;  // a steady player, a little slower than the lines come
constexpr double runLimit = 3600;     // game seconds; the pace above loses long before

// Looked up afresh by name, as each opening of the scene builds a new controller; null while there
// is none.
EndlessManager* manager() {
    engine::Object* controller = engine::findByName("EndlessManager");
    return controller ? controller->get<EndlessManager>() : nullptr;
}

// Selected, or vanishing in a three (out of play, its tag changed).
bool tookTap(const std::string& name) {
    engine::Object* tile = engine::findByName(name);
    return tile && (tile->get<Endless_Unit>()->isClicked || tile->tag() == GameStatic::TagPlayer);
}

// Copies what the bot needs, names included, so no pointer to a tile is kept while frames run and
// tiles are destroyed. Tiles vanishing in a three no longer carry the unit tag and are left out.
std::vector<EndlessTileSight> look() {
    std::vector<EndlessTileSight> tiles;
    for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit)) {
        const Endless_Unit& unit = *tile->get<Endless_Unit>();
        tiles.push_back({tile->name(), unit.value, tile->position().y, unit.isClicked});
    }
    return tiles;
}

}  // namespace

int EndlessAutoplay::run(std::int32_t runs) {
    // Counts finished runs and lives outside the try, so the handler can name the run that failed
    // as played + 1.
    std::int32_t played = 0;
    std::int32_t best = 0;
    std::int32_t scores = 0;
    double seconds = 0;
    std::int32_t taps = 0;
    try {
        driver_.openFromHome("OpenEndless");
        for (; played < runs; ++played) {
            // Read before the run, because the end of a run overwrites the best score in memory.
            const std::int32_t bestBefore = GameStatic::dataSpec->bestScoreEndless;
            const Run run = playRun();
            // Written before the checks below, so a run that fails them is still reported. Seconds
            // keep one decimal: 83.46 becomes 834.6, then 835, then 83.5.
            out_ << nlohmann::ordered_json{{"mode", "endless"},
                                           {"run", played + 1},
                                           {"score", run.score},
                                           {"seconds", std::round(run.seconds * 10) / 10},
                                           {"taps", run.taps}}
                            .dump()
                 << '\n';
            best = std::max(best, run.score);
            scores += run.score;
            seconds += run.seconds;
            taps += run.taps;
            checkBestScore(bestBefore, run.score);
            // Of five runs, the first and third go straight into the next, the second and fourth
            // go by way of home, and the fifth ends at home.
            leaveGameOver(played + 1 == runs, played % 2 == 1);
        }
    } catch (const Fault& fault) {
        // Pushes out the lines of the finished runs before the fault is written to the other
        // stream.
        out_ << std::flush;
        err_ << "autoplay: endless run " << played + 1 << ": " << fault.message << '\n';
        return 2;
    }
    // As a double it keeps the means from being cut to whole numbers; at least 1, it avoids
    // dividing zero by zero when no run was asked for.
    const double plays = std::max(1, played);
    out_ << nlohmann::ordered_json{{"mode", "endless"},
                                   {"runs", played},
                                   {"best", best},
                                   {"meanScore", std::round(scores / plays * 10) / 10},
                                   {"meanSeconds", std::round(seconds / plays * 10) / 10},
                                   {"taps", taps}}
                    .dump()
         << '\n';
    return 0;
}

EndlessAutoplay::Run EndlessAutoplay::playRun() {
    driver_.waitUntil([] { return engine::activeScene() == "Endless" && manager(); }, sceneTimeout,
                      "the scene never opened");
    // The first run of a player who never played the mode opens on its rules card.
    driver_.frames(1);
    if (engine::findByName("clickButtonRulesOk"))
        driver_.tap("clickButtonRulesOk");
    driver_.waitUntil([] { return !GameStatic::isPause; }, sceneTimeout, "the run never started");
    const double startedAt = engine::time();
    driver_.tap("clickButtonPause");
    driver_.tap("clickButtonContinue");
    EndlessManager& playing = *manager();
    Run run;
    while (!playing.isGameOver) {
        if (engine::time() - startedAt > runLimit)
            throw Fault{"no end after " + std::to_string(static_cast<int>(runLimit)) + " s"};
        const std::string name = chooseEndlessTap(look());
        if (!name.empty()) {
            driver_.tap(name);
            if (!tookTap(name) && !playing.isGameOver)
                throw Fault{"the tap on " + name + " did not select it"};
            ++run.taps;
            if (!playing.isGameOver)
                checkField(playing);
        }
        for (float waited = 0; waited < tapInterval && !playing.isGameOver; waited += BotDriver::frameSeconds)
            driver_.frames(1);
    }
    run.score = playing.currentScore;
    run.seconds = engine::time() - startedAt;
    driver_.waitUntil([] { return engine::findByName("panelGameOver") != nullptr; }, gameOverTimeout,
                      "the game-over panel did not show");
    return run;
}

// From the game-over panel straight into a new run, or home (after the last run, and every second
// time), where the Endless label must show the best score.
void EndlessAutoplay::leaveGameOver(bool last, bool byHome) {
    // Only taps the button; the next playRun waits for the new run to be ready.
    if (!last && !byHome) {
        driver_.tap("OpenEndless");
        return;
    }
    driver_.tap("OpenHome");
    driver_.waitUntil([] { return engine::activeScene() == "Home"; }, sceneTimeout,
                      "the home screen did not open");
    driver_.frames(1);
    const std::string shown = engine::findByName("textLevelEndless")->get<engine::Text>()->text;
    // The label must match to the letter, so a change to its wording on the home screen has to be
    // made here too.
    const std::string expected = "Best score " + std::to_string(GameStatic::dataSpec->bestScoreEndless);
    if (shown != expected)
        throw Fault{"the home screen shows \"" + shown + "\", not \"" + expected + "\""};
    if (!last)
        driver_.tap("OpenEndless");
}

// Saved only when beaten, at once, and in the file as well as in memory.
void EndlessAutoplay::checkBestScore(std::int32_t bestBefore, std::int32_t score) const {
    // With 30 as the old best, a score of 27 must leave 30 and a score of 33 must make it 33.
    const std::int32_t expected = std::max(bestBefore, score);
    if (GameStatic::dataSpec->bestScoreEndless != expected)
        throw Fault{"the best score is " + std::to_string(GameStatic::dataSpec->bestScoreEndless) + ", not " +
                    std::to_string(expected)};
    // A file that cannot be read counts as one without the entry, and so ends in the fault below.
    const std::string saved = engine::storage::readAllText(GameStatic::PATH_DATA).value_or("");
    // The comma closes the number: without it, 30 would also be found in 300. The match needs the
    // entry written without spaces and followed by another one.
    if (saved.find("\"bestScoreEndless\":" + std::to_string(expected) + ",") == std::string::npos)
        throw Fault{"the save file holds " + saved + ", not the best score " + std::to_string(expected)};
}

// At most two selected, all of the selection's animal and marked so; the score in threes; every tile
// a whole number of units above the start line's phase, so the lines stand exactly one unit apart.
void EndlessAutoplay::checkField(const EndlessManager& manager) const {
#ifndef NDEBUG
    constexpr float lineTolerance = 2e-3f;
    // The third matching tile empties the selection within the same tap, so three are never left
    // to be seen here.
    if (manager.listUnitTaped.size() > 2)
        throw Fault{"the selection holds " + std::to_string(manager.listUnitTaped.size()) + " tiles"};
    if (manager.currentScore % 3 != 0)
        throw Fault{"the score " + std::to_string(manager.currentScore) + " is not made of threes"};
    std::size_t marked = 0;
    for (const EndlessTileSight& tile : look()) {
        if (!tile.selected)
            continue;
        ++marked;
        if (tile.value != manager.valueOfUnitTaped)
            throw Fault{"selected tile " + tile.name + " is not of the selection's animal"};
    }
    // The marks on the tiles and the controller's list are kept separately; a tile deselected in
    // one but not the other shows up as a difference in count.
    if (marked != manager.listUnitTaped.size())
        throw Fault{std::to_string(marked) + " tiles are marked selected, the selection holds " +
                    std::to_string(manager.listUnitTaped.size())};
    const std::vector<EndlessTileSight> tiles = look();
    if (tiles.empty())
        return;
    // The part above the whole number below, for negative heights too: 2.7 and -6.3 both give 0.7.
    const auto phase = [](float y) { return y - std::floor(y); };
    const float first = phase(tiles.front().y);
    for (const EndlessTileSight& tile : tiles) {
        const float apart = std::abs(phase(tile.y) - first);
        // Phases wrap round at 1: 0.9995 and 0.0005 differ by 0.999 but are only 0.001 apart, so
        // the shorter way round is measured.
        if (std::min(apart, 1 - apart) > lineTolerance)
            throw Fault{"tile " + tile.name + " stands off its line by " + std::to_string(apart)};
    }
#else
    (void)manager;
#endif
}

}  // namespace game
