// Scenario lines are words: the step, then its values, and nothing after them. Numbers are read whole,
// in decimal, so "0x10" or "5s" is a fault rather than the number it starts with.
#include "app/ScenarioStep.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "app/Scenario.h"

namespace app {

namespace {

// Thrown by the readers below and caught in readScenarioStep, so a fault can leave from any depth
// without each reader passing it back.
struct Fault {
    std::string message;
};

// Hands out the words of one line from left to right. Each read consumes its word, so the order of
// calls decides which value goes where.
class Words {
public:
    // Everything from the first # is dropped, even inside a word: "tap Box#2" reads as "tap Box".
    // Without a # find gives npos, and substr keeps the whole line.
    explicit Words(std::string_view line) : stream_(std::string(line.substr(0, line.find('#')))) {}

    std::optional<std::string> next() {
        std::string word;
        if (stream_ >> word)
            return word;
        return std::nullopt;
    }
    // The words left, as they stand.
    std::string rest() {
        std::string left;
        // Skipping white space first makes trailing blanks count as nothing left. Once the words
        // have run out the read fails and leaves the text empty.
        std::getline(stream_ >> std::ws, left);
        return left;
    }

private:
    std::istringstream stream_;
};

std::optional<long> wholeNumber(const std::optional<std::string>& word) {
    if (!word)
        return std::nullopt;
    long value = 0;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
    // from_chars stops at the first character it can't use, so "5s" ends early and is refused
    // here. A value too large for long sets the error instead.
    if (error != std::errc{} || end != word->data() + word->size())
        return std::nullopt;
    return value;
}

// A number written in decimal ("1.5", "2e3"); strtod alone would take "0x10", "inf" and "nan" too.
std::optional<double> decimalNumber(const std::optional<std::string>& word) {
    if (!word || word->empty() || word->find_first_not_of("0123456789.eE+-") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(word->c_str(), &end);
    // The character filter still lets through text such as "1-2", where strtod stops after the 1.
    // "1e999" passes as infinity, so callers must check the range.
    if (end != word->c_str() + word->size())
        return std::nullopt;
    return value;
}

// A name the step needs; `fault` when the line has none.
std::string nameOrFault(Words& words, const char* fault) {
    std::optional<std::string> name = words.next();
    if (!name)
        throw Fault{fault};
    return *name;
}

long framesOf(Words& words) {
    const std::optional<long> count = wholeNumber(words.next());
    if (!count || *count < 0)
        throw Fault{"frames needs a whole number"};
    if (*count > longestFrames)
        throw Fault{"frames takes at most " + std::to_string(longestFrames) + ", an hour of play"};
    return *count;
}

long framesOfWait(Words& words) {
    const std::optional<double> seconds = decimalNumber(words.next());
    if (!seconds || !(*seconds >= 0 && *seconds <= longestWaitSeconds))
        throw Fault{"wait needs a number of seconds from 0 to " + std::to_string(longestWaitSeconds)};
    // Rounds to the nearest frame: 0.01 s is about 0.6 and plays one frame, 0.005 s plays none. As
    // a float the frame is slightly over 1/60 s, so truncating would turn 3600 s into 215,999
    // frames.
    return std::lround(*seconds / scenarioFrame);
}

engine::Vec2 pixelOf(Words& words) {
    const std::optional<double> x = decimalNumber(words.next());
    const std::optional<double> y = decimalNumber(words.next());
    const auto isPixel = [](std::optional<double> at) {
        // Keeps the narrowing to float below in range and refuses infinity. Negative coordinates
        // pass.
        return at && std::abs(*at) <= std::numeric_limits<float>::max();
    };
    if (!isPixel(x) || !isPixel(y))
        throw Fault{"tapat needs two pixel coordinates"};
    return {static_cast<float>(*x), static_cast<float>(*y)};
}

// Takes only the words its step needs and leaves the others for the caller to refuse. Both
// "frames" and "wait" become Kind::Frames.
ScenarioStep stepOf(const std::string& step, Words& words) {
    using Kind = ScenarioStep::Kind;
    if (step == "scene")
        return {Kind::Scene, 0, {nameOrFault(words, "scene needs a name")}, {}};
    if (step == "frames")
        return {Kind::Frames, framesOf(words), {}, {}};
    if (step == "wait")
        return {Kind::Frames, framesOfWait(words), {}, {}};
    if (step == "tap")
        return {Kind::Tap, 0, {nameOrFault(words, "tap needs an object name")}, {}};
    if (step == "tapat")
        return {Kind::TapAt, 0, {}, pixelOf(words)};
    if (step == "drag") {
        ScenarioStep drag{Kind::Drag, 0, {}, {}};
        // Takes every word left, so a drag never has surplus words.
        for (std::optional<std::string> name; (name = words.next());)
            drag.names.push_back(*name);
        if (drag.names.size() < 2)
            throw Fault{"drag needs at least two object names"};
        return drag;
    }
    if (step == "key")
        return {Kind::Key, 0, {nameOrFault(words, "key needs a key name (Right, Return, space, h) or back")}, {}};
    if (step == "pad")
        return {Kind::Pad, 0, {nameOrFault(words, "pad needs a gamepad button name (a, b, start, dpright)")}, {}};
    if (step == "dump")
        return {Kind::Dump, 0, {}, {}};
    if (step == "screenshot")
        return {Kind::Screenshot, 0, {nameOrFault(words, "screenshot needs a file name")}, {}};
    throw Fault{"unknown step \"" + step + "\""};
}

}  // namespace

StepRead readScenarioStep(std::string_view line) {
    Words words(line);
    const std::optional<std::string> step = words.next();
    if (!step)
        return {};
    try {
        ScenarioStep read = stepOf(*step, words);
        // Checked only after the step itself was read, so a bad value is reported before a surplus
        // word: "tap Box 2" faults on "2".
        if (const std::string rest = words.rest(); !rest.empty())
            return {std::nullopt, *step + " takes nothing more, not \"" + rest + "\""};
        return {std::move(read), {}};
    } catch (const Fault& fault) {
        return {std::nullopt, fault.message};
    }
}

}  // namespace app
