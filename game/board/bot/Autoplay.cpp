// Playing board levels through the real scenes, tap by tap, and reporting each play.
#include "game/board/bot/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/scene/BoosterButtonScript.h"
#include "game/state/GameStatic.h"
#include "platform/engine.h"
#include "platform/scenes.h"

namespace game {

namespace {

constexpr float frameSeconds = BotDriver::frameSeconds;
constexpr float sceneTimeout = 5;    // game seconds for a scene to open and its layers to slide in
constexpr float endCardTime = 1.3f;  // the end cards slide in for 1.2 s
constexpr std::int32_t tapLimit = 5000;
constexpr int tapTries = 10;  // a tile in flight can shield the one behind it for a few frames
// Taps count again while the last layer of a slide still moves for 0.2 s; a tap by position waits
// until the board stands still, or it could take a tile passing by.
constexpr float slideRest = 0.25f;

bool queueFull() {
    const auto& queue = MatrixStatic::queue7Value;
    return std::all_of(queue.begin(), queue.end(), [](std::int32_t value) { return value > 0; });
}

bool levelEnded() {
    return MatrixStatic::amountUnit == 0 || queueFull();
}

std::int32_t tilesOnBoard() {
    const auto& counts = MatrixStatic::lengthUnitsAllMatrix;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A tile's name is its cell: layer, row and column joined by "_".
bool stillOnBoard(const std::string& name) {
    const std::vector<std::string> parts = GameStatic::splitNameObject(name);
    const auto layer = static_cast<std::size_t>(std::stoi(parts[0]));
    return MatrixStatic::listValueAllMatrix[layer]->at(std::stoi(parts[1]), std::stoi(parts[2])) > 0;
}

// The card shown and at the centre where end cards stop.
bool cardInPlace(const char* card) {
    const engine::Object* shown = engine::findByName(card);
    const engine::Object* centre = engine::findByName("panelPositionCenter");
    if (!shown || !centre)
        return false;
    const engine::Vec3 at = shown->position();
    const engine::Vec3 goal = centre->position();
    return std::abs(at.x - goal.x) < 1e-3f && std::abs(at.y - goal.y) < 1e-3f;
}

}  // namespace

int Autoplay::run(const AutoplayPlan& plan) {
    const BoardMode* mode = boardMode(plan.mode);
    if (!mode) {
        err_ << "autoplay: the plan names no board mode\n";
        return 2;
    }
    const std::string modeName = commandLineName(*mode);
    std::int32_t plays = 0;
    std::int32_t wins = 0;
    std::int32_t taps = 0;
    std::int32_t level = plan.firstLevel;
    try {
        bool atHome = true;
        // Counted wide, so a plan that ends at the largest level does not wrap round.
        for (std::int64_t next = plan.firstLevel; next <= plan.lastLevel; ++next) {
            level = static_cast<std::int32_t>(next);
            for (std::int32_t run = 0; run < plan.runs; ++run) {
                (*GameStatic::dataSpec).*mode->counter = level;
                if (atHome)
                    driver_.openFromHome(homeButton(*mode));
                else
                    driver_.tap(mode->winPlay.buttonName);
                const Play play = playLevel();
                out_ << nlohmann::ordered_json{{"mode", modeName},
                                               {"level", level},
                                               {"won", play.won},
                                               {"taps", play.taps}}
                                .dump()
                     << '\n';
                ++plays;
                wins += play.won ? 1 : 0;
                taps += play.taps;
                leaveEndPanel(play.won);
                atHome = !play.won;
            }
        }
        if (!atHome)
            driver_.tap("OpenHome");
    } catch (const Fault& fault) {
        out_ << std::flush;
        err_ << "autoplay: " << modeName << " level " << level << ": " << fault.message << '\n';
        return 2;
    }
    const std::string levels = std::to_string(plan.firstLevel) + "-" + std::to_string(plan.lastLevel);
    out_ << nlohmann::ordered_json{{"mode", modeName}, {"levels", levels}, {"runs", plan.runs},
                                   {"plays", plays},   {"won", wins},      {"lost", plays - wins},
                                   {"taps", taps}}
                    .dump()
         << '\n';
    return 0;
}

Autoplay::Play Autoplay::playLevel() {
    driver_.waitUntil([] { return engine::activeScene() == "GameClassic" && GameStatic::isClickable; },
                      sceneTimeout, "the level never accepted taps");
    driver_.frames(static_cast<int>(slideRest / frameSeconds));
    driver_.tap("clickButtonPause");
    driver_.tap("clickButtonContinue");
    player_.beginLevel();
    Play play;
    while (!levelEnded()) {
        if (!GameStatic::isClickable) {
            driver_.waitUntil([] { return GameStatic::isClickable || levelEnded(); }, sceneTimeout,
                              "the board stopped accepting taps");
            driver_.frames(static_cast<int>(slideRest / frameSeconds));
        }
        if (levelEnded())
            break;
        const std::string name = player_.chooseTap();
        if (name == "ButtonMatch3Script" || name == "ButtonRefreshScript")
            pressBooster(name);
        else
            tapTile(name);
        checkBoard();
        if (++play.taps > tapLimit)
            throw Fault{"no end after " + std::to_string(tapLimit) + " taps"};
    }
    play.won = MatrixStatic::amountUnit == 0;
    return play;
}

void Autoplay::tapTile(const std::string& name) {
    for (int attempt = 0; attempt < tapTries; ++attempt) {
        const std::int32_t before = tilesOnBoard();
        driver_.tap(name);
        if (!stillOnBoard(name))
            return;
        if (tilesOnBoard() != before)
            throw Fault{"the tap on " + name + " took another tile"};
        driver_.frames(2);
    }
    throw Fault{"tile " + name + " stayed on the board when tapped"};
}

void Autoplay::pressBooster(const std::string& name) {
    engine::Object* button = engine::findByName(name);
    const std::int32_t before = button ? button->get<BoosterButtonScript>()->amountValue : 0;
    driver_.tap(name);
    if (button->get<BoosterButtonScript>()->amountValue == before)
        throw Fault{name + " refused the press"};
}

// After a win the next level button; after a loss the way home, so both ways in are exercised.
// As a player would, once the end card stands in place: an advert over it holds the slide back.
void Autoplay::leaveEndPanel(bool won) {
    const char* card = won ? "panelWinMovement" : "panelLoseMovement";
    driver_.waitUntil([card] { return cardInPlace(card); }, 2 * endCardTime, "the end card did not slide in");
    if (!won)
        driver_.tap("OpenHome");
}

// The queue closed up from slot 0, each animal in one run of at most two, every waiting slot holding
// its tile; every layer's count equal to its tiles; every tile not yet matched counted once.
void Autoplay::checkBoard() const {
#ifndef NDEBUG
    const auto& values = MatrixStatic::queue7Value;
    std::int32_t waiting = 0;
    while (waiting < MatrixStatic::queueLength && values[static_cast<std::size_t>(waiting)] > 0)
        ++waiting;
    for (std::int32_t slot = 0; slot < MatrixStatic::queueLength; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const bool occupied = slot < waiting;
        if (occupied != (values[i] > 0) || occupied != static_cast<bool>(MatrixStatic::queue7Object[i]))
            throw Fault{"the queue has a gap or a slot without its tile"};
        if (!occupied)
            continue;
        const auto before = values.begin() + slot;
        if (std::count(values.begin(), values.end(), values[i]) > 2)
            throw Fault{"three alike stayed in the queue"};
        if (slot > 0 && values[i - 1] != values[i] && std::find(values.begin(), before, values[i]) != before)
            throw Fault{"an animal stands apart from its kind in the queue"};
    }
    std::int32_t onBoard = 0;
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k) {
        const MatrixStatic::ValueGrid& grid = *MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
        std::int32_t count = 0;
        for (std::int32_t x = 0; x < grid.side(); ++x)
            for (std::int32_t y = 0; y < grid.side(); ++y)
                count += grid.at(x, y) > 0 ? 1 : 0;
        if (count != MatrixStatic::lengthUnitsAllMatrix[static_cast<std::size_t>(k)])
            throw Fault{"layer " + std::to_string(k) + " counts " +
                        std::to_string(MatrixStatic::lengthUnitsAllMatrix[static_cast<std::size_t>(k)]) +
                        " tiles but holds " + std::to_string(count)};
        onBoard += count;
    }
    if (MatrixStatic::amountUnit != onBoard + waiting)
        throw Fault{"amountUnit is " + std::to_string(MatrixStatic::amountUnit) + " with " +
                    std::to_string(onBoard) + " tiles on the board and " + std::to_string(waiting) +
                    " waiting"};
#endif
}

}  // namespace game
