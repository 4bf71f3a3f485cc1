// What the page offers the game instead of a desktop: its folders, its own address, the share sheet,
// new tabs for links, the screen's wake lock, the save folder's copy in IndexedDB, the wish for less
// motion, and its live region, where a screen reader hears what the game says (engine::speech).
#pragma once

#include <string>

namespace engine::web {

// The loader unpacks the resources here and mounts the IndexedDB-backed save folder here.
inline constexpr const char* resourcesFolder = "/resources";
inline constexpr const char* saveFolder = "/save";

// Shares through the browser's share sheet where there is one, else the clipboard; links open in a
// new tab; what the game says goes to the live region. Call after the SDL backend is made: it replaces
// the backend's desktop handlers.
void installPageServices();

// The page's own address, without its query or fragment: the game's page in a browser.
std::string pageAddress();

// Holds the screen awake (a wake lock, where the browser grants one) or lets it sleep again.
void keepScreenAwake(bool awake);

// Copies the save folder to IndexedDB, so that a reload or a closed tab keeps what was saved.
void flushSaves();

// The browser's prefers-reduced-motion.
bool prefersReducedMotion();

}  // namespace engine::web
