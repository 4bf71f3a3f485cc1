// Sharing one text. On desktop the text goes to the clipboard, with a toast saying so; a browser with a
// share sheet of its own shows that instead.
#pragma once

#include <functional>
#include <string>

#include "platform/resources.h"

namespace engine::share {

// Records the text, puts it on the clipboard through the backend's handler and shows the notice
// ("Link copied to clipboard", or its translation in the font that has its letters) for two seconds.
void shareText(const std::string& text, const std::string& copiedNotice = "Link copied to clipboard",
               Font noticeFont = {});
// The last text shared; empty before the first.
const std::string& lastShared();
void setClipboardHandler(std::function<void(const std::string&)> handler);
// The platform's own share sheet: returns false when there is none, and the clipboard and toast serve.
// The sheet confirms itself, so no toast follows it.
void setShareSheetHandler(std::function<bool(const std::string&)> handler);

}  // namespace engine::share
