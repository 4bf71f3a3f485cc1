// The end of a board level: watches the win and loss flags every frame, silences the music, plays the
// ending, hides the playing interface, slides an end panel in and, on a win, saves the next level.
// A loss can be taken back from its card.
#pragma once

#include "game/board/scene/ClassicManager.h"
#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace game {

class Classic_PanelWinLose : public engine::Script {
public:
    engine::Ref<engine::Object> panelWin;             // shown as soon as the level is won
    engine::Ref<engine::Object> panelLose;            // shown at the end of the loss presentation
    engine::Ref<engine::Object> panelTop;             // hidden on either ending
    engine::Ref<engine::Object> panelQueue;           // hidden on a win; a loss leaves the full queue in view
    engine::Ref<engine::Object> panelBottom;          // hidden on either ending
    engine::Ref<engine::Object> panelPositionCenter;  // where the moving panel slides to
    engine::Ref<engine::Object> panelLoseMovement;
    engine::Ref<engine::Object> panelWinMovement;
    engine::Ref<engine::Text> textFailed;
    engine::Ref<engine::Object> prefabWinPosition;  // the win decoration is created under it
    engine::Ref<ClassicManager> classicManager;     // the level on screen and its board mode

    // Consumes a raised isWin, then a raised isLose, in the same frame; runs while paused too.
    void update() override;
    // The lose card's undo: the card goes back where it waited, the bars come back, the presenter
    // watches again, and the controller takes back the losing step.
    void clickButtonUndoLoss();

private:
    static constexpr float timeSlidePanel = 1.2f;

    engine::Vec3 loseCardWaits_;  // where the lose card waits before it slides in

    void beginWin();
    void beginLose();
    engine::Routine whenWin();
    engine::Routine whenLose();
};

}  // namespace game
