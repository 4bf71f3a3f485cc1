// The saved tutorial flags, written to "Tutorial.json": the board's first-run tutorial, and the
// rules card each score mode shows the first time it opens.
#pragma once

#include <tuple>

#include "platform/json.h"

namespace game {

struct TutorialSpec {
    bool hasShowTutorial = false;
    bool hasShowEndless = false;
    bool hasShowZumbla = false;

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("hasShowTutorial", &TutorialSpec::hasShowTutorial),
            engine::json::field("hasShowEndless", &TutorialSpec::hasShowEndless),
            engine::json::field("hasShowZumbla", &TutorialSpec::hasShowZumbla),
    };
};

}  // namespace game
