// Device facts kept in one place, with the overrides that make tests and scripted runs repeatable.
#include "platform/device.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#ifdef __EMSCRIPTEN__
#include "platform/PageServices.h"
#endif

namespace engine::device {
namespace {

// Answers which language, motion wish, settings, page address and time the program sees, all from
// one State object reached through state(). For language, motion and clock an override wins while
// it is set, and passing nullopt brings back the environment, the browser or desktop wish, or the
// system clock. Settings stay empty until loadSettings() succeeds, and applicationId() and the
// desktop gamePage() read from them. Links go through openUrl() to whatever handler the backend
// has set.
struct State {
    std::optional<std::string> languageOverride;
    std::optional<bool> reducedMotionOverride;
    bool desktopWishForLessMotion = false;
    std::map<std::string, std::string, std::less<>> settings;
    std::vector<std::string> openedUrls;
    std::function<bool(const std::string&)> urlHandler;
    std::optional<std::time_t> clockOverride;
};

// Built on the first call, so static initializers in other files may use it too.
State& state() {
    static State current;
    return current;
}

// "vi_VN.UTF-8" gives "vi"; "C", "POSIX" and anything without a two-letter language give nothing.
std::optional<std::string> languageOfLocale(std::string_view locale) {
    // Without a separator the whole text is taken as the language. "fil_PH" leaves the three
    // letters fil and so gives nothing.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.size() != 2 || !std::isalpha(static_cast<unsigned char>(language[0])) ||
        !std::isalpha(static_cast<unsigned char>(language[1]))) {
        return std::nullopt;
    }
    std::string code;
    for (const char letter : language) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return code;
}

}  // namespace

std::string systemLanguage() {
    // The override is returned as it was set, neither lower-cased nor checked for two letters.
    if (state().languageOverride) {
        return *state().languageOverride;
    }
    // The first variable that is set decides, as for every other program on the machine.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first filled one ends the search even if it names
        // no language: LC_ALL=C gives "en" although LANG is vi_VN.UTF-8.
        if (value != nullptr && *value != '\0') {
            return languageOfLocale(value).value_or("en");
        }
    }
    return "en";
}

void setLanguageOverride(std::optional<std::string> code) {
    state().languageOverride = std::move(code);
}

bool prefersReducedMotion() {
    // An override of false counts too: it hides a wish for less motion instead of falling through
    // to it.
    if (state().reducedMotionOverride)
        return *state().reducedMotionOverride;
#ifdef __EMSCRIPTEN__
    return web::prefersReducedMotion();
#else
    return state().desktopWishForLessMotion;
#endif
}

void setReducedMotionOverride(std::optional<bool> reduced) {
    state().reducedMotionOverride = reduced;
}

void setDesktopWishForLessMotion(bool reduced) {
    state().desktopWishForLessMotion = reduced;
}

bool loadSettings(std::string_view jsonText) {
    // With false as the last argument, bad JSON gives a discarded value instead of an exception,
    // and that is not an object.
    const auto object = nlohmann::json::parse(jsonText, nullptr, false);
    if (!object.is_object()) {
        return false;
    }
    state().settings.clear();
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            state().settings[key] = value.get<std::string>();
        }
    }
    return true;
}

std::string setting(std::string_view key) {
    const auto found = state().settings.find(key);
    return found == state().settings.end() ? std::string() : found->second;
}

std::string applicationId() {
    return setting("applicationId");
}

std::string gamePage() {
#ifdef __EMSCRIPTEN__
    return web::pageAddress();
#else
    return setting("projectPage");
#endif
}

bool openUrl(const std::string& url) {
    // Recorded before the handler is asked, so openedUrls() also lists links that nothing opened.
    state().openedUrls.push_back(url);
    return state().urlHandler && state().urlHandler(url);
}

const std::vector<std::string>& openedUrls() {
    return state().openedUrls;
}

void setUrlHandler(std::function<bool(const std::string&)> handler) {
    state().urlHandler = std::move(handler);
}

namespace {

std::time_t now() {
    return state().clockOverride.value_or(std::time(nullptr));
}

}  // namespace

std::tm localClock() {
    const std::time_t moment = now();
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

std::tm utcClock() {
    const std::time_t moment = now();
    std::tm utc{};
    gmtime_r(&moment, &utc);
    return utc;
}

// While set, the clock stands still: with 0, utcClock() gives tm_year 70, tm_mon 0 and tm_mday 1
// at every call.
void setClockOverride(std::optional<std::time_t> moment) {
    state().clockOverride = moment;
}

}  // namespace engine::device
