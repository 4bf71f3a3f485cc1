// Start-up of the shared state, the game flags and device services, the saves, the sound shortcuts.
#include "game/state/GameStatic.h"

#include <cstring>

#include "game/state/AudioStatic.h"
#include "game/state/InitFilesScript.h"
#include "game/state/MusicStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/SaveFormats.h"
#include "game/state/SaveNotices.h"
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

// `record` is the copy the game changes and `read` the base kept beside it. A record that was
// never loaded is not written, so a save call made before loadSaves leaves the file alone.
template <class Record>
void saveIfLoaded(const std::string& path, std::optional<Record>& record, Record& read,
                  const SaveFormat<Record>& format, bool makeWhenMissing) {
    if (record)
        SaveFile::save(path, *record, read, format, makeWhenMissing);
}

// Defaults written by this process: they are the base the record in memory merges from.
template <class Record>
void makeIfMissing(const std::string& path, Record& read) {
    // Whatever already stands at the path is left untouched, and an empty path is skipped without
    // a report.
    if (path.empty() || engine::storage::somethingAt(path))
        return;
    const Record defaults;
    // On failure the problem is reported and `read` keeps its earlier value, since the defaults
    // never became the file's content.
    if (const engine::storage::Written written = engine::storage::writeAllText(path, engine::json::write(defaults));
        !written) {
        SaveReports::saveFailed(path, problemOfWrite(written.error), std::strerror(written.error));
        return;
    }
    read = defaults;
}

// Fills the base and returns a copy of it, so the record in memory and its base start out equal
// and differ only by what the game changes afterwards.
template <class Record>
Record loaded(const std::string& path, const SaveFormat<Record>& format, Record& read) {
    read = SaveFile::read(path, format);
    return read;
}

}  // namespace

// Runs once until resetForTests clears the flag; the save and load functions call it first, so
// they work in whichever order they come. The paths are fixed here, so the data folder has to be
// known before the first call.
void GameStatic::initialise() {
    if (initialised)
        return;
    initialised = true;
    colorFade = {valueFadeColor, valueFadeColor, valueFadeColor, 1};
    wait1s = engine::wait(1.0f);
    PATH_DATA = inDataFolder("/DataSpec.json");
    PATH_Tutorial = inDataFolder("/Tutorial.json");
    PATH_Records = inDataFolder("/Records.json");
    engine::storage::setPageProblemHandler(SaveReports::pageProblem);
    backgroundUnit = engine::loadAllSprites("BackgroundUnit");
    lengthBackgroundUnit = static_cast<std::int32_t>(backgroundUnit.size());
    unitPrefab = engine::loadTemplate("UnitPrefab/Unit");
    prefabsWin = engine::loadAllTemplates("PrefabWin");
    lengthPrefabsWin = static_cast<std::int32_t>(prefabsWin.size());
}

// Puts the shared state back to how it was before initialise, and forgets the sound and music
// players so that the next ones created can take their place. The next initialise builds the paths
// and loads the sprites and templates again.
void GameStatic::resetForTests() {
    initialised = false;
    dataSpec.reset();
    tutorialSpec.reset();
    records.reset();
    dataRead = {};
    tutorialRead = {};
    recordsRead = {};
    SaveReports::resetForTests();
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

// Clears what the last game left in the flags and keeps the screen awake until endGame hands
// sleeping back to the system setting.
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

// Creates the progress and tutorial files only. The records file is not made here; saveRecords
// asks for it to be made when missing.
void GameStatic::makeMissingSaves() {
    initialise();
    makeIfMissing(PATH_DATA, dataRead);
    makeIfMissing(PATH_Tutorial, tutorialRead);
}

// Replaces all three records in memory along with their bases, so changes not yet saved are lost
// if it is called again. The refusal notice comes before the files are read.
void GameStatic::loadSaves() {
    initialise();
    if (engine::storage::savesRefused())
        SaveReports::playingWithoutSaves();
    dataSpec = loaded(PATH_DATA, progressFormat, dataRead);
    tutorialSpec = loaded(PATH_Tutorial, tutorialFormat, tutorialRead);
    records = loaded(PATH_Records, recordsFormat, recordsRead);
}

void GameStatic::saveData() {
    initialise();
    saveIfLoaded(PATH_DATA, dataSpec, dataRead, progressFormat, false);
}

void GameStatic::saveTutorial() {
    initialise();
    saveIfLoaded(PATH_Tutorial, tutorialSpec, tutorialRead, tutorialFormat, false);
}

// Unlike the other two saves it passes true, because makeMissingSaves does not create this file.
void GameStatic::saveRecords() {
    initialise();
    saveIfLoaded(PATH_Records, records, recordsRead, recordsFormat, true);
}

void GameStatic::PlayAudioClick() {
    AudioStatic::tell(&AudioStatic::playAudioClick);
}

// Leaves the game being played, not the application. The time scale goes back to 1 because it is
// shared by the whole engine, and a game left while time stood at 0 would otherwise keep game time
// frozen afterwards.
void GameStatic::quitGame() {
    PlayAudioClick();
    isPause = false;
    engine::setTimeScale(1);
}

}  // namespace game
