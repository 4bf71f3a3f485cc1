// Collects the dump's built-in keys from the engine and appends the game's own sections.
#include "app/Dump.h"

#include <cmath>

#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/focus.h"
#include "platform/inspect.h"
#include "platform/scenes.h"
#include "platform/timing.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// Takes a snapshot of the running game as one JSON object, with keys in the order they are added.
// dumpState asks the current engine and the platform services for the built-in values, walks the
// object tree once for names and once for texts, and adds the registered sections last. Taking a
// dump changes state, because it collects the started sounds.
double rounded(double value) {
    // Keeps three decimals: 1.23456 becomes 1234.56, rounds to 1235 and comes back as 1.235.
    return std::round(value * 1000) / 1000;
}

ordered_json shownObjects() {
    ordered_json names = ordered_json::array();
    engine::Engine::current().walk([&](engine::Object& object) {
        if (!object.activeInHierarchy() || !object.listedInDump())
            return false;
        if (!object.name().empty())
            names.push_back(object.name());
        return true;
    });
    return names;
}

// Labels that share a name (one counter on each booster) are listed together, in hierarchy order.
void addLabel(ordered_json& texts, const std::string& name, const std::string& text) {
    if (!texts.contains(name)) {
        texts[name] = text;
        return;
    }
    ordered_json& entry = texts[name];
    // The second label of a name turns the plain text into a list: "3", then ["3","5"], then
    // ["3","5","2"].
    if (!entry.is_array())
        entry = ordered_json::array({entry});
    entry.push_back(text);
}

ordered_json labels() {
    ordered_json texts = ordered_json::object();
    engine::Engine::current().walk([&](engine::Object& object) {
        // listedInDump() is not asked here, unlike in shownObjects.
        if (!object.activeInHierarchy())
            return false;
        if (auto* label = object.get<engine::Text>(); label && !object.name().empty())
            addLabel(texts, object.name(), label->text);
        return true;
    });
    return texts;
}

ordered_json music() {
    auto state = engine::audio::musicState();
    // No music state and a state without a clip name both show as null.
    ordered_json clip = state && !state->clip.empty() ? ordered_json(state->clip) : ordered_json(nullptr);
    return {{"clip", clip}, {"playing", state && state->playing}};
}

}  // namespace

ordered_json dumpState() {
    ordered_json dump;
    dump["scene"] = engine::activeScene();
    dump["frame"] = engine::Engine::current().frameCount();
    dump["time"] = rounded(engine::time());
    dump["timeScale"] = engine::timeScale();
    dump["shown"] = shownObjects();
    dump["labels"] = labels();
    dump["sounds"] = engine::audio::takeStartedEffects();
    dump["music"] = music();
    const std::optional<std::string> focused = engine::focus::focusedName();
    dump["focus"] = focused ? ordered_json(*focused) : ordered_json(nullptr);
    ordered_json sections = engine::inspect::sections();
    // Added last, so a section named like a built-in key replaces that key's value.
    for (auto& [key, value] : sections.items())
        dump[key] = value;
    return dump;
}

}  // namespace app
