// The Endless run from its start to its game-over panel, and the pause, continue and quit buttons.
#include "game/endless/EndlessManager.h"

#include <numeric>
#include <string>

#include "game/endless/Endless_Unit.h"
#include "game/mode/PauseFlow.h"
#include "game/mode/SceneScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/state/MusicStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/Texts.h"
#include "game/ui/RulesCard.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr float destroyAfterVanish = 0.1f;  // past the vanish animation, so its last frame shows
constexpr float destroyAfterFall = 0.1f;    // past the end-of-run fall

Endless_Unit& unitOf(engine::Object& tile) {
    return *tile.get<Endless_Unit>();
}

// Plate and animal to clear over `seconds`: how a tile goes with reduced motion.
void fadeOut(engine::Object& tile, float seconds) {
    constexpr engine::Color clear{1, 1, 1, 0};
    Endless_Unit& unit = unitOf(tile);
    engine::tween::color(*unit.spriteUnit, clear, seconds);
    engine::tween::color(*unit.spriteAnimal, clear, seconds);
}

}  // namespace

void EndlessManager::awake() {
    if (!GameStatic::dataSpec) {
        // Disabled, the controller never starts its run; the home screen replaces the scene next frame.
        setEnabled(false);
        sceneScript->OpenHome();
        return;
    }
    GameStatic::setTargetFrame();
    GameStatic::randomIndexBackgroundUnit();
    GameStatic::neverSleep();
    GameStatic::isPause = true;
    arrSprites = GameStatic::getSpriteNeed(lengthAnimalDifferent);
    calculatorTimeWait();
    arrIndex.resize(static_cast<std::size_t>(lengthArrStartPosition));
    std::iota(arrIndex.begin(), arrIndex.end(), 0);
    showBestScore();
}

void EndlessManager::start() {
    initWhenStart();
    coroutineInit = startRoutine(delayInit());
    GameStatic::isPause = false;
    MusicStatic::tell(&MusicStatic::playMusic);
    panelRules->openTheFirstTime(GameStatic::tutorialSpec->hasShowEndless);
}

void EndlessManager::calculatorTimeWait() {
    timeWaitInit = GameStatic::timeMoveEndless / static_cast<float>(GameStatic::Distance_Unit_Endless);
    waitForInit = engine::wait(timeWaitInit);
}

// Three lines already 2, 1 and 0 units up, each with the time left that it would have had.
void EndlessManager::initWhenStart() {
    for (int b = 2; b >= 0; --b) {
        GameStatic::sortRandomInt(arrIndex);
        for (std::int32_t i = 0; i < unitPerLine; ++i) {
            const engine::Vec3 place = arrStartPosition[static_cast<std::size_t>(arrIndex[i])]->position();
            const engine::Vec3 row = arrStartPosition[static_cast<std::size_t>(i)]->position();
            createUnit({place.x, row.y + static_cast<float>(b), 0},
                       GameStatic::timeMoveEndless - timeWaitInit * static_cast<float>(b));
        }
    }
}

engine::Routine EndlessManager::delayInit() {
    co_await waitForInit;
    for (;;) {
        initLineUnit();
        co_await waitForInit;
    }
}

// Five of the seven places, chosen afresh: every line leaves two gaps.
void EndlessManager::initLineUnit() {
    GameStatic::sortRandomInt(arrIndex);
    for (std::int32_t i = 0; i < unitPerLine; ++i)
        createUnit(arrStartPosition[static_cast<std::size_t>(arrIndex[i])]->position(),
                   GameStatic::timeMoveEndless);
}

void EndlessManager::createUnit(engine::Vec3 position, float timeMove) {
    engine::Object& tile = engine::instantiate(prefabUnit, position);
    tile.setName("u" + std::to_string(unitsCreated++));
    const std::int32_t e = engine::random::range(0, lengthAnimalDifferent);
    unitOf(tile).setData(e, arrSprites[static_cast<std::size_t>(e)], endPosition->position().y, *this,
                         timeMove);
}

void EndlessManager::tapUnit(engine::Object& go, std::int32_t value) {
    if (listUnitTaped.empty()) {
        listUnitTaped.emplace_back(go);
        valueOfUnitTaped = value;
    } else if (value == valueOfUnitTaped) {
        listUnitTaped.emplace_back(go);
        if (listUnitTaped.size() == 3) {
            match3();
            AudioStatic::tell(&AudioStatic::playAudioMatch);
            return;
        }
    } else {
        for (const engine::Ref<engine::Object>& tile : listUnitTaped)
            if (tile)
                unitOf(*tile).cancelClick();
        listUnitTaped.clear();
        listUnitTaped.emplace_back(go);
        valueOfUnitTaped = value;
    }
    AudioStatic::tell(&AudioStatic::playAudioTapEndless);
}

// valueOfUnitTaped keeps the old animal: it only matters while the selection holds a tile.
void EndlessManager::match3() {
    for (const engine::Ref<engine::Object>& tile : listUnitTaped) {
        if (!tile)
            continue;
        unitOf(*tile).setCanNotTap();
        if (motion::reduced())
            fadeOut(*tile, timeOut);
        else
            engine::tween::scale(*tile, {0, 0, 0}, timeOut);
        engine::destroy(*tile, timeOut + destroyAfterVanish);
    }
    PlayRecords::runTilesMatched(&Records::endless, 3);
    listUnitTaped.clear();
    setScore();
}

void EndlessManager::setScore() {
    currentScore += 3;
    textScore->text = std::to_string(currentScore);
}

void EndlessManager::showBestScore() {
    textBestScore->text = tr("Best Score : {0}", GameStatic::dataSpec->bestScoreEndless);
}

void EndlessManager::gameOver() {
    if (isGameOver)
        return;
    isGameOver = true;
    PlayRecords::runEnded(&Records::endless);
    buttonPause->setActive(false);
    GameStatic::isPause = true;
    stopRoutine(coroutineInit);
    GameStatic::defaultSleep();
    MusicStatic::tell(&MusicStatic::pauseMusic);
    AudioStatic::tell(&AudioStatic::playAudioDrop);
    GameStatic::pauseAllTween();
    startRoutine(countDownGameOver());
    DataSpec& saved = *GameStatic::dataSpec;
    if (currentScore > saved.bestScoreEndless) {
        beatBestScore = true;
        saved.bestScoreEndless = currentScore;
        GameStatic::saveData();
        showBestScore();
    }
}

// Every tile still in play falls back to the start line, turning, while the older tweens stay paused;
// with reduced motion it fades where it stands. The turn is drawn either way, so that the random
// draws, and what follows them, do not depend on the setting.
engine::Routine EndlessManager::countDownGameOver() {
    const float startY = arrStartPosition[0]->position().y;
    for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit)) {
        const auto r = static_cast<float>(engine::random::range(-360, 360));
        if (motion::reduced()) {
            fadeOut(*tile, timeEffectEndGame);
        } else {
            engine::tween::moveY(*tile, startY, timeEffectEndGame);
            engine::tween::rotate(*tile, r, timeEffectEndGame, engine::tween::RotateMode::FastBeyond360);
        }
        engine::destroy(*tile, timeEffectEndGame + destroyAfterFall);
    }
    co_await engine::wait(timeEffectEndGame);
    textGameOverScore->text = tr("Score {0}", currentScore);
    textGameOverBest->text = beatBestScore ? tr("New best score!") : textBestScore->text;
    panelGameOver->setActive(true);
    AudioStatic::tell(&AudioStatic::playAudioGameOver);
}

void EndlessManager::clickButtonPause() {
    pauseMode(*panelPause, *buttonPause, PauseClock::Stops);
}

void EndlessManager::clickButtonContinue() {
    if (isGameOver) {
        resumeTheEnd();
        return;
    }
    continueMode(*panelPause, *buttonPause, PauseClock::Stops);
}

// A pause takes effect from the next frame, so a tile can still touch the end line in the frame of
// the pause: the run ended under the panel, and continue lets its end go on rather than the play.
void EndlessManager::resumeTheEnd() {
    panelPause->setActive(false);
    engine::setTimeScale(1);
    GameStatic::PlayAudioClick();
}

// isPause stays set: the next scene's loader or controller sets it as it needs.
void EndlessManager::clickButtonQuit() {
    quitMode(PauseClock::Stops);
    for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit))
        engine::destroy(*tile);
}

}  // namespace game
