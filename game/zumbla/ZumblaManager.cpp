// A Zumbla run from start-up to its end: the random choices, the batches, the advances of the chain,
// the countdown bar, the fill routine, the end of the run, and the pause, continue and quit buttons.
#include "game/zumbla/ZumblaManager.h"

#include <algorithm>
#include <string>

#include "game/mode/PauseFlow.h"
#include "game/mode/SceneScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/state/MusicStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/Texts.h"
#include "game/ui/RulesCard.h"
#include "game/zumbla/Zumbla_Unit.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float timeDecreaseMoveUp = 0.5f;  // each advance shortens the next wait by this much
constexpr float fallBelowStart = 2;         // the end effect drops the chain this far below the entry
constexpr float timeDestroyAfterFall = 1.6f;

}  // namespace

void ZumblaManager::awake() {
    // Opened before the home screen has loaded the saves (a developer's --scene): nothing to show.
    if (!GameStatic::dataSpec) {
        setEnabled(false);
        sceneScript->OpenHome();
        return;
    }
    GameStatic::setTargetFrame();
    lengthAnimalDifferent = engine::random::range(11, 15);
    amountIndexMovePerTimes = engine::random::range(14, 18);
    GameStatic::randomIndexBackgroundUnit();
    GameStatic::neverSleep();
    GameStatic::isPause = true;
    arrSprites = GameStatic::getSpriteNeed(lengthAnimalDifferent);
    initPath();
    showBestScore();
    waitScore = engine::wait(2 * GameStatic::timeMoveFast);
}

void ZumblaManager::start() {
    GameStatic::isPause = false;
    MusicStatic::tell(&MusicStatic::playMusic);
    coroutineInit = startRoutine(waitInit());
    panelRules->openTheFirstTime(GameStatic::tutorialSpec->hasShowZumbla);
}

void ZumblaManager::showBestScore() {
    textBestScore->text = tr("Best Score : {0}", GameStatic::dataSpec->bestScoreZumbla);
}

// ---- batches and advances ----

void ZumblaManager::initArrUnit() {
    for (std::int32_t length = 1; length <= amountIndexMovePerTimes; ++length)
        initUnits(length);
}

// The new tile travels from the entry point along path points 0 … lengthCurrentPath − 1.
void ZumblaManager::initUnits(std::int32_t lengthCurrentPath) {
    engine::Object& tile = engine::instantiate(prefabUnit, {startPosition.x, startPosition.y, 0});
    tile.setName("z" + std::to_string(unitsCreated_++));
    const std::int32_t a = engine::random::range(0, lengthAnimalDifferent);
    Zumbla_Unit& unit = *tile.get<Zumbla_Unit>();
    unit.setData(a + 1, arrSprites[static_cast<std::size_t>(a)], *this, pathVt3, lengthPath);
    unit.moveNext(lengthCurrentPath);
    addUnitToArray(&tile, lengthCurrentPath - 1);
}

// Front of the chain first: every tile moves by the same step, so the entry it moves to has already
// been vacated. Gaps left by tapped tiles travel with the chain.
void ZumblaManager::moveAllToUp() {
    for (std::int32_t index = lengthPath - 1; index >= 0; --index)
        if (engine::Object* tile = unitAt(index))
            moveNextUnit(*tile);
}

void ZumblaManager::moveNextUnit(engine::Object& go) {
    Zumbla_Unit& unit = *go.get<Zumbla_Unit>();
    const std::int32_t before = unit.currentIndexPath;
    unit.moveNext(amountIndexMovePerTimes);
    unit.moveUnitTo(unit.currentIndexPath - before);
}

void ZumblaManager::fillProcess() {
    engine::tween::fill(*imageProcess, 1, 0);
    engine::tween::fill(*imageProcess, 0, timeDelayMoveUp).ease(engine::tween::Ease::Linear);
}

// Three batches fill the path in the first three seconds; then the player gets timeDelayMoveUp seconds
// of taps between advances, each advance followed by one second without taps while the tiles move.
engine::Routine ZumblaManager::waitInit() {
    AudioStatic::tell(&AudioStatic::playAudioClear);
    GameStatic::isClickable = false;
    initArrUnit();
    co_await GameStatic::wait1s;

    moveAllToUp();
    initArrUnit();
    co_await GameStatic::wait1s;

    GameStatic::isClickable = false;
    moveAllToUp();
    initArrUnit();
    co_await GameStatic::wait1s;

    for (;;) {
        GameStatic::isClickable = true;
        fillProcess();
        co_await engine::wait(timeDelayMoveUp);

        timeDelayMoveUp = std::max(timeDelayMoveUp - timeDecreaseMoveUp, timeMinMoveUp);
        AudioStatic::tell(&AudioStatic::playAudioClear);
        GameStatic::isClickable = false;
        moveAllToUp();
        initArrUnit();
        co_await GameStatic::wait1s;
    }
}

// ---- the end of the run ----

void ZumblaManager::gameOver() {
    if (isGameOver)
        return;
    isGameOver = true;
    PlayRecords::runEnded(&Records::zumbla);
    engine::tween::pause(imageProcess->object());
    GameStatic::isPause = true;
    stopRoutine(coroutineInit);
    GameStatic::defaultSleep();
    MusicStatic::tell(&MusicStatic::pauseMusic);
    AudioStatic::tell(&AudioStatic::playAudioDrop);
    buttonPause->setActive(false);
    startRoutine(countDownGameOver());
    DataSpec& saved = *GameStatic::dataSpec;
    if (currentScore > saved.bestScoreZumbla) {
        beatBestScore = true;
        saved.bestScoreZumbla = currentScore;
        GameStatic::saveData();
        showBestScore();
    }
}

// The tiles still in the chain tumble off the bottom of the screen (with reduced motion they fade
// where they stand); those in the queue stay. The turn is drawn either way, so that the random draws,
// and what follows them, do not depend on the setting.
engine::Routine ZumblaManager::countDownGameOver() {
    for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit)) {
        const auto turn = static_cast<float>(engine::random::range(-360, 360));
        if (motion::reduced()) {
            tile->get<Zumbla_Unit>()->fadeOut(0, timeEffectEndGame);
        } else {
            engine::tween::moveY(*tile, startPosition.y - fallBelowStart, timeEffectEndGame);
            engine::tween::rotate(*tile, turn, timeEffectEndGame, engine::tween::RotateMode::FastBeyond360);
        }
        engine::destroy(*tile, timeDestroyAfterFall);
    }
    co_await engine::wait(timeEffectEndGame);
    AudioStatic::tell(&AudioStatic::playAudioGameOver);
    GameStatic::pauseAllTween();
    panelGameOver->setActive(true);
    pathParent->setActive(false);
}

// ---- pause, continue, quit: time stands still while paused ----

void ZumblaManager::clickButtonPause() {
    pauseMode(*panelPause, *buttonPause, PauseClock::Stops);
}

void ZumblaManager::clickButtonContinue() {
    continueMode(*panelPause, *buttonPause, PauseClock::Stops);
}

void ZumblaManager::clickButtonQuit() {
    quitMode(PauseClock::Stops);
    for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit))
        engine::destroy(*tile);
}

}  // namespace game
