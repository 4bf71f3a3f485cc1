// The start-up loader. A save that cannot be read, wholly or in part, leaves its record at the
// defaults for what could not be read (SaveFile says so, and keeps a copy of a wholly unreadable
// file); the file itself is left alone until the next save rewrites it.
#include "game/state/InitFilesScript.h"

#include <algorithm>

#include "game/state/GameStatic.h"
#include "game/state/RecordsFile.h"
#include "game/state/SaveFile.h"
#include "platform/json.h"
#include "platform/resources.h"
#include "platform/storage.h"
#include "platform/timing.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr int tweenCapacity = 1250;
constexpr int sequenceCapacity = 50;

template <class Record>
void createIfMissing(const std::string& path) {
    if (!engine::storage::fileExists(path))
        engine::storage::writeAllText(path, engine::json::write(Record{}));
}

// Level numbers count from 1; a smaller one, from a damaged or hand-edited file, reads as 1.
DataSpec withLevelsFromOne(DataSpec data) {
    for (std::int32_t* level : {&data.levelUnlimited, &data.levelClassic, &data.levelTravel})
        *level = std::max(*level, 1);
    return data;
}

}  // namespace

void InitFilesScript::awake() {
    GameStatic::initialise();
    createIfMissing<DataSpec>(GameStatic::PATH_DATA);
    createIfMissing<TutorialSpec>(GameStatic::PATH_Tutorial);
    if (!hasLoadGame) {
        hasLoadGame = true;
        loadData();
        engine::tween::setDefaultEase(engine::tween::Ease::OutQuad);
        engine::tween::setCapacity(tweenCapacity, sequenceCapacity);
    }
    engine::setTimeScale(1);
    GameStatic::isPause = false;
}

void InitFilesScript::start() {
    GameStatic::typeGame = TypeGame::None;
}

void InitFilesScript::loadData() {
    GameStatic::dataSpec = withLevelsFromOne(SaveFile::read<DataSpec>(GameStatic::PATH_DATA));
    GameStatic::tutorialSpec = SaveFile::read<TutorialSpec>(GameStatic::PATH_Tutorial);
    GameStatic::records = SaveFile::read<Records>(GameStatic::PATH_Records, readRecords);
    GameStatic::spriteBackgrounds = engine::loadAllSprites("Background");
    GameStatic::lengthSpriteBackgounds = static_cast<std::int32_t>(GameStatic::spriteBackgrounds.size());
}

}  // namespace game
