// The Statistics screen's controller: fills every number of the screen from the records and the
// progress when the screen opens. Without loaded saves (the screen opened on its own) it goes home.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/mode/SceneScript.h"
#include "game/state/DataSpec.h"
#include "game/state/Records.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

struct StatisticLabel {
    engine::Ref<engine::Text> label;
    std::function<std::string(const Records&, const DataSpec&)> text;
};

class StatisticsScreen : public engine::Script {
public:
    engine::Ref<SceneScript> sceneScript;
    std::vector<StatisticLabel> labels;

    void awake() override;
};

}  // namespace game
