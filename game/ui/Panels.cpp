// The pause panel and the end card.
#include "game/ui/Panels.h"

#include "game/state/Texts.h"
#include "game/ui/Builders.h"
#include "game/ui/RulesCard.h"
#include "game/ui/Switches.h"
#include "game/ui/Theme.h"
#include "platform/focus.h"

namespace game::ui {

using namespace engine;

namespace {

constexpr float endRowY = -1.7f;
constexpr float pauseRowY = -2.25f;
constexpr float pauseRowPitch = 1.75f;  // round buttons a little more than a button's width apart

}  // namespace

// Everything on the card hangs under `panel`, so hiding or showing that one object takes the veil,
// switches and buttons with it. Each tap does only what `buttons` supplies, while the switches
// come from switchPair with their own behaviour.
Object& pausePanel(const std::string& name, Object* parent, Vec2 place, const PauseButtons& buttons) {
    Object& panel = veiledPanel(name, parent);
    Object& paused = card({}, &panel, place, tr("Paused"));
    switchPair(&paused, {-1.2f, 1.55f}, {1.2f, 1.55f});
    Button& resume =
            pillButton("clickButtonContinue", &paused, {0, -0.35f}, "Green", "UI/iconPlay", tr("Continue"));
    resume.addBinding(buttons.resume);
    resume.object().add<FocusFirst>();
    // The bottom row, centred: home, then replay and the rules' "?" where the mode has them.
    const int count = 1 + (buttons.replay ? 1 : 0) + (buttons.rules ? 1 : 0);
    // Half the row's span to the left puts its middle at x = 0. Three buttons stand at -1.75, 0
    // and 1.75, two at -0.875 and 0.875, and home alone at 0.
    float x = -pauseRowPitch * static_cast<float>(count - 1) / 2;
    roundButton(buttons.home.name, &paused, {x, pauseRowY}, "Blue", "UI/iconHome").addBinding(buttons.home.tap);
    if (buttons.replay) {
        x += pauseRowPitch;
        roundButton(buttons.replay->name, &paused, {x, pauseRowY}, "Orange", "UI/iconRetry")
                .addBinding(buttons.replay->tap);
    }
    // `x` still holds the last button placed, replay or else home, so the "?" takes the next place
    // either way and the row has no hole.
    if (buttons.rules)
        rulesButton(&paused, {x + pauseRowPitch, pauseRowY}, buttons.rules);
    panel.setActive(false);
    return panel;
}

// The card is left active, unlike the pause panel, because the caller's own panel decides when it
// shows. The result refers to objects in the scene and owns none of them.
EndCard endCard(const std::string& name, Object* parent, Vec2 place, const EndCardLook& look,
                const EndButtons& buttons) {
    Object& ended = card(name, parent, place, look.title);
    // A name alone is enough for a second line: a controller can then fill the empty text later.
    // The headline moves up from 0.35 to 1.2 to make room.
    const bool twoLines = !look.note.empty() || !look.noteName.empty();
    Text& headline = label(look.headlineName, &ended, {0, twoLines ? 1.2f : 0.35f}, look.headline,
                           theme::headlineLetters, theme::ink);
    Text* note =
            twoLines ? &label(look.noteName, &ended, {0, 0.3f}, look.note, theme::noteLetters, theme::softInk)
                     : nullptr;
    shrinkToFit(headline, theme::cardLineWidth);
    if (note)
        shrinkToFit(*note, theme::cardLineWidth);
    // At the theme's sizes the round button ends at x = -1.575 and the pill starts at -1.2. The
    // pair spans -3.025 to 3.0, so it looks centred though neither place is symmetrical.
    roundButton(buttons.home.name, &ended, {-2.3f, endRowY}, "Blue", "UI/iconHome")
            .addBinding(buttons.home.tap);
    Button& play = pillButton(buttons.play.name, &ended, {0.9f, endRowY}, look.playColour, look.playIcon,
                              look.playCaption);
    play.addBinding(buttons.play.tap);
    play.object().add<FocusFirst>();
    return {ended, headline, note};
}

}  // namespace game::ui
