// The back key: every press shows a toast asking for a second press, and a second press within half
// a second of game time quits the game. It never changes the scene. Each scene carries its own copy.
// The toast stays exactly while a second press would quit: the half second, which stands still while
// time does (a pause of Endless or Zumbla, an advert), so the toast stays until time runs again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/timing.h"

namespace game {

class ButtonBackManager : public engine::Script {
public:
    // Chooses the toast's text, and a font that has its letters, by the language in effect (the
    // player's choice on the Settings screen, else the system's).
    void awake() override;
    void update() override;
    // A scene change ends the window with the scene: the toast goes too.
    void onDestroy() override;

    // Read by the scenario dump and the tests.
    std::int32_t clicks() const { return click; }
    const std::string& toastText() const { return toastTxt; }

private:
    engine::Routine ClickTime();
    void ShowToastMessage();

    static constexpr float clickWindowSeconds = 0.5f;

    std::int32_t click = 0;
    std::string toastTxt;
    engine::Font toastFont_;
};

}  // namespace game
