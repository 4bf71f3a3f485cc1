// Playing Zumbla runs through the real scene, tap by tap, and reporting each run.
#include "game/zumbla/ZumblaAutoplay.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaBot.h"
#include "game/zumbla/ZumblaManager.h"
#include "platform/engine.h"
#include "platform/scenes.h"
#include "platform/timing.h"

namespace game {

namespace {

constexpr float sceneTimeout = 5;     // game seconds for a scene to open and the fill to end
constexpr float gameOverTime = 1.7f;  // the chain falls for 1.5 s before the card shows
// A player's pace: with waits of 10 s the chain then outgrows the taps, so every run ends.
constexpr float tapInterval = 0.75f;
constexpr float runLimit = 3600;  // game seconds; a run still going by then is a fault

ZumblaManager* zumbla() {
    engine::Object* controller = engine::findByName("ZumblaManager");
    return controller ? controller->get<ZumblaManager>() : nullptr;
}

bool taking() {
    return GameStatic::isClickable && !GameStatic::isPause;
}

}  // namespace

int ZumblaAutoplay::run(std::int32_t runs) {
    std::int32_t played = 0;
    std::int32_t taps = 0;
    std::int32_t best = 0;
    std::int32_t total = 0;
    std::int32_t queueFull = 0;
    try {
        driver_.openFromHome("OpenZumbla");
        for (; played < runs; ++played) {
            const Run run = playRun();
            const ZumblaManager& manager = *zumbla();
            out_ << nlohmann::ordered_json{{"mode", "zumbla"},
                                           {"run", played + 1},
                                           {"score", manager.currentScore},
                                           {"best", GameStatic::dataSpec->bestScoreZumbla},
                                           {"k", manager.amountIndexMovePerTimes},
                                           {"animals", manager.lengthAnimalDifferent},
                                           {"taps", run.taps},
                                           {"seconds", static_cast<std::int64_t>(run.seconds)},
                                           {"end", run.queueFull ? "queue" : "goal"}}
                            .dump()
                 << '\n';
            taps += run.taps;
            total += manager.currentScore;
            best = std::max(best, manager.currentScore);
            queueFull += run.queueFull ? 1 : 0;
            driver_.tap(played + 1 < runs ? "OpenZumbla" : "OpenHome");
        }
        driver_.waitUntil([] { return engine::activeScene() == "Home"; }, sceneTimeout,
                          "the home screen did not open");
    } catch (const Fault& fault) {
        out_ << std::flush;
        err_ << "autoplay: zumbla run " << played + 1 << ": " << fault.message << '\n';
        return 2;
    }
    out_ << nlohmann::ordered_json{{"mode", "zumbla"},
                                   {"runs", runs},
                                   {"bestScore", best},
                                   {"meanScore", runs > 0 ? static_cast<double>(total) / runs : 0.0},
                                   {"endedAtGoal", runs - queueFull},
                                   {"endedByQueue", queueFull},
                                   {"taps", taps}}
                    .dump()
         << '\n';
    return 0;
}

ZumblaAutoplay::Run ZumblaAutoplay::playRun() {
    driver_.waitUntil([] { return engine::activeScene() == "Zumbla" && zumbla(); }, sceneTimeout,
                      "the scene never opened");
    // The first run of a player who never played the mode opens on its rules card.
    driver_.frames(1);
    if (engine::findByName("clickButtonRulesOk"))
        driver_.tap("clickButtonRulesOk");
    driver_.waitUntil([] { return GameStatic::isClickable; }, sceneTimeout, "the run never accepted taps");
    const double began = engine::time();
    driver_.tap("clickButtonPause");
    driver_.tap("clickButtonContinue");
    const ZumblaBot bot;
    Run run;
    double lastTap = -tapInterval;
    while (!zumbla()->isGameOver) {
        if (engine::time() - began > runLimit)
            throw Fault{"no end after " + std::to_string(static_cast<int>(runLimit)) + " s"};
        if (taking() && engine::time() - lastTap >= tapInterval)
            if (const auto name = bot.chooseTap(*zumbla())) {
                tapTile(*name);
                lastTap = engine::time();
                ++run.taps;
                checkQueue();
                continue;
            }
        driver_.frames(1);
    }
    const auto& queue = zumbla()->arrQueueValue;
    run.queueFull = std::all_of(queue.begin(), queue.end(), [](std::int32_t value) { return value > 0; });
    run.seconds = engine::time() - began;
    driver_.waitUntil([] { return engine::findByName("panelGameOver") != nullptr; }, gameOverTime,
                      "the game-over card did not show");
    return run;
}

// The tile must leave the chain at once: the grid no longer holds it and it carries "Player".
void ZumblaAutoplay::tapTile(const std::string& name) {
    driver_.tap(name);
    engine::Object* tile = engine::findByName(name);
    if (tile && tile->tag() != GameStatic::TagPlayer)
        throw Fault{"tile " + name + " stayed in the chain when tapped"};
}

// The queue closed up from slot 0, every waiting slot holding its tile, no animal three times, and
// the tiles of one animal side by side.
void ZumblaAutoplay::checkQueue() const {
#ifndef NDEBUG
    const ZumblaManager& manager = *zumbla();
    const auto& values = manager.arrQueueValue;
    const auto waiting =
            static_cast<std::size_t>(std::find(values.begin(), values.end(), 0) - values.begin());
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        const bool occupied = slot < waiting;
        if (occupied != (values[slot] > 0) || occupied != static_cast<bool>(manager.arrQueueObject[slot]))
            throw Fault{"the queue has a gap or a slot without its tile"};
        if (!occupied)
            continue;
        if (std::count(values.begin(), values.end(), values[slot]) > 2)
            throw Fault{"three alike stayed in the queue"};
        const auto before = values.begin() + static_cast<std::ptrdiff_t>(slot);
        if (slot > 0 && values[slot - 1] != values[slot] &&
            std::find(values.begin(), before, values[slot]) != before)
            throw Fault{"an animal stands apart from its kind in the queue"};
    }
#endif
}

}  // namespace game
