// Building a board level, sliding its layers in, and the pause, continue, quit and shuffle buttons.
#include "game/board/scene/ClassicManager.h"

#include <optional>
#include <string>

#include "game/board/rules/BoardFill.h"
#include "game/board/scene/ButtonRefreshScript.h"
#include "game/mode/PauseFlow.h"
#include "game/mode/SceneScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float timeBetweenLayers = 0.1f;
constexpr float timeLayersAway = 0.2f;  // added to timeMoveFast while a shuffle keeps the layers out

}  // namespace

void ClassicManager::awake() {
    if (!mode || !GameStatic::dataSpec) {
        goHome();
        return;
    }
    level = (*GameStatic::dataSpec).*mode->counter;
    GameStatic::setTargetFrame();
    GameStatic::startGame();
    std::optional<ClassicSpec> read = mode->readLevel(level);
    if (!read) {
        GameStatic::defaultSleep();
        goHome();
        return;
    }
    classicSpec = std::move(*read);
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

// Dealt in runs of three over a tile count that is a multiple of 3: every animal comes in threes.
void ClassicManager::initArrayValue() {
    arrValue = BoardFill::dealValues(classicSpec.lengthUnit);
}

void ClassicManager::showPicturesAndLabels() {
    textNextLevel->text = "Next level " + std::to_string(levelAfter(level));
    arrSriteNeed = mode->pictures(level, MatrixStatic::amountAnimalDifferent);
    textCurrentlevel->text = mode->levelLabel(level);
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
