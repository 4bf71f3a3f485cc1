// Facts about the device the game runs on: language, motion, configuration values, links, the local
// and the UTC clock.
// Each can be overridden for tests and from the command line.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

// Two-letter lower-case code: the override when set, else from LC_ALL, LC_MESSAGES or LANG; "en" if unknown.
std::string systemLanguage();
void setLanguageOverride(std::optional<std::string> code);

// Whether the system asks programs for less motion: the override when set; in a browser its
// prefers-reduced-motion as the page has it now; elsewhere what the desktop backend read from the
// desktop when it started, false until then (a headless run never asks the desktop).
bool prefersReducedMotion();
void setReducedMotionOverride(std::optional<bool> reduced);
void setDesktopWishForLessMotion(bool reduced);

// Replaces the configuration values with a flat JSON object of strings (other values are skipped).
// False, keeping the old values, when the text is not a JSON object.
bool loadSettings(std::string_view jsonText);
// The configuration value, or an empty string when there is none.
std::string setting(std::string_view key);
std::string applicationId();

// The address of the game's own page, which rating and sharing open and pass on: in a browser the
// page's own address, elsewhere the "projectPage" setting.
std::string gamePage();

// Records the link and hands it to the backend's handler; false when nothing could open it (no
// handler, or the handler found no program for it).
bool openUrl(const std::string& url);
const std::vector<std::string>& openedUrls();
void setUrlHandler(std::function<bool(const std::string&)> handler);

// The local time now, or of the overriding moment when one is set.
std::tm localClock();
// The same moment in UTC: what the calendar day is the same for every player.
std::tm utcClock();
void setClockOverride(std::optional<std::time_t> moment);

}  // namespace engine::device
