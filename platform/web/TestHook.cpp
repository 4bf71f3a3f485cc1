// The test hook's two questions, exported to the page script as plain C functions.
#include "platform/web/TestHook.h"

#include <emscripten.h>

#include <cstdio>
#include <utility>

#include "platform/drawing.h"
#include "platform/objects.h"

namespace engine::web {
namespace {

std::function<std::string()>& dumpText() {
    static std::function<std::string()> dump;
    return dump;
}

std::string& answer() {
    static std::string text;
    return text;
}

}  // namespace

void exposeTestHook(std::function<std::string()> dump) {
    dumpText() = std::move(dump);
}

}  // namespace engine::web

extern "C" {

// The scenario dump of this frame, as JSON text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tilesafari_test_dump() {
    auto& dump = engine::web::dumpText();
    engine::web::answer() = dump ? dump() : "{}";
    return engine::web::answer().c_str();
}

// The first active object of that name, in the canvas's drawable pixels: "[x,y]", or "null".
EMSCRIPTEN_KEEPALIVE const char* tilesafari_test_point(const char* name) {
    const engine::Object* object = engine::findByName(name);
    if (!object) {
        engine::web::answer() = "null";
    } else {
        const engine::Vec2 pixel = engine::worldToScreen(object->position());
        char text[64];
        std::snprintf(text, sizeof text, "[%.1f,%.1f]", static_cast<double>(pixel.x),
                      static_cast<double>(pixel.y));
        engine::web::answer() = text;
    }
    return engine::web::answer().c_str();
}
}
