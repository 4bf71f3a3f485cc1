// One line of a scenario file read into the step it names, before anything runs: the reader the
// scenario runner uses, and the one the fuzzer feeds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace app {

// The longest a step may play: an hour, 216,000 frames of 1/60 s. A headless run plays a few thousand
// frames a second, so even such a step ends within minutes; a larger count would never end.
inline constexpr int longestWaitSeconds = 3600;
inline constexpr long longestFrames = longestWaitSeconds * 60L;

struct ScenarioStep {
    enum class Kind { Scene, Frames, Tap, TapAt, Drag, Key, Pad, Dump, Screenshot };
    Kind kind = Kind::Dump;
    long frames = 0;  // Frames: `frames N` and `wait S`, counted in frames
    // Scene: the scene; Tap: the object; Drag: the objects; Key, Pad: the key or button, by SDL's
    // name ("back" is the back key), known or not only when pressed; Screenshot: the file.
    std::vector<std::string> names;
    engine::Vec2 pixel;  // TapAt
};

// The step on the line, or nothing for a blank or comment line; a faulty line gives its fault.
struct StepRead {
    std::optional<ScenarioStep> step;
    std::string fault;  // one line, empty unless the line is faulty
};

StepRead readScenarioStep(std::string_view line);

}  // namespace app
