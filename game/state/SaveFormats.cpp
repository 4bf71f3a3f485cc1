// The save files' formats.
#include "game/state/SaveFormats.h"

#include "game/state/RecordsFile.h"
#include "game/state/SaveMerge.h"

namespace game {

namespace {

// Level numbers count from 1 and scores from 0; a smaller one, from a damaged or hand-edited file,
// takes the least it may be.
void keepAtLeast(std::int32_t& value, std::int32_t least, const char* name, engine::json::ReadReport& report) {
    if (value >= least)
        return;
    value = least;
    report.mistyped.emplace_back(name);
}

}  // namespace

engine::json::ReadReport readProgress(std::string_view text, DataSpec& data) {
    engine::json::ReadReport report = engine::json::readMembers(text, data);
    keepAtLeast(data.levelUnlimited, 1, "levelUnlimited", report);
    keepAtLeast(data.levelClassic, 1, "levelClassic", report);
    keepAtLeast(data.levelTravel, 1, "levelTravel", report);
    keepAtLeast(data.bestScoreEndless, 0, "bestScoreEndless", report);
    keepAtLeast(data.bestScoreZumbla, 0, "bestScoreZumbla", report);
    return report;
}

const SaveFormat<DataSpec> progressFormat{readProgress, writeFlat<DataSpec>, mergeProgress};
const SaveFormat<TutorialSpec> tutorialFormat{engine::json::readMembers<TutorialSpec>, writeFlat<TutorialSpec>,
                                              mergeTutorial};
const SaveFormat<Records> recordsFormat{readRecords, writeRecords, mergeRecords};

}  // namespace game
