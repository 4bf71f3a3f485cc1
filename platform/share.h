// Sharing one text. On desktop and in browsers the text goes to the clipboard, with a toast saying so.
#pragma once

#include <functional>
#include <string>

namespace engine::share {

// Records the text, puts it on the clipboard through the backend's handler and shows
// "Link copied to clipboard" for two seconds.
void shareText(const std::string& text);
// The last text shared; empty before the first.
const std::string& lastShared();
void setClipboardHandler(std::function<void(const std::string&)> handler);

}  // namespace engine::share
