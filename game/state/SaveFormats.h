// The three save files' formats: "DataSpec.json" and "Tutorial.json" flat records read member by
// member, "Records.json" part by part (RecordsFile), each with its merge (SaveMerge).
#pragma once

#include <string_view>

#include "game/state/DataSpec.h"
#include "game/state/Records.h"
#include "game/state/SaveFile.h"
#include "game/state/TutorialSpec.h"
#include "platform/json.h"

namespace game {

// The progress, member by member; a level below 1 reads as 1 and a negative best score as 0, each
// named among the unreadable members.
engine::json::ReadReport readProgress(std::string_view text, DataSpec& data);

extern const SaveFormat<DataSpec> progressFormat;
extern const SaveFormat<TutorialSpec> tutorialFormat;
extern const SaveFormat<Records> recordsFormat;

}  // namespace game
