// Plays scenario steps one line at a time (ScenarioStep reads them) through real input and real frames.
#include "app/Scenario.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "app/Dump.h"
#include "app/ScenarioStep.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/headless/ScriptedKeys.h"
#include "platform/input.h"
#include "platform/scenes.h"

namespace app {

namespace {

// Plays a scenario's text against a live engine, one line at a time. Each line is read into a
// step, which runStep turns into scene, input or output calls; input steps are followed by one
// frame that takes them in. A step that cannot be carried out throws a Fault from wherever the
// trouble shows, and runScenario catches it, reports it with the line number and stops with status
// 2. A quit request also ends the run early, but with status 0 and a last dump.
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

// Looks the object up when the step runs, so a tap lands where the object is after the frames so
// far.
engine::Vec2 pixelOf(const std::string& name) {
    return engine::worldToScreen(objectNamed(name).position());
}

// A press and its release on the same pixel, then the frame that delivers them.
void tapAt(engine::Engine& engine, engine::Vec2 pixel) {
    engine::input::pointerDown(pixel);
    engine::input::pointerUp(pixel);
    runFrames(engine, 1);
}

void runStep(const ScenarioStep& step, engine::Engine& engine, std::ostream& out) {
    using Kind = ScenarioStep::Kind;
    switch (step.kind) {
        case Kind::Scene:
            // Checked first so that an unknown name becomes a fault with its line number.
            if (!engine::hasScene(step.names[0]))
                throw Fault{"unknown scene \"" + step.names[0] + "\""};
            engine::loadScene(step.names[0]);
            runFrames(engine, 1);
            break;
        case Kind::Frames:
            runFrames(engine, step.frames);
            break;
        case Kind::Tap:
            tapAt(engine, pixelOf(step.names[0]));
            break;
        case Kind::TapAt:
            tapAt(engine, step.pixel);
            break;
        case Kind::Drag: {
            std::vector<engine::Vec2> pixels;
            // All the names are turned into pixels before the press, so a missing object faults
            // without leaving a pointer held down.
            for (const std::string& name : step.names)
                pixels.push_back(pixelOf(name));
            engine::input::pointerDown(pixels.front());
            // Press, moves and release are all queued before the single frame below, so no frame
            // runs between two points of the drag.
            for (std::size_t i = 1; i < pixels.size(); ++i)
                engine::input::pointerMove(pixels[i]);
            engine::input::pointerUp(pixels.back());
            runFrames(engine, 1);
            break;
        }
        case Kind::Key:
            if (!engine::headless::pressKey(step.names[0]))
                throw Fault{"key needs a key name SDL knows (Right, Return, space, h) or back, not " +
                            step.names[0]};
            runFrames(engine, 1);
            break;
        case Kind::Pad:
            // False means the name is not known, which stops the scenario instead of skipping the
            // step.
            if (!engine::headless::pressPadButton(step.names[0]))
                throw Fault{"pad needs a gamepad button name SDL knows (a, b, start, dpright), not " +
                            step.names[0]};
            runFrames(engine, 1);
            break;
        case Kind::Dump:
            printDump(out);
            break;
        case Kind::Screenshot:
            // An engine without a backend has no picture to save and gives the same fault as a
            // failed write.
            if (!engine.backend() || !engine.backend()->saveScreenshot(step.names[0]))
                throw Fault{"could not write " + step.names[0]};
            break;
    }
}

}  // namespace

int runScenario(const std::string& text, const std::string& name, engine::Engine& engine, std::ostream& out,
                std::ostream& err) {
    std::istringstream lines(text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Raised before the line is read, so the first line is reported as 1 and lines without a
        // step count too.
        ++lineNumber;
        const StepRead read = readScenarioStep(line);
        std::string fault = read.fault;
        try {
            // A line that gives neither a step nor a fault is passed over.
            if (read.step)
                runStep(*read.step, engine, out);
        } catch (const Fault& failed) {
            fault = failed.message;
        }
        // Faults from reading and from running meet here. The first one ends the scenario, since
        // later steps may depend on the one that failed.
        if (!fault.empty()) {
            err << name << ":" << lineNumber << ": " << fault << '\n';
            return 2;
        }
        // The game quit as a player would see it end: the steps after it never happen.
        if (engine.quitRequested()) {
            // The closing dump lets the output show the state in which the game quit, even if no
            // dump step was reached.
            printDump(out);
            return 0;
        }
    }
    return 0;
}

}  // namespace app
