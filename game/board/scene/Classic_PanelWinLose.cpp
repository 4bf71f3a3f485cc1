// The win and loss presentations of a board level, and a loss taken back.
#include "game/board/scene/Classic_PanelWinLose.h"

#include <string>

#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "game/state/Motion.h"
#include "game/state/MusicStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/Texts.h"
#include "platform/tween.h"

namespace game {

void Classic_PanelWinLose::update() {
    if (GameStatic::isWin)
        beginWin();
    if (GameStatic::isLose)
        beginLose();
}

void Classic_PanelWinLose::beginWin() {
    // Lowered at once because update keeps running until whenWin disables the script after the
    // slide; a flag left up would start the ending again each frame.
    GameStatic::isWin = false;
    MusicStatic::tell(&MusicStatic::pauseMusic);
    AudioStatic::tell(&AudioStatic::playAudioWin);
    GameStatic::endGame();
    panelWin->setActive(true);
    panelTop->setActive(false);
    panelQueue->setActive(false);
    panelBottom->setActive(false);
    startRoutine(whenWin());
}

void Classic_PanelWinLose::beginLose() {
    GameStatic::isLose = false;
    PlayRecords::boardLost();
    classicManager->mode->recordEnding(classicManager->level, false);
    textFailed->text = tr("{0} failed", classicManager->mode->nameOfLevel(classicManager->level));
    MusicStatic::tell(&MusicStatic::pauseMusic);
    AudioStatic::tell(&AudioStatic::playAudioDrop);
    GameStatic::endGame();
    panelTop->setActive(false);
    panelBottom->setActive(false);
    startRoutine(whenLose());
}

// The advance is saved in the frame the win is seen, before any end panel can be tapped. With
// reduced motion there is no celebration.
engine::Routine Classic_PanelWinLose::whenWin() {
    // recordWin comes before saveData so that the advance is part of what is saved. The manager's
    // level stays at the level just won, so the records below still name it.
    classicManager->mode->recordWin(*GameStatic::dataSpec, classicManager->level);
    GameStatic::saveData();
    PlayRecords::boardWon(classicManager->level);
    classicManager->mode->recordEnding(classicManager->level, true);
    if (!motion::reduced())
        if (engine::Template decoration = GameStatic::getRandomPrefabWin())
            engine::instantiate(decoration, prefabWinPosition.get());
    const float slide = motion::flight(timeSlidePanel);
    engine::tween::move(*panelWinMovement, panelPositionCenter->position(), slide);
    co_await engine::wait(slide);
    setEnabled(false);
}

void Classic_PanelWinLose::clickButtonUndoLoss() {
    panelLose->setActive(false);
    // The card is laid out at y = 14 and slides to the centre marker at y = 0.4. Without this
    // reset a second loss would store 0.4 as the waiting place and slide nowhere.
    panelLoseMovement->setPosition(loseCardWaits_);
    panelTop->setActive(true);
    panelBottom->setActive(true);
    // whenLose switched the script off, so without this the next win or loss flag would go unseen.
    setEnabled(true);
    classicManager->undoTheLoss();
}

engine::Routine Classic_PanelWinLose::whenLose() {
    // Read before the tween starts moving the card.
    loseCardWaits_ = panelLoseMovement->position();
    const float slide = motion::flight(timeSlidePanel);
    engine::tween::move(*panelLoseMovement, panelPositionCenter->position(), slide);
    co_await engine::wait(slide);
    setEnabled(false);
    // The card is a child of this panel, so its slide passes unseen and it appears already in
    // place. Its undo button cannot be tapped earlier, so the setEnabled above cannot cancel the
    // one in clickButtonUndoLoss.
    panelLose->setActive(true);
    AudioStatic::tell(&AudioStatic::playAudioGameOver);
}

}  // namespace game
