// Counting back presses, the toast in the player's language and the quit.
#include "game/shell/ButtonBackManager.h"

#include <limits>

#include "game/state/Texts.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/toast.h"

namespace game {

void ButtonBackManager::awake() {
    toastTxt = tr("Please click BACK again to exit");
    toastFont_ = noticeFont();
}

// Each press starts its own half-second window; the quit needs an earlier press still inside one.
void ButtonBackManager::update() {
    if (!engine::input::backKeyDown())
        return;
    ShowToastMessage();
    ++click;
    startRoutine(ClickTime());
    if (click >= 2)
        engine::quitApplication();
}

engine::Routine ButtonBackManager::ClickTime() {
    co_await engine::wait(clickWindowSeconds);
    click = 0;
    engine::toast::hide(toastTxt);
}

void ButtonBackManager::onDestroy() {
    engine::toast::hide(toastTxt);
}

// The window, not the toast's own clock, takes the toast away.
void ButtonBackManager::ShowToastMessage() {
    engine::toast::show(toastTxt, std::numeric_limits<float>::infinity(), toastFont_);
}

}  // namespace game
