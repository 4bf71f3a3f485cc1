// Chooses the backend, points the services at their folders and runs the frame loop.
#include "app/Application.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "app/Scenario.h"
#include "app/SmokeScene.h"
#include "game/GameContent.h"
#include "game/board/Autoplay.h"
#include "game/board/BoosterButtonScript.h"
#include "game/board/MatrixStatic.h"
#include "game/board/UnitScript.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/storage.h"
#include "tools/levels/BoardBot.h"

namespace app {

namespace {

// Headless runs without a scenario show the first frames, so a screenshot has something to show.
constexpr int headlessFrames = 2;

void configureServices(const Options& options) {
    engine::setResourcesFolder(options.resources.empty() ? TS_RESOURCES_DIR : options.resources);
    engine::storage::setDataFolder(options.dataDir.empty() ? engine::sdl::preferencePath() : options.dataDir);
    if (options.seed)
        engine::random::seed(*options.seed);
    if (!options.language.empty())
        engine::device::setLanguageOverride(options.language);
    if (options.clock)
        engine::device::setClockOverride(static_cast<std::time_t>(*options.clock));
    if (auto settings = engine::loadText("settings"))
        engine::device::loadSettings(*settings);
}

std::optional<std::string> readFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

int runHeadless(const Options& options, engine::Engine& engine, engine::Backend& backend) {
    int status = 0;
    if (options.scenario.empty()) {
        for (int i = 0; i < headlessFrames; ++i)
            engine.frame(scenarioFrame);
    } else {
        auto text = readFile(options.scenario);
        if (!text) {
            std::cerr << options.scenario << ": cannot read the scenario file\n";
            return 2;
        }
        status = runScenario(*text, options.scenario, engine, std::cout, std::cerr);
    }
    if (status == 0 && !options.screenshot.empty() && !backend.saveScreenshot(options.screenshot)) {
        std::cerr << options.screenshot << ": cannot write the screenshot\n";
        return 2;
    }
    return status;
}

// The level bot chooses autoplay's taps, seeing what a player sees: every tile of the level in the
// order the board made them with its animal and whether it is free, the queue and the boosters left.
class BotPlayer final : public game::AutoplayPlayer {
public:
    void beginLevel() override {
        sight_ = {};
        for (std::int32_t k = game::ClassicSpec::layerCount - 1; k >= 0; --k) {
            const auto& values = *game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
            for (std::int32_t x = 0; x < values.side(); ++x)
                for (std::int32_t y = 0; y < values.side(); ++y)
                    if (values.at(x, y) > 0)
                        sight_.tiles.push_back({k, x, y, 0, false});
        }
        sight_.animals = game::MatrixStatic::amountAnimalDifferent;
        look();
        bot_.begin(sight_);
    }

    std::string chooseTap() override {
        look();
        const game::levels::BotMove move = bot_.choose(sight_);
        if (move.kind == game::levels::BotMove::Kind::Match3)
            return "ButtonMatch3Script";
        if (move.kind == game::levels::BotMove::Kind::Refresh)
            return "ButtonRefreshScript";
        const game::levels::TileSight& tile = sight_.tiles[static_cast<std::size_t>(move.tile)];
        return std::to_string(tile.matrix) + "_" + std::to_string(tile.x) + "_" + std::to_string(tile.y);
    }

private:
    void look() {
        for (game::levels::TileSight& tile : sight_.tiles) {
            const auto layer = static_cast<std::size_t>(tile.matrix);
            tile.animal = game::MatrixStatic::listValueAllMatrix[layer]->at(tile.x, tile.y);
            const auto& object = game::MatrixStatic::listObjectAllMatrix[layer]->at(tile.x, tile.y);
            tile.free = tile.animal > 0 && game::MatrixStatic::unitOf(*object).canvasGroup->interactable;
        }
        std::copy(game::MatrixStatic::queue7Value.begin(), game::MatrixStatic::queue7Value.end(),
                  sight_.queue.begin());
        sight_.match3Left = usesLeft("ButtonMatch3Script");
        sight_.refreshLeft = usesLeft("ButtonRefreshScript");
    }

    static std::int32_t usesLeft(const std::string& booster) {
        engine::Object* button = engine::findByName(booster);
        return button ? button->get<game::BoosterButtonScript>()->amountValue : 0;
    }

    game::levels::BoardBot bot_{true};
    game::levels::BoardSight sight_;
};

game::TypeGame boardMode(const std::string& name) {
    return name == "travel"      ? game::TypeGame::Travel
           : name == "unlimited" ? game::TypeGame::Unlimited
                                 : game::TypeGame::Classic;
}

int runAutoplay(const Options& options, engine::Engine& engine) {
    BotPlayer bot;
    game::Autoplay autoplay(engine, bot, std::cout, std::cerr);
    return autoplay.run({boardMode(options.autoplay), options.firstLevel, options.lastLevel, options.runs});
}

// Autoplay saves every win: unless told where, it keeps them out of the player's own folder.
std::string autoplayDataFolder() {
    auto folder =
            std::filesystem::temp_directory_path() / ("tilesafari-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder.string();
}

}  // namespace

int run(const Options& given) {
    Options options = given;
    const bool autoplay = !options.autoplay.empty();
    const bool ownDataFolder = autoplay && options.dataDir.empty();
    if (ownDataFolder)
        options.dataDir = autoplayDataFolder();
    configureServices(options);
    bool windowed = !options.headless && options.scenario.empty() && !autoplay;
    std::unique_ptr<engine::Backend> backend;
    try {
        if (windowed)
            backend = std::make_unique<engine::SdlBackend>(options.windowWidth, options.windowHeight);
        else
            backend = std::make_unique<engine::HeadlessBackend>();
    } catch (const std::runtime_error& failure) {
        std::cerr << "tilesafari: " << failure.what() << " (try --headless)\n";
        return 1;
    }
    engine::Engine engine(backend.get());
    game::registerGameContent();
    registerSmokeScene();
    if (!engine.startWith(autoplay ? "Home" : options.scene)) {
        std::cerr << "unknown scene: " << options.scene << '\n';
        return 2;
    }
    if (autoplay) {
        int status = runAutoplay(options, engine);
        if (ownDataFolder)
            std::filesystem::remove_all(options.dataDir);
        return status;
    }
    if (windowed)
        return engine::runWindowed(static_cast<engine::SdlBackend&>(*backend), engine);
    return runHeadless(options, engine, *backend);
}

}  // namespace app
