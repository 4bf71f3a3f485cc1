// Building a board level, sliding its layers in, and the pause, continue, quit and shuffle buttons.
#include "game/board/scene/ClassicManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "game/board/levels/LevelFile.h"
#include "game/board/levels/PieceStack.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/scene/ButtonRefreshScript.h"
#include "game/mode/PauseFlow.h"
#include "game/mode/SceneScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/CountryTable.h"
#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float timeBetweenLayers = 0.1f;
constexpr float timeLayersAway = 0.2f;  // added to timeMoveFast while a shuffle keeps the layers out

// The player is sent home instead of onto a board that cannot be built: say which file was at fault.
void logUnreadable(const char* folder, std::int32_t number) {
    std::fprintf(stderr, "%s%d: unreadable level file, back to the home screen\n", folder, number);
}

}  // namespace

std::int32_t* ClassicManager::savedLevelOfMode() {
    if (!GameStatic::dataSpec)
        return nullptr;
    DataSpec& data = *GameStatic::dataSpec;
    switch (GameStatic::typeGame) {
        case TypeGame::Classic:
            return &data.levelClassic;
        case TypeGame::Unlimited:
            return &data.levelUnlimited;
        case TypeGame::Travel:
            return &data.levelTravel;
        case TypeGame::None:
            break;
    }
    return nullptr;
}

void ClassicManager::awake() {
    if (!savedLevelOfMode()) {
        goHome();
        return;
    }
    GameStatic::setTargetFrame();
    GameStatic::startGame();
    if (!readLevel()) {
        GameStatic::defaultSleep();
        goHome();
        return;
    }
    MatrixStatic::randomAnimalDifferent();
    MatrixStatic::setLengthAllMatrix(classicSpec);
    GameStatic::randomIndexBackgroundUnit();
    initArrayValue();
    showPicturesAndLabels();
    for (std::size_t slot = 0; slot < arrQueuePosition.size(); ++slot)
        MatrixStatic::QueueObjectPosition[slot] = arrQueuePosition[slot];
    initMatrix();
    MatrixStatic::amountUnit = classicSpec.lengthUnit;
    MatrixStatic::positionQueueMoveTo = positionQueueMoveTo;
}

void ClassicManager::start() {
    startRoutine(delayMoveMatrixToCenter());
    coroutineDelaySleep = startRoutine(delaydefaultSleep());
    MusicStatic::tell(&MusicStatic::playMusic);
}

// Disabled, the controller never starts its slide; the home screen replaces the scene next frame.
void ClassicManager::goHome() {
    setEnabled(false);
    sceneScript->OpenHome();
}

bool ClassicManager::readLevel() {
    switch (GameStatic::typeGame) {
        case TypeGame::Travel:
            return loadDataSpec_Travel();
        case TypeGame::Unlimited:
            return load_Data_Unlimited();
        case TypeGame::Classic:
            return loadDataSpec();
        case TypeGame::None:
            break;
    }
    return false;
}

bool ClassicManager::loadDataSpec() {
    return loadDesignedLevel(GameStatic::dataSpec->levelClassic);
}

bool ClassicManager::loadDataSpec_Travel() {
    return loadDesignedLevel(GameStatic::dataSpec->levelTravel);
}

// Every second pass through the designed files plays them turned a quarter turn; each pass reads
// the stored file again, so turns never add up.
bool ClassicManager::loadDesignedLevel(std::int32_t level) {
    const std::int32_t designed = GameStatic::amountLevelClassicDesigned;
    std::int32_t file = level % designed;
    if (file == 0)
        file = designed;
    std::optional<ClassicSpec> read = LevelFile::readClassic(file);
    if (!read) {
        logUnreadable("LevelClassic/", file);
        return false;
    }
    classicSpec = std::move(*read);
    const std::int32_t pass = (level - 1) / designed;
    if (pass % 2 == 1)
        classicSpec.rotationMatrix();
    return true;
}

bool ClassicManager::load_Data_Unlimited() {
    classicSpec = ClassicSpec();
    const std::int32_t designed = GameStatic::amountLevel_Unlimited_Designed;
    std::array<std::int32_t, 3> numbers{};
    for (std::int32_t& number : numbers)
        number = engine::random::range(1, designed + 1);
    std::array<UnlimitedSpec, 3> pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::optional<UnlimitedSpec> read = LevelFile::readUnlimited(numbers[i]);
        if (!read) {
            logUnreadable("LevelUnlimited/", numbers[i]);
            return false;
        }
        pieces[i] = std::move(*read);
    }
    classicSpec = stackPieces(std::move(pieces));
    if (!LevelFile::isPlayable(classicSpec)) {
        std::fprintf(stderr, "LevelUnlimited/%d, %d, %d: no tile to play, back to the home screen\n",
                     numbers[0], numbers[1], numbers[2]);
        return false;
    }
    return true;
}

// Dealt in runs of three over a tile count that is a multiple of 3: every animal comes in threes.
void ClassicManager::initArrayValue() {
    arrValue = BoardFill::dealValues(classicSpec.lengthUnit);
}

void ClassicManager::showPicturesAndLabels() {
    const std::int32_t level = *savedLevelOfMode();
    const std::int32_t animals = MatrixStatic::amountAnimalDifferent;
    textNextLevel->text = "Next level " + std::to_string(levelAfter(level));
    switch (GameStatic::typeGame) {
        case TypeGame::Classic:
            arrSriteNeed = GameStatic::getSpriteNeed(animals);
            textCurrentlevel->text = "Easy - Level " + std::to_string(level);
            break;
        case TypeGame::Unlimited:
            arrSriteNeed = GameStatic::getSpriteNeed(animals);
            textCurrentlevel->text = "Hard - Level " + std::to_string(level);
            break;
        case TypeGame::Travel: {
            const std::int32_t country = countryOfTravelLevel(level);
            arrSriteNeed = GameStatic::getSpriteCountryNeed(country, animals);
            // The browser fetches a country's pictures while the game runs: a level opened before
            // they came is dressed with the animals rather than with empty tiles.
            if (std::find(arrSriteNeed.begin(), arrSriteNeed.end(), nullptr) != arrSriteNeed.end())
                arrSriteNeed = GameStatic::getSpriteNeed(animals);
            textCurrentlevel->text =
                    GameStatic::getNameCountry(country) + " - Level " + std::to_string(level);
            break;
        }
        case TypeGame::None:
            break;
    }
}

void ClassicManager::initMatrix() {
    BoardFill::Panels panels{};
    for (std::size_t k = 0; k < layerCount; ++k)
        panels[k] = panelMatrix[k].get();
    BoardFill::createTiles(classicSpec, arrValue, arrSriteNeed, unitPrefab, prefabEmpty, panels);
}

// Taps count again 0.1 s after the last layer with tiles began to move, while it still slides.
engine::Routine ClassicManager::delayMoveMatrixToCenter() {
    for (std::size_t k = 0; k < layerCount; ++k) {
        if (MatrixStatic::lengthUnitsAllMatrix[k] <= 0)
            continue;
        engine::tween::move(*panelMatrix[k], positionMatrixMoveTo[k]->position(),
                            GameStatic::timeMoveToQueue);
        AudioStatic::tell(&AudioStatic::playAudioMoveFast);
        co_await engine::wait(timeBetweenLayers);
    }
    GameStatic::isClickable = true;
}

engine::Routine ClassicManager::delaydefaultSleep() {
    co_await engine::wait(GameStatic::timeDelayToSleep);
    GameStatic::defaultSleep();
}

// The animals are dealt again while the layers are away, then the layers come back one by one.
engine::Routine ClassicManager::delayRefresh() {
    for (std::size_t k = 0; k < layerCount; ++k)
        if (MatrixStatic::lengthUnitsAllMatrix[k] > 0)
            engine::tween::move(*panelMatrix[k], positionMatrixStart[k]->position(),
                                GameStatic::timeMoveFast);
    co_await engine::wait(GameStatic::timeMoveFast + timeLayersAway);
    MatrixStatic::supportRefresh();
    startRoutine(delayMoveMatrixToCenter());
}

void ClassicManager::clickButtonRefresh() {
    if (buttonRefresh && buttonRefresh->clickButtonRefresh())
        startRoutine(delayRefresh());
}

void ClassicManager::clickButtonPause() {
    stopRoutine(coroutineDelaySleep);
    pauseMode(*panelPause, *buttonPause, PauseClock::RunsOn);
}

// The pause button's binding hid the board; the sleep countdown starts again from the beginning.
void ClassicManager::clickButtonContinue() {
    panelParentMatrix->setActive(true);
    coroutineDelaySleep = startRoutine(delaydefaultSleep());
    continueMode(*panelPause, *buttonPause, PauseClock::RunsOn);
}

void ClassicManager::clickButtonQuit() {
    MatrixStatic::deleteAllMatrix();
    GameStatic::defaultSleep();
    quitMode(PauseClock::RunsOn);
}

}  // namespace game
