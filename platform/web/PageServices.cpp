// The page's services: each hands its work to the page script (platform/web/page/loader.js).
#include "platform/PageServices.h"

#include <emscripten.h>

#include <cstddef>
#include <string>

#include "platform/device.h"
#include "platform/share.h"
#include "platform/speech.h"
#include "platform/storage.h"

namespace engine::web {

void installPageServices() {
    share::setShareSheetHandler([](const std::string& text) {
        return EM_ASM_INT({ return tilesafariPage.shareSheet(UTF8ToString($0)); }, text.c_str()) != 0;
    });
    share::setClipboardHandler([](const std::string& text) {
        EM_ASM({ tilesafariPage.copyToClipboard(UTF8ToString($0)); }, text.c_str());
    });
    // A new tab always opens: the page cannot tell whether a blocker closed it again.
    device::setUrlHandler([](const std::string& url) {
        EM_ASM({ tilesafariPage.openInNewTab(UTF8ToString($0)); }, url.c_str());
        return true;
    });
    speech::setListener([](const std::string& words) {
        EM_ASM({ tilesafariPage.say(UTF8ToString($0)); }, words.c_str());
    });
}

std::string pageAddress() {
    const int bytes = EM_ASM_INT({ return lengthBytesUTF8(location.origin + location.pathname); });
    std::string address(static_cast<std::size_t>(bytes) + 1, '\0');
    EM_ASM({ stringToUTF8(location.origin + location.pathname, $0, $1); }, address.data(), bytes + 1);
    address.resize(static_cast<std::size_t>(bytes));
    return address;
}

void keepScreenAwake(bool awake) {
    EM_ASM({ tilesafariPage.keepScreenAwake($0 != 0); }, awake);
}

void flushSaves() {
    EM_ASM(tilesafariPage.flushSaves(););
}

bool prefersReducedMotion() {
    return EM_ASM_INT({ return window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0; }) != 0;
}

}  // namespace engine::web

extern "C" {

// The page script's word on the saves' copy in IndexedDB: `problem` is a storage::PageProblem.
EMSCRIPTEN_KEEPALIVE void tilesafari_saves_problem(int problem, const char* file) {
    engine::storage::reportPageProblem(static_cast<engine::storage::PageProblem>(problem), file);
}
}
