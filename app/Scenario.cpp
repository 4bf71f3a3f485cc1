// Reads scenario steps one line at a time and plays them through real input and real frames.
#include "app/Scenario.h"

#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Dump.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/ScriptedKeys.h"
#include "platform/input.h"
#include "platform/scenes.h"

namespace app {

namespace {

// Seconds: far beyond any real wait, and its frame count still fits a long.
constexpr double longestWait = 1e15;

struct Fault {
    std::string message;
};

// A save file's bytes need not be UTF-8; the dump shows what is not as U+FFFD.
void printDump(std::ostream& out) {
    out << dumpState().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n'
        << std::flush;
}

// No frame follows the one in which the game quit.
void runFrames(engine::Engine& engine, long count) {
    for (long i = 0; i < count && !engine.quitRequested(); ++i)
        engine.frame(scenarioFrame);
}

engine::Object& objectNamed(const std::string& name) {
    engine::Object* object = engine::findByName(name);
    if (!object)
        throw Fault{"no active object named \"" + name + "\""};
    return *object;
}

engine::Vec2 pixelOf(const std::string& name) {
    return engine::worldToScreen(objectNamed(name).position());
}

// A press and its release on the same pixel, then the frame that delivers them.
void tapAt(engine::Engine& engine, engine::Vec2 pixel) {
    engine::input::pointerDown(pixel);
    engine::input::pointerUp(pixel);
    runFrames(engine, 1);
}

long wholeNumber(std::istringstream& words, const std::string& step) {
    long value = 0;
    if (!(words >> value) || value < 0)
        throw Fault{step + " needs a whole number"};
    return value;
}

void runStep(const std::string& step, std::istringstream& words, engine::Engine& engine, std::ostream& out) {
    if (step == "scene") {
        std::string name;
        if (!(words >> name))
            throw Fault{"scene needs a name"};
        if (!engine::hasScene(name))
            throw Fault{"unknown scene \"" + name + "\""};
        engine::loadScene(name);
        runFrames(engine, 1);
    } else if (step == "frames") {
        runFrames(engine, wholeNumber(words, step));
    } else if (step == "wait") {
        double seconds = 0;
        if (!(words >> seconds) || seconds < 0 || seconds > longestWait)
            throw Fault{"wait needs a number of seconds from 0 to 1e15"};
        runFrames(engine, std::lround(seconds / scenarioFrame));
    } else if (step == "tap") {
        std::string name;
        if (!(words >> name))
            throw Fault{"tap needs an object name"};
        tapAt(engine, pixelOf(name));
    } else if (step == "tapat") {
        engine::Vec2 pixel;
        if (!(words >> pixel.x >> pixel.y))
            throw Fault{"tapat needs two pixel coordinates"};
        tapAt(engine, pixel);
    } else if (step == "drag") {
        std::vector<engine::Vec2> pixels;
        for (std::string name; words >> name;)
            pixels.push_back(pixelOf(name));
        if (pixels.size() < 2)
            throw Fault{"drag needs at least two object names"};
        engine::input::pointerDown(pixels.front());
        for (std::size_t i = 1; i < pixels.size(); ++i)
            engine::input::pointerMove(pixels[i]);
        engine::input::pointerUp(pixels.back());
        runFrames(engine, 1);
    } else if (step == "key") {
        std::string key;
        if (!(words >> key) || !engine::headless::pressKey(key))
            throw Fault{"key needs a key name SDL knows (Right, Return, space, h) or back"};
        runFrames(engine, 1);
    } else if (step == "pad") {
        std::string button;
        if (!(words >> button) || !engine::headless::pressPadButton(button))
            throw Fault{"pad needs a gamepad button name SDL knows (a, b, start, dpright)"};
        runFrames(engine, 1);
    } else if (step == "dump") {
        printDump(out);
    } else if (step == "screenshot") {
        std::string file;
        if (!(words >> file))
            throw Fault{"screenshot needs a file name"};
        if (!engine.backend() || !engine.backend()->saveScreenshot(file))
            throw Fault{"could not write " + file};
    } else {
        throw Fault{"unknown step \"" + step + "\""};
    }
}

}  // namespace

int runScenario(const std::string& text, const std::string& name, engine::Engine& engine, std::ostream& out,
                std::ostream& err) {
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string step;
        if (!(words >> step))
            continue;
        try {
            runStep(step, words, engine, out);
        } catch (const Fault& fault) {
            err << name << ":" << lineNumber << ": " << fault.message << '\n';
            return 2;
        }
        // The game quit as a player would see it end: the steps after it never happen.
        if (engine.quitRequested()) {
            printDump(out);
            return 0;
        }
    }
    return 0;
}

}  // namespace app
