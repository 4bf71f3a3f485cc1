// Building a board level, sliding its layers in, and the pause, continue, quit, shuffle, undo and redo
// buttons.
#include "game/board/scene/ClassicManager.h"

#include <optional>
#include <string>
#include <utility>

#include "game/board/rules/BoardFill.h"
#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/FairPlay.h"
#include "game/board/rules/LevelChoice.h"
#include "game/board/rules/LiveVerdict.h"
#include "game/board/scene/ButtonRefreshScript.h"
#include "game/mode/PauseFlow.h"
#include "game/mode/SceneScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/state/MusicStatic.h"
#include "game/state/Texts.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float timeBetweenLayers = 0.1f;
constexpr float timeLayersAway = 0.2f;  // added to timeMoveFast while a shuffle keeps the layers out

}  // namespace

void ClassicManager::awake() {
    const bool sameDeal = DealRecord::takeSameDeal();
    const std::optional<std::int32_t> chosen = LevelChoice::take(GameStatic::typeGame);
    if (!mode || !GameStatic::dataSpec) {
        goHome();
        return;
    }
    level = chosen.value_or(mode->levelToOpen(*GameStatic::dataSpec));
    GameStatic::setTargetFrame();
    GameStatic::startGame();
    if (sameDeal) {
        dealAgain(DealRecord::lastDeal);
    } else if (!dealAnew()) {
        GameStatic::defaultSleep();
        goHome();
        return;
    }
    showLabels();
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

void ClassicManager::update() {
    LiveVerdict::think();
}

// Disabled, the controller never starts its slide; the home screen replaces the scene next frame.
void ClassicManager::goHome() {
    setEnabled(false);
    sceneScript->OpenHome();
}

// The level, the animals, the tile background, the values and the pictures, drawn in this order, and
// kept as the deal of the level. A mode that deals every player alike draws them all from the level's
// own seed, the game's draws going on afterwards where they stood.
bool ClassicManager::dealAnew() {
    std::optional<engine::random::SeededDraws> sameForEveryPlayer;
    if (mode->dealSeed)
        sameForEveryPlayer.emplace(mode->dealSeed(level));
    std::optional<ClassicSpec> read = mode->readLevel(level);
    if (!read)
        return false;
    classicSpec = std::move(*read);
    MatrixStatic::randomAnimalDifferent();
    MatrixStatic::setLengthAllMatrix(classicSpec);
    GameStatic::randomIndexBackgroundUnit();
    const fair::DealDifficulty difficulty = mode->dealDifficulty(level);
    arrValue = FairPlay::deal(classicSpec, difficulty);
    arrSriteNeed = mode->pictures(level, MatrixStatic::amountAnimalDifferent);
    DealRecord::lastDeal = {
            classicSpec,  MatrixStatic::amountAnimalDifferent, arrValue, difficulty, FairPlay::certificate(),
            arrSriteNeed, GameStatic::indexBackgroundUnit};
    return true;
}

// Nothing is drawn: the board, the animals and their pictures are the deal's.
void ClassicManager::dealAgain(const BoardDeal& deal) {
    classicSpec = deal.spec;
    MatrixStatic::setAmountAnimalDifferent(deal.animals);
    MatrixStatic::setLengthAllMatrix(classicSpec);
    GameStatic::indexBackgroundUnit = deal.backgroundUnit;
    arrValue = deal.values;
    FairPlay::dealAgain(classicSpec, deal.difficulty, deal.certificate, arrValue);
    arrSriteNeed = deal.pictures;
}

void ClassicManager::showLabels() {
    textNextLevel->text = mode->winHeadline(*GameStatic::dataSpec, level);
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
                            motion::flight(GameStatic::timeMoveToQueue));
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
                                motion::flight(GameStatic::timeMoveFast));
    co_await engine::wait(motion::flight(GameStatic::timeMoveFast) + timeLayersAway);
    MatrixStatic::supportRefresh();
    BoardHistory::record(std::move(beforeShuffle_));
    startRoutine(delayMoveMatrixToCenter());
}

void ClassicManager::clickButtonRefresh() {
    BoardState before = BoardState::capture();
    if (buttonRefresh && buttonRefresh->clickButtonRefresh()) {
        beforeShuffle_ = std::move(before);
        startRoutine(delayRefresh());
    }
}

void ClassicManager::clickButtonUndo() {
    if (GameStatic::isClickable)
        restoreStep(&BoardHistory::undo);
}

void ClassicManager::clickButtonRedo() {
    if (GameStatic::isClickable)
        restoreStep(&BoardHistory::redo);
}

// What the loss stopped starts again: the music, and the screen's two minutes awake.
void ClassicManager::undoTheLoss() {
    MusicStatic::tell(&MusicStatic::continueMusic);
    GameStatic::neverSleep();
    stopRoutine(coroutineDelaySleep);
    coroutineDelaySleep = startRoutine(delaydefaultSleep());
    restoreStep(&BoardHistory::undo);
}

void ClassicManager::clickButtonSameDeal() {
    clickButtonReplay();
    DealRecord::dealSameNext();
}

void ClassicManager::clickButtonReplay() {
    clickButtonQuit();
    LevelChoice::playNext(mode->type, level);
}

void ClassicManager::restoreStep(bool (*step)()) {
    if (!step())
        return;
    AudioStatic::tell(&AudioStatic::playAudioMoveFast);
    const bool playOn = !GameStatic::isWin && !GameStatic::isLose;
    GameStatic::isClickable = false;
    startRoutine(delayRestored(playOn));
}

// A step done again may lose the level again: then taps stay refused.
engine::Routine ClassicManager::delayRestored(bool playOn) {
    co_await engine::wait(motion::flight(GameStatic::timeMoveToQueue));
    BoardState::settle();
    GameStatic::isClickable = playOn;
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
