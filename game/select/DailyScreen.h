// The daily deal's controller: today's date, what its deal came to and the streak of days won, the
// play pill and, once today is won, the share button; the seven days before with theirs, each
// playable again for its own day's record. A play hands the day to the board (LevelChoice) and opens
// it in the daily mode. Without loaded saves (the screen opened on its own) it goes home.
#pragma once

#include <array>
#include <cstdint>

#include "game/mode/SceneScript.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

class DailyScreen : public engine::Script {
public:
    static constexpr std::int32_t pastDays = 7;

    struct PastDay {
        engine::Ref<engine::Text> date;
        engine::Ref<engine::Text> state;
    };

    engine::Ref<SceneScript> sceneScript;
    engine::Ref<engine::Text> textToday;
    engine::Ref<engine::Text> textTodayState;
    engine::Ref<engine::Text> textStreak;
    engine::Ref<engine::Text> textPlayCaption;
    engine::Ref<engine::Object> buttonShare;
    std::array<PastDay, pastDays> days;  // yesterday first

    void awake() override;

    // Today's deal (0) or the one `daysAgo` days before.
    void playDay(std::int32_t daysAgo);
    // The line of today's fastest win, through the share service.
    void share();

private:
    std::int32_t today_ = 0;  // the day's number when the screen opened
};

}  // namespace game
