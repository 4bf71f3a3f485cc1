// The panels several modes share, each over a veil and on a panel card: the pause panel (the two
// switches, continue, home, replay and the rules' "?") and the end card (a title, one or two lines, home and
// a play button). The buttons do only what their bindings say; a mode binds its controller's operations and
// the scene changes. Each panel's focus starts on its pill (engine::FocusFirst).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/types.h"

namespace game::ui {

// A button of a shared panel: named after the scene change or operation it is bound to.
struct PanelButton {
    std::string name{};
    std::function<void()> tap{};
};

// A way out of a mode's scene: the controller tidies up (its clickButtonQuit), then `change` runs on
// the scene switcher.
template <class Controller, class Scenes>
PanelButton leaving(const char* name, Controller& controller, void (Scenes::*change)(), Scenes& scenes) {
    return {name, [&controller, &scenes, change] {
                controller.clickButtonQuit();
                (scenes.*change)();
            }};
}

struct PauseButtons {
    std::function<void()> resume{};       // the green "Continue" pill, "clickButtonContinue"
    PanelButton home{};                   // round blue home button
    std::optional<PanelButton> replay{};  // round orange retry button beside it; none: home alone, centred
    std::function<void()> rules{};        // the small "?" in the card's corner: the mode's rules again
};

// The panel `name` with the veil and a "Paused" card at `place`; built hidden.
engine::Object& pausePanel(const std::string& name, engine::Object* parent, engine::Vec2 place,
                           const PauseButtons& buttons);

struct EndCardLook {
    std::string title{};         // on the ribbon
    std::string headlineName{};  // the main line's object, named after the field that holds it
    std::string headline{};      // its text; a controller may fill it later
    std::string note{};          // a quieter line under it (with neither, the main line stands alone, lower)
    std::string noteName{};      // the second line's object, when a controller fills it (a score)
    std::string playColour{};    // the play pill: "UI/button" + colour, its icon and caption
    std::string playIcon{};
    std::string playCaption{};
};

struct EndButtons {
    PanelButton home{};  // round blue home button, left
    PanelButton play{};  // the pill, right: the next level, a retry, a new run
};

struct EndCard {
    engine::Object& card;
    engine::Text& headline;
    engine::Text* note = nullptr;  // the second line, when the card has one
};

// The card `name` at `place` (an end card usually waits above the view and slides in); the veil
// and the panel that shows it belong to the caller (see veiledPanel).
EndCard endCard(const std::string& name, engine::Object* parent, engine::Vec2 place, const EndCardLook& look,
                const EndButtons& buttons);

}  // namespace game::ui
