// Reads the program's command line options; every fault is one line naming the option.
#include "app/CommandLine.h"

#include <charconv>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <tuple>
#include <utility>

#include "game/board/modes/BoardMode.h"

namespace app {

const char* const usage =
        "usage: tilesafari [--scene NAME] [--data-dir DIR] [--resources DIR] [--seed N] [--lang CODE]\n"
        "                  [--clock YYYY-MM-DDTHH:MM:SS] [--window WxH] [--headless] [--scenario FILE]\n"
        "                  [--screenshot FILE.png] [--help] [--version]\n"
        "                  [--autoplay classic|travel|unlimited --levels A-B [--runs N]]\n"
        "                  [--dev-project DIR] [--icon-folder DIR] [--check-assets]\n"
        "                  [--autoplay endless|zumbla [--runs N]]\n";

namespace {

template <class Number>
std::optional<Number> number(const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Two whole numbers around a separator: "540x960", "1-200".
std::optional<std::pair<int, int>> numberPair(const std::string& text, char separator) {
    auto at = text.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    auto first = number<int>(text.substr(0, at));
    auto second = number<int>(text.substr(at + 1));
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<std::int64_t> localMoment(const std::string& text) {
    std::tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    if (stream.fail())
        return std::nullopt;
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

}  // namespace

std::string autoplayModeFault(const std::string& name) {
    if (game::boardModeNamed(name) || name == "endless" || name == "zumbla")
        return {};
    std::string modes;
    for (const game::BoardMode& mode : game::boardModes())
        modes += game::commandLineName(mode) + ", ";
    return "--autoplay takes " + modes + "endless or zumbla, not " + name;
}

ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        auto missing = [&] { return ParseResult{std::nullopt, option + " needs a value"}; };
        if (!option.starts_with("--"))
            return {std::nullopt, "unexpected " + option + ": every option starts with --"};
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        if (option == "--check-assets") {
            options.checkAssets = true;
            continue;
        }
        std::optional<std::string> text = value();
        if (!text)
            return missing();
        if (option == "--scene") {
            options.scene = *text;
        } else if (option == "--data-dir") {
            if (text->empty())
                return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = *text;
        } else if (option == "--resources") {
            if (text->empty())
                return {std::nullopt, "--resources needs a folder"};
            options.resources = *text;
        } else if (option == "--seed") {
            options.seed = number<std::uint64_t>(*text);
            if (!options.seed)
                return {std::nullopt, "--seed takes a whole number, not " + *text};
        } else if (option == "--lang") {
            options.language = *text;
        } else if (option == "--clock") {
            options.clock = localMoment(*text);
            if (!options.clock)
                return {std::nullopt, "--clock takes a local time like 2026-12-22T18:30:00"};
        } else if (option == "--window") {
            auto size = numberPair(*text, 'x');
            if (!size || size->first <= 0 || size->second <= 0)
                return {std::nullopt, "--window takes WIDTHxHEIGHT, like 540x960"};
            std::tie(options.windowWidth, options.windowHeight) = *size;
            options.windowGiven = true;
        } else if (option == "--scenario") {
            options.scenario = *text;
        } else if (option == "--screenshot") {
            options.screenshot = *text;
        } else if (option == "--autoplay") {
            if (std::string fault = autoplayModeFault(*text); !fault.empty())
                return {std::nullopt, fault};
            options.autoplay = *text;
        } else if (option == "--levels") {
            auto levels = numberPair(*text, '-');
            if (!levels || levels->first < 1 || levels->second < levels->first)
                return {std::nullopt, "--levels takes FIRST-LAST, like 1-200"};
            std::tie(options.firstLevel, options.lastLevel) = *levels;
        } else if (option == "--runs") {
            auto runs = number<int>(*text);
            if (!runs || *runs < 1)
                return {std::nullopt, "--runs takes a whole number of plays per level, like 3"};
            options.runs = *runs;
        } else if (option == "--dev-project") {
            options.devProject = *text;
        } else if (option == "--icon-folder") {
            options.iconFolder = *text;
        } else {
            return {std::nullopt, "unknown option " + option};
        }
    }
    // Only the board modes have levels; the runs of Endless and Zumbla are all alike.
    if (game::boardModeNamed(options.autoplay) && options.firstLevel == 0)
        return {std::nullopt, "--autoplay needs --levels FIRST-LAST"};
    return {options, {}};
}

}  // namespace app
