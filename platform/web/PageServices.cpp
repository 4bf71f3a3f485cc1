// The page's services: each hands its work to the page script (platform/web/page/loader.js).
#include "platform/PageServices.h"

#include <emscripten.h>

#include <string>

#include "platform/device.h"
#include "platform/share.h"
#include "platform/speech.h"
#include "platform/storage.h"

namespace engine::web {
namespace {

// A browser cannot follow a store app's link: the store's web page of the same app opens instead.
std::string linkForBrowser(const std::string& url) {
    const std::string storeApp = "market://details?id=";
    if (url.rfind(storeApp, 0) != 0)
        return url;
    return "https://" + device::setting("storeWebHost") +
           "/store/apps/details?id=" + url.substr(storeApp.size());
}

}  // namespace

void installPageServices() {
    share::setShareSheetHandler([](const std::string& text) {
        return EM_ASM_INT({ return tilesafariPage.shareSheet(UTF8ToString($0)); }, text.c_str()) != 0;
    });
    share::setClipboardHandler([](const std::string& text) {
        EM_ASM({ tilesafariPage.copyToClipboard(UTF8ToString($0)); }, text.c_str());
    });
    device::setUrlHandler([](const std::string& url) {
        EM_ASM({ tilesafariPage.openInNewTab(UTF8ToString($0)); }, linkForBrowser(url).c_str());
    });
    speech::setListener([](const std::string& words) {
        EM_ASM({ tilesafariPage.say(UTF8ToString($0)); }, words.c_str());
    });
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
