// Reads the program's command line options; every fault is one line naming the option.
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "game/board/modes/BoardMode.h"

namespace app {

// Turns the argument list into an Options value or a single fault line. parseCommandLine sets the
// plain switches itself and looks other names up in two tables, one for text kept as given and one
// for values that a reader function has to parse. Readers write straight into the Options and
// return a fault, where an empty string means success; the first fault ends the parse and the
// half-filled Options are dropped. Checks that involve several options wait until all the
// arguments are read, so the options may come in any order.
const char* const usage =
        "usage: tilesafari [--scene NAME] [--data-dir DIR] [--resources DIR] [--seed N] [--lang CODE]\n"
        "                  [--clock YYYY-MM-DDTHH:MM:SS] [--window WxH] [--headless] [--scenario FILE]\n"
        "                  [--screenshot FILE.png] [--deals certified|plain] [--help] [--version]\n"
        "                  [--autoplay classic|travel|unlimited --levels A-B [--runs N]]\n"
        "                  [--dev-project DIR] [--icon-folder DIR] [--check-assets]\n"
        "                  [--autoplay endless|zumbla [--runs N]]\n";

namespace {

// Reads the whole text as a number or gives nothing. from_chars skips no spaces, takes no plus
// sign and reports values that do not fit. For "12x" it stops at the x, short of the end, so the
// text is refused; an empty text is refused as well. For an unsigned type a minus sign is a fault
// and does not wrap around.
template <class Number>
std::optional<Number> number(const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An argument as a fault line names it: control characters as \xNN, so the line stays one line.
std::string shown(const std::string& argument) {
    std::string text;
    for (const char c : argument) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters. As unsigned values they pass, so UTF-8 text is shown as typed.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            text += c;
            continue;
        }
        static constexpr char digits[] = "0123456789abcdef";
        // The high four bits pick the first digit and the low four the second: a newline, byte
        // 0x0A, becomes \x0a.
        text += {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
    }
    return text;
}

// Two whole numbers around a separator: "540x960", "1-200".
std::optional<std::pair<int, int>> numberPair(const std::string& text, char separator) {
    // Splits at the first separator, which matters when it is also the minus sign: "-5-10" has an
    // empty first half and is refused, while "5--3" reads as 5 and -3. Ranges are therefore left
    // to the callers.
    auto at = text.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    auto first = number<int>(text.substr(0, at));
    auto second = number<int>(text.substr(at + 1));
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

// The whole text must be the moment: "2026-12-22T18:30:00junk" is no time.
std::optional<std::int64_t> localMoment(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    // get_time stops once its format is filled, so anything still in the stream is trailing text.
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof())
        return std::nullopt;
    // Lets mktime work out whether daylight saving time applies at that moment. The zero left by
    // the initializer would declare standard time and shift summer times by the daylight saving
    // offset.
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

// The options whose value is a folder, a file or a code, kept as given; an empty one is a fault.
// (An empty --scene is an unknown scene, which the run names with the scenes there are.)
struct TextOption {
    const char* name;
    std::string Options::*field;
    // Ends the fault line, as in "--data-dir needs a folder". Null means an empty value is
    // accepted.
    const char* needs;
};

const TextOption textOptions[] = {
        {"--scene", &Options::scene, nullptr},
        {"--data-dir", &Options::dataDir, "a folder"},
        {"--resources", &Options::resources, "a folder"},
        {"--lang", &Options::language, "a language code, like en"},
        {"--scenario", &Options::scenario, "a file"},
        {"--screenshot", &Options::screenshot, "a file"},
        {"--dev-project", &Options::devProject, "a folder"},
        {"--icon-folder", &Options::iconFolder, "a folder"},
};

// The options whose value is read: each sets its fields, or returns its fault.
struct ReadOption {
    const char* name;
    // Returns an empty string when the value was accepted.
    std::string (*read)(Options& options, const std::string& value);
};

std::string readSeed(Options& options, const std::string& value) {
    // A value that cannot be read leaves the seed unset, and the next line takes that as the
    // fault.
    options.seed = number<std::uint64_t>(value);
    return options.seed ? "" : "--seed takes a whole number, not " + shown(value);
}

std::string readClock(Options& options, const std::string& value) {
    options.clock = localMoment(value);
    return options.clock ? "" : "--clock takes a local time like 2026-12-22T18:30:00";
}

std::string readWindow(Options& options, const std::string& value) {
    auto size = numberPair(value, 'x');
    if (!size || size->first <= 0 || size->second <= 0)
        return "--window takes WIDTHxHEIGHT, like 540x960";
    // Tested after the sign so that each fault gets its own message: "0x100" gets the general
    // form, "9000x100" the limit of 8192.
    if (size->first > largestWindowSide || size->second > largestWindowSide) {
        const std::string side = std::to_string(largestWindowSide);
        return "--window takes at most " + side + "x" + side + ", not " + shown(value);
    }
    std::tie(options.windowWidth, options.windowHeight) = *size;
    options.windowGiven = true;
    return {};
}

std::string readAutoplay(Options& options, const std::string& value) {
    // The same function words the fault in run(), so both places accept the same names.
    if (std::string fault = autoplayModeFault(value); !fault.empty())
        return fault;
    options.autoplay = value;
    return {};
}

std::string readLevels(Options& options, const std::string& value) {
    auto levels = numberPair(value, '-');
    // Levels count from 1 and both ends belong to the range: "7-7" is one level, while "0-5" and
    // "9-3" are refused.
    if (!levels || levels->first < 1 || levels->second < levels->first)
        return "--levels takes FIRST-LAST, like 1-200";
    std::tie(options.firstLevel, options.lastLevel) = *levels;
    return {};
}

std::string readRuns(Options& options, const std::string& value) {
    auto runs = number<int>(value);
    if (!runs || *runs < 1)
        return "--runs takes a whole number of plays per level, like 3";
    options.runs = *runs;
    return {};
}

std::string readDeals(Options& options, const std::string& value) {
    if (value != "certified" && value != "plain")
        return "--deals takes certified or plain, not " + shown(value);
    options.plainDeals = value == "plain";
    return {};
}

const ReadOption readOptions[] = {
        {"--seed", readSeed},         {"--clock", readClock},   {"--window", readWindow},
        {"--autoplay", readAutoplay}, {"--levels", readLevels}, {"--runs", readRuns},
        {"--deals", readDeals},
};

// Finds the table entry with this name, or null. The array is taken by reference so that its
// length is deduced and a new entry needs no count changed. The pointer leads into the table
// itself, which lasts as long as the program.
template <class Option, std::size_t count>
const Option* named(const Option (&options)[count], const std::string& name) {
    const auto found = std::find_if(std::begin(options), std::end(options),
                                    [&](const Option& option) { return name == option.name; });
    return found == std::end(options) ? nullptr : found;
}

std::string readText(Options& options, const TextOption& option, const std::string& value) {
    if (value.empty() && option.needs)
        return std::string(option.name) + " needs " + option.needs;
    // The member pointer from the table picks which string of the Options is written.
    options.*option.field = value;
    return {};
}

// The names of the board modes the level bot plays in a sentence, the last one after `last`:
// "classic, travel or unlimited".
std::string boardModeNames(const std::string& last) {
    std::vector<std::string> counted;
    for (const game::BoardMode& mode : game::boardModes())
        if (mode.counter)
            counted.push_back(game::commandLineName(mode));
    std::string names;
    // With three names and " or ", the first gets no separator, the second ", " and the last " or
    // ". The test for the first name comes before the one for the last, so a single name stands
    // alone. Passing ", " as `last` gives a plain list that the caller can continue.
    for (std::size_t i = 0; i < counted.size(); ++i)
        names += (i == 0 ? "" : i + 1 == counted.size() ? last : ", ") + counted[i];
    return names;
}

// An option the run would never read is a fault: it was meant for a run of another kind.
std::string unreadOption(const Options& options, bool levelsGiven, bool runsGiven) {
    const bool boardAutoplay = game::countedModeNamed(options.autoplay) != nullptr;
    if (levelsGiven && !boardAutoplay)
        return "--levels goes only with --autoplay " + boardModeNames(" or ");
    if (runsGiven && options.autoplay.empty())
        return "--runs goes only with --autoplay";
    // Endless and Zumbla have no levels: their runs are all alike.
    if (boardAutoplay && !levelsGiven)
        return "--autoplay needs --levels FIRST-LAST";
    return {};
}

}  // namespace

// Accepts the board modes the bot can play and the two score modes. The board names are gathered
// from the mode table, so the message follows that table; the score modes are spelled out here.
std::string autoplayModeFault(const std::string& name) {
    if (game::countedModeNamed(name) || name == "endless" || name == "zumbla")
        return {};
    return "--autoplay takes " + boardModeNames(", ") + ", endless or zumbla, not " + shown(name);
}

ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    bool levelsGiven = false;
    bool runsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Refers to the argument itself, not to position i, so it still names the option after i
        // has moved on to the value.
        const std::string& option = arguments[i];
        if (!option.starts_with("--"))
            return {std::nullopt, "unexpected " + shown(option) + ": every option starts with --"};
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--check-assets") {
            options.checkAssets = true;
        } else {
            const TextOption* text = named(textOptions, option);
            const ReadOption* read = named(readOptions, option);
            if (!text && !read)
                return {std::nullopt, "unknown option " + shown(option)};
            // Checked before the index moves, so the last argument cannot lead to a read past the
            // end.
            if (i + 1 >= arguments.size())
                return {std::nullopt, option + " needs a value"};
            // The next argument is the value whatever it looks like: "--scene --headless" asks for
            // a scene called "--headless" and does not switch to headless.
            const std::string& value = arguments[++i];
            if (std::string fault = text ? readText(options, *text, value) : read->read(options, value);
                !fault.empty())
                return {std::nullopt, fault};
        }
        // The fields cannot tell whether an option was given, since "--runs 1" equals the default.
        // These flags remember it for unreadOption.
        levelsGiven = levelsGiven || option == "--levels";
        runsGiven = runsGiven || option == "--runs";
    }
    if (std::string fault = unreadOption(options, levelsGiven, runsGiven); !fault.empty())
        return {std::nullopt, fault};
    return {options, {}};
}

}  // namespace app
