// Fuzzes the scenario reader with any text, line by line as the runner reads it: it never crashes,
// and a line is a step, a fault or nothing. A fault is one line; a step holds what running it needs
// (its names, a pixel that is a number) and never more frames than a run can play.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ScenarioStep.h"
#include "fuzz/FuzzCheck.h"

namespace {

void checkStep(const app::ScenarioStep& step) {
    using Kind = app::ScenarioStep::Kind;
    FUZZ_CHECK(step.frames >= 0 && step.frames <= app::longestFrames);
    switch (step.kind) {
        case Kind::Scene:
        case Kind::Tap:
        case Kind::Key:
        case Kind::Pad:
        case Kind::Screenshot:
            FUZZ_CHECK(step.names.size() == 1 && !step.names[0].empty());
            break;
        case Kind::Drag:
            FUZZ_CHECK(step.names.size() >= 2);
            break;
        case Kind::TapAt:
            FUZZ_CHECK(std::isfinite(step.pixel.x) && std::isfinite(step.pixel.y));
            break;
        default:
            FUZZ_CHECK(step.names.empty());
    }
    for (const std::string& name : step.names)
        FUZZ_CHECK(name.find_first_of(" \t\n#") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const app::StepRead read = app::readScenarioStep(text.substr(0, end));
        FUZZ_CHECK(!(read.step && !read.fault.empty()));
        FUZZ_CHECK(read.fault.find('\n') == std::string::npos);
        if (read.step)
            checkStep(*read.step);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return 0;
}
