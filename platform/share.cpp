// Text sharing through the platform's share sheet, or the clipboard confirmed by a toast.
#include "platform/share.h"

#include <utility>

#include "platform/toast.h"

namespace engine::share {
namespace {

struct State {
    std::string lastShared;
    std::function<void(const std::string&)> clipboardHandler;
    std::function<bool(const std::string&)> shareSheetHandler;
};

// Built on the first call, so a handler can be set even while other files' statics are being
// initialised.
State& state() {
    static State current;
    return current;
}

}  // namespace

void shareText(const std::string& text, const std::string& copiedNotice, Font noticeFont) {
    // Recorded before either handler runs, so lastShared() holds the text whichever way it goes.
    state().lastShared = text;
    if (state().shareSheetHandler && state().shareSheetHandler(text)) {
        return;
    }
    if (state().clipboardHandler) {
        state().clipboardHandler(text);
    }
    toast::show(copiedNotice, 2.0f, std::move(noticeFont));
}

// Refers to the live record, which the next shareText() overwrites; copy it to keep it.
const std::string& lastShared() {
    return state().lastShared;
}

// Replaces the earlier handler; an empty function removes it.
void setClipboardHandler(std::function<void(const std::string&)> handler) {
    state().clipboardHandler = std::move(handler);
}

void setShareSheetHandler(std::function<bool(const std::string&)> handler) {
    state().shareSheetHandler = std::move(handler);
}

}  // namespace engine::share
