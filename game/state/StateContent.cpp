// The dump sections of the shared state, so scenarios can see the flags, the progress, the save files
// as they lie on disk, the fitted camera, the play records and the settings.
#include "game/state/StateContent.h"

#include "game/state/GameStatic.h"
#include "game/state/RecordsFile.h"
#include "game/state/SettingsInEffect.h"
#include "platform/drawing.h"
#include "platform/inspect.h"
#include "platform/json.h"
#include "platform/storage.h"

namespace game {

namespace {

using nlohmann::ordered_json;

// Goes through the same writer as createIfMissing, so the dump shows the record in its saved form;
// null until the loader has filled it.
template <class Record>
ordered_json recordOrNull(const std::optional<Record>& record) {
    return record ? ordered_json::parse(engine::json::write(*record)) : ordered_json(nullptr);
}

// The text is kept as one JSON string and not parsed, so a damaged file still shows exactly as it
// lies on disk.
ordered_json fileTextOrNull(const char* fileName) {
    auto text = engine::storage::readAllText(engine::storage::dataFolder() + "/" + fileName);
    return text ? ordered_json(*text) : ordered_json(nullptr);
}

// The table of board modes lives above this layer: the game hands down how it names them.
std::string_view (*nameOfBoardMode)(TypeGame) = nullptr;

ordered_json gameSection() {
    return {
            {"typeGame", nameOfBoardMode(GameStatic::typeGame)},
            {"isPause", GameStatic::isPause},
            {"isLose", GameStatic::isLose},
            {"isWin", GameStatic::isWin},
            {"isClickable", GameStatic::isClickable},
            {"dataSpec", recordOrNull(GameStatic::dataSpec)},
            {"tutorialSpec", recordOrNull(GameStatic::tutorialSpec)},
    };
}

ordered_json filesSection() {
    return {{"DataSpec.json", fileTextOrNull("DataSpec.json")},
            {"Tutorial.json", fileTextOrNull("Tutorial.json")},
            {"Records.json", fileTextOrNull("Records.json")}};
}

// Each mode's counts and each board level's stars, and the days of the daily deal.
ordered_json recordsSection() {
    if (!GameStatic::records)
        return nullptr;
    ordered_json records = encodeRecords(*GameStatic::records);
    records.erase("settings");
    return records;
}

// The choices as saved, and what they come to.
ordered_json settingsSection() {
    if (!GameStatic::records)
        return nullptr;
    ordered_json settings = engine::json::encodeRecord(GameStatic::records->settings);
    settings["languageInEffect"] = languageInEffect();
    settings["reducedMotionInEffect"] = reducedMotionInEffect();
    return settings;
}

ordered_json cameraSection() {
    const engine::Camera* camera = engine::Camera::main();
    // Both branches are wrapped in ordered_json because the conditional needs one common type for
    // a number and a null.
    return {{"orthographicSize", camera ? ordered_json(camera->orthographicSize) : ordered_json(nullptr)}};
}

}  // namespace

void registerStateContent(std::string_view (*boardModeName)(TypeGame)) {
    nameOfBoardMode = boardModeName;
    engine::inspect::addDumpSection("game", gameSection);
    engine::inspect::addDumpSection("files", filesSection);
    engine::inspect::addDumpSection("camera", cameraSection);
    engine::inspect::addDumpSection("records", recordsSection);
    engine::inspect::addDumpSection("settings", settingsSection);
}

}  // namespace game
