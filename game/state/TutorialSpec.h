// The saved tutorial flag, written to "Tutorial.json".
#pragma once

#include <tuple>

#include "platform/json.h"

namespace game {

struct TutorialSpec {
    bool hasShowTutorial = false;

    static constexpr auto jsonFields = std::tuple{
            engine::json::field("hasShowTutorial", &TutorialSpec::hasShowTutorial),
    };
};

}  // namespace game
