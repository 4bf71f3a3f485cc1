// The pause panel and the end card.
#include "game/ui/Panels.h"

#include "game/ui/Builders.h"
#include "game/ui/RulesCard.h"
#include "game/ui/Switches.h"
#include "game/ui/Theme.h"

namespace game::ui {

using namespace engine;

namespace {

constexpr float endRowY = -1.7f;
constexpr Vec2 rulesPlace{2.85f, -2.85f};  // the card's lower right corner, clear of the home row

}  // namespace

Object& pausePanel(const std::string& name, Object* parent, Vec2 place, const PauseButtons& buttons) {
    Object& panel = veiledPanel(name, parent);
    Object& paused = card({}, &panel, place, "Paused");
    switchPair(&paused, {-1.2f, 1.55f}, {1.2f, 1.55f});
    pillButton("clickButtonContinue", &paused, {0, -0.35f}, "Green", "UI/iconPlay", "Continue")
            .addBinding(buttons.resume);
    const float homeX = buttons.replay ? -1.2f : 0;
    roundButton(buttons.home.name, &paused, {homeX, -2.25f}, "Blue", "UI/iconHome")
            .addBinding(buttons.home.tap);
    if (buttons.replay)
        roundButton(buttons.replay->name, &paused, {1.2f, -2.25f}, "Orange", "UI/iconRetry")
                .addBinding(buttons.replay->tap);
    if (buttons.rules)
        rulesButton(&paused, rulesPlace, buttons.rules);
    panel.setActive(false);
    return panel;
}

EndCard endCard(const std::string& name, Object* parent, Vec2 place, const EndCardLook& look,
                const EndButtons& buttons) {
    Object& ended = card(name, parent, place, look.title);
    const bool twoLines = !look.note.empty() || !look.noteName.empty();
    Text& headline = label(look.headlineName, &ended, {0, twoLines ? 1.2f : 0.35f}, look.headline,
                           theme::headlineLetters, theme::ink);
    Text* note =
            twoLines ? &label(look.noteName, &ended, {0, 0.3f}, look.note, theme::noteLetters, theme::softInk)
                     : nullptr;
    roundButton(buttons.home.name, &ended, {-2.3f, endRowY}, "Blue", "UI/iconHome")
            .addBinding(buttons.home.tap);
    pillButton(buttons.play.name, &ended, {0.9f, endRowY}, look.playColour, look.playIcon, look.playCaption)
            .addBinding(buttons.play.tap);
    return {ended, headline, note};
}

}  // namespace game::ui
