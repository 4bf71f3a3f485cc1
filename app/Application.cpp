// Chooses the backend, points the services at their folders and runs the frame loop.
#include "app/Application.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "app/BotPlayer.h"
#include "app/DataFolder.h"
#include "app/ResourceSearch.h"
#include "app/Scenario.h"
#include "app/SmokeScene.h"
#include "game/GameContent.h"
#include "game/board/bot/Autoplay.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/rules/FairPlay.h"
#include "game/endless/EndlessAutoplay.h"
#include "game/zumbla/ZumblaAutoplay.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/storage.h"
#include "tools/editor/AssetChecks.h"
#include "tools/editor/DevProject.h"
#include "tools/editor/EditorContent.h"

#ifdef __EMSCRIPTEN__
#include "app/Dump.h"
#include "platform/PageServices.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/TestHook.h"
#endif

namespace app {

namespace {

// Headless runs without a scenario show the first frames, so a screenshot has something to show.
constexpr int headlessFrames = 2;

#ifdef __EMSCRIPTEN__
std::string defaultResourcesFolder() {
    return engine::web::resourcesFolder;
}
std::optional<std::string> defaultDataFolder() {
    return engine::web::saveFolder;
}
#else
// runningProgram() may come back empty; resourcesFolderFor then settles on TS_RESOURCES_DIR. That
// fallback is returned without a look at the disk, so configureServices has to check whichever
// folder it gets.
std::string defaultResourcesFolder() {
    return resourcesFolderFor(runningProgram(), TS_RESOURCES_DIR).string();
}
std::optional<std::string> defaultDataFolder() {
    return perUserDataFolder();
}
#endif

// The folder of --data-dir, else the per-user one; false when the folder asked for cannot take
// saves. Without a per-user folder that can take them the game plays on without saving, and says so.
bool configureDataFolder(const Options& options) {
    // An empty dataDir can stand for "not given" because the command line refuses an empty
    // --data-dir.
    const std::optional<std::string> data = options.dataDir.empty() ? defaultDataFolder() : options.dataDir;
    if (!data) {
        std::cerr << "tilesafari: no per-user folder for the saves (neither XDG_DATA_HOME nor HOME names one), "
                     "so progress will not be saved\n";
        engine::storage::refuseSaves();
        return true;
    }
    const std::string problem = engine::storage::setDataFolder(*data);
    if (problem.empty())
        return true;
    std::cerr << "tilesafari: " << *data << ": saves cannot be kept there (" << problem
              << "), so progress will be lost\n";
    // Only a folder that was asked for stops the program. That includes autoplay's temporary
    // folder, since run() writes it into dataDir before calling here.
    if (!options.dataDir.empty())
        return false;
    engine::storage::refuseSaves();
    return true;
}

// False, after one line saying why, when the game cannot run as asked. A per-user folder that
// cannot take saves is only reported: the player can still play.
bool configureServices(const Options& options) {
    const std::string resources = options.resources.empty() ? defaultResourcesFolder() : options.resources;
    // With an error code passed in, is_directory answers false for a path it cannot examine
    // instead of throwing, so such a path ends in the same one-line message as a missing folder.
    std::error_code error;
    if (!std::filesystem::is_directory(resources, error)) {
        std::cerr << "tilesafari: " << resources << ": no resources folder there\n";
        return false;
    }
    if (std::filesystem::is_empty(resources, error)) {
        std::cerr << "tilesafari: " << resources << ": the resources folder is empty\n";
        return false;
    }
    engine::setResourcesFolder(resources);
    if (!configureDataFolder(options))
        return false;
    engine::audio::keepStartedEffects(!options.scenario.empty());  // only a scenario's dumps read them
    // Without --seed the generator is left as it is, so a repeatable run has to give one.
    if (options.seed)
        engine::random::seed(*options.seed);
    // Only the plain choice is written. Certified deals are not set here: FairPlay::deals keeps
    // whatever value it already has.
    if (options.plainDeals)
        game::FairPlay::deals = game::DealKind::Plain;
    if (!options.language.empty())
        engine::device::setLanguageOverride(options.language);
    if (options.clock)
        engine::device::setClockOverride(static_cast<std::time_t>(*options.clock));
    // A settings text that cannot be loaded is not a fault; startup goes on without it.
    if (auto settings = engine::loadText("settings"))
        engine::device::loadSettings(*settings);
    // Made absolute here so that the tools keep writing to the same place even if the working
    // folder changes later.
    const std::filesystem::path project =
            std::filesystem::absolute(options.devProject.empty() ? TS_CHECKOUT_DIR : options.devProject);
    game::editor::DevProject::setFolder(project.string());
    // A relative --icon-folder is resolved against the working folder, not against the project:
    // with --dev-project ../game --icon-folder icons the tools get <working folder>/icons. Only
    // the NewFolder default lies inside the project.
    game::editor::DevProject::setIconFolder(options.iconFolder.empty()
                                                    ? (project / "NewFolder").string()
                                                    : std::filesystem::absolute(options.iconFolder).string());
    return true;
}

// Gives the bytes unchanged, or nothing when the file is missing, is not a regular file or cannot
// be opened. The regular-file test comes first because opening a folder as a stream can succeed on
// Linux. An empty file gives an empty text, not nothing, so an empty scenario runs zero steps and
// ends with status 0.
std::optional<std::string> readFile(const std::string& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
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
    // The picture is taken after the last frame, and only when the run succeeded: a scenario that
    // stops on a fault keeps its own status and writes no screenshot here.
    if (status == 0 && !options.screenshot.empty() && !backend.saveScreenshot(options.screenshot)) {
        std::cerr << options.screenshot << ": cannot write the screenshot\n";
        return 2;
    }
    return status;
}

int runAutoplay(const Options& options, engine::Engine& engine) {
    // The two score modes are matched by name before the lookup, because they are not board modes
    // and take no level range, only a number of runs.
    if (options.autoplay == "endless")
        return game::EndlessAutoplay(engine, std::cout, std::cerr).run(options.runs);
    if (options.autoplay == "zumbla")
        return game::ZumblaAutoplay(engine, std::cout, std::cerr).run(options.runs);
    const game::BoardMode* mode = game::countedModeNamed(options.autoplay);
    // parseCommandLine has already refused names that no mode has; this covers Options filled in
    // some other way, with the same wording.
    if (!mode) {
        std::cerr << "tilesafari: " << autoplayModeFault(options.autoplay) << '\n';
        return 2;
    }
    // Declared before autoplay, which is handed it, so that it is also destroyed after it.
    BotPlayer bot;
    game::Autoplay autoplay(engine, bot, std::cout, std::cerr);
    return autoplay.run({mode->type, options.firstLevel, options.lastLevel, options.runs});
}

// Autoplay saves every win: unless told where, it keeps them out of the player's own folder.
std::string autoplayDataFolder() {
    // The process id keeps autoplay runs that go on at the same time out of each other's saves.
    auto folder =
            std::filesystem::temp_directory_path() / ("tilesafari-autoplay-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run may carry this name; clearing it
    // keeps old wins out of this run. Removing a folder that is not there does nothing.
    std::filesystem::remove_all(folder);
    return folder.string();
}

}  // namespace

int run(const Options& given) {
    Options options = given;
    const bool autoplay = !options.autoplay.empty();
    // Has to be worked out before dataDir is filled in below, after which a folder of the user's
    // could not be told from the temporary one. It decides whether the folder is deleted at the
    // end, so a folder given with --data-dir is kept.
    const bool ownDataFolder = autoplay && options.dataDir.empty();
    if (ownDataFolder)
        options.dataDir = autoplayDataFolder();
    if (!configureServices(options))
        return 2;
    // Comes after the services, which set the folders, and before the backend, so the check needs
    // no window.
    if (options.checkAssets)
        return game::editor::checkAssets(std::cout) ? 0 : 1;
    // A scenario or autoplay runs without a window even when --headless is not given.
    bool windowed = !options.headless && options.scenario.empty() && !autoplay;
    std::unique_ptr<engine::Backend> backend;
    try {
        // The default 540 × 960 is meant for windows. A headless run uses those fields only when
        // windowGiven is set and otherwise leaves the size to the backend's own default.
        if (windowed)
            backend = std::make_unique<engine::SdlBackend>(options.windowWidth, options.windowHeight);
        else if (options.windowGiven)
            backend = std::make_unique<engine::HeadlessBackend>(options.windowWidth, options.windowHeight);
        else
            backend = std::make_unique<engine::HeadlessBackend>();
    } catch (const std::runtime_error& failure) {
        std::cerr << "tilesafari: " << failure.what() << " (try --headless)\n";
        return 1;
    }
    engine::Engine engine(backend.get());
    game::registerGameContent();
    registerSmokeScene();
    game::editor::registerEditorContent();
    // Autoplay starts from Home whatever --scene says. The content is registered just above
    // because the scene is looked up by name here.
    if (!engine.startWith(autoplay ? "Home" : options.scene)) {
        std::cerr << engine.unknownSceneMessage(options.scene) << '\n';
        return 2;
    }
    if (autoplay) {
        int status = runAutoplay(options, engine);
        // Deleted only after runAutoplay has returned, so the wins stay readable for the whole
        // run.
        if (ownDataFolder)
            std::filesystem::remove_all(options.dataDir);
        return status;
    }
#ifdef __EMSCRIPTEN__
    if (windowed) {
        engine::web::installPageServices();
        engine::web::exposeTestHook([] { return dumpState().dump(); });
        engine::web::runOnAnimationFrames(static_cast<engine::SdlBackend&>(*backend), engine);
    }
#endif
    // The cast holds because windowed has not changed since it selected the SdlBackend above.
    if (windowed)
        return engine::runWindowed(static_cast<engine::SdlBackend&>(*backend), engine);
    return runHeadless(options, engine, *backend);
}

}  // namespace app
