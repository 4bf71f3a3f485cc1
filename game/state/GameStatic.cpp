// Start-up of the shared state, the game flags and device services, the saves, the sound shortcuts.
#include "game/state/GameStatic.h"

#include "game/state/AudioStatic.h"
#include "game/state/InitFilesScript.h"
#include "game/state/MusicStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/RecordsFile.h"
#include "platform/json.h"
#include "platform/storage.h"
#include "platform/tween.h"

namespace game {

namespace {

// An empty data folder gives empty paths, which name no file, rather than files at the root.
std::string inDataFolder(const char* fileName) {
    const std::string& folder = engine::storage::dataFolder();
    return folder.empty() ? std::string{} : folder + fileName;
}

template <class Record>
void overwriteIfPresent(const std::string& path, const std::optional<Record>& record) {
    if (record && engine::storage::fileExists(path))
        engine::storage::writeAllText(path, engine::json::write(*record));
}

}  // namespace

void GameStatic::initialise() {
    if (initialised)
        return;
    initialised = true;
    colorFade = {valueFadeColor, valueFadeColor, valueFadeColor, 1};
    wait1s = engine::wait(1.0f);
    PATH_DATA = inDataFolder("/DataSpec.json");
    PATH_Tutorial = inDataFolder("/Tutorial.json");
    PATH_Records = inDataFolder("/Records.json");
    backgroundUnit = engine::loadAllSprites("BackgroundUnit");
    lengthBackgroundUnit = static_cast<std::int32_t>(backgroundUnit.size());
    unitPrefab = engine::loadTemplate("UnitPrefab/Unit");
    prefabsWin = engine::loadAllTemplates("PrefabWin");
    lengthPrefabsWin = static_cast<std::int32_t>(prefabsWin.size());
}

void GameStatic::resetForTests() {
    initialised = false;
    dataSpec.reset();
    tutorialSpec.reset();
    records.reset();
    PlayRecords::resetForTests();
    typeGame = TypeGame::None;
    isPause = isLose = isWin = isClickable = false;
    backgroundUnit.clear();
    lengthBackgroundUnit = 0;
    indexBackgroundUnit = 0;
    PATH_DATA.clear();
    PATH_Tutorial.clear();
    PATH_Records.clear();
    spriteBackgrounds.clear();
    lengthSpriteBackgounds = 0;
    unitPrefab = {};
    prefabsWin.clear();
    lengthPrefabsWin = 0;
    AudioStatic::audioStatic = {};
    MusicStatic::musicStatic = {};
    InitFilesScript::resetForTests();
}

void GameStatic::startGame() {
    isPause = isWin = isLose = isClickable = false;
    PlayRecords::boardGameBegins();
    neverSleep();
}

void GameStatic::endGame() {
    defaultSleep();
}

void GameStatic::neverSleep() {
    engine::setScreenSleep(engine::ScreenSleep::Never);
}

void GameStatic::defaultSleep() {
    engine::setScreenSleep(engine::ScreenSleep::SystemSetting);
}

void GameStatic::setTargetFrame() {
    engine::setTargetFrameRate(60);
}

void GameStatic::pauseAllTween() {
    engine::tween::pauseAll();
}

void GameStatic::saveData() {
    initialise();
    overwriteIfPresent(PATH_DATA, dataSpec);
}

void GameStatic::saveTutorial() {
    initialise();
    overwriteIfPresent(PATH_Tutorial, tutorialSpec);
}

void GameStatic::saveRecords() {
    initialise();
    if (records && !PATH_Records.empty())
        engine::storage::writeAllText(PATH_Records, writeRecords(*records));
}

void GameStatic::PlayAudioClick() {
    AudioStatic::tell(&AudioStatic::playAudioClick);
}

void GameStatic::quitGame() {
    PlayAudioClick();
    isPause = false;
    engine::setTimeScale(1);
}

}  // namespace game
