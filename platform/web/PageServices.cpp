// The page's services: each hands its work to the page script (platform/web/page/loader.js).
#include "platform/web/PageServices.h"

#include <emscripten.h>

#include <string>

#include "platform/device.h"
#include "platform/share.h"

namespace engine::web {

void installPageServices() {
    share::setClipboardHandler([](const std::string& text) {
        EM_ASM({ tilesafariPage.share(UTF8ToString($0)); }, text.c_str());
    });
    device::setUrlHandler([](const std::string& url) {
        EM_ASM({ tilesafariPage.openInNewTab(UTF8ToString($0)); }, url.c_str());
    });
}

void flushSaves() {
    EM_ASM(tilesafariPage.flushSaves(););
}

}  // namespace engine::web
