// The rules card and its OK.
#include "game/ui/RulesCard.h"

#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "game/state/Texts.h"
#include "game/ui/Builders.h"
#include "game/ui/Theme.h"
#include "platform/input.h"
#include "platform/timing.h"

namespace game::ui {

using namespace engine;

namespace {

constexpr float stageY = 1.75f;
constexpr float firstLineY = 0.2f;
constexpr float lineStep = 0.75f;
constexpr float lineBox = 7.0f;
constexpr float lineLetters = 0.35f;  // a line of up to 42 letters fits the card on one row
constexpr float okY = -2.55f;
constexpr float questionLetters = 0.8f;

}  // namespace

void RulesCard::openTheFirstTime(bool& seen) {
    if (seen)
        return;
    seen = true;
    GameStatic::saveTutorial();
    openOverPlay();
}

// `buttonPause` must be set before this runs, as it is used here and again on OK. `overPlay_`
// records that this card did the stopping, which is how clickButtonRulesOk knows it has to undo
// it.
void RulesCard::openOverPlay() {
    overPlay_ = true;
    GameStatic::isPause = true;
    MusicStatic::tell(&MusicStatic::pauseMusic);
    buttonPause->setActive(false);
    setTimeScale(0);
    object().setActive(true);
}

// Pause flag, music and time scale are left alone, since the pause panel underneath still needs
// them as they are. With `overPlay_` false, OK only hides this card.
void RulesCard::openOverPause() {
    overPlay_ = false;
    GameStatic::PlayAudioClick();
    object().setActive(true);
}

void RulesCard::clickButtonRulesOk() {
    object().setActive(false);
    GameStatic::PlayAudioClick();
    // Over the pause panel the work ends here; going on would start the play running behind that
    // panel.
    if (!overPlay_)
        return;
    overPlay_ = false;
    // The scale goes back to 1, not to whatever it was before the card opened.
    setTimeScale(1);
    buttonPause->setActive(true);
    MusicStatic::tell(&MusicStatic::continueMusic);
    GameStatic::isPause = false;
}

// The script sits on the panel itself, so its object() covers veil and card together.
// `look.picture` must hold a function, because calling an empty std::function throws. The caller
// still has to set `buttonPause` on the result.
RulesCard& rulesCard(const std::string& name, Object* parent, Vec2 place, const RulesCardLook& look) {
    Object& panel = veiledPanel(name, parent);
    auto& rules = panel.add<RulesCard>();
    Object& shown = card({}, &panel, place, look.title);
    look.picture(node("stage", &shown, {0, stageY}));
    for (std::size_t line = 0; line < look.lines.size(); ++line) {
        // The three lines stand at y = 0.2, -0.55 and -1.3, which leaves the space below them for
        // OK at -2.55.
        Text& text = label({}, &shown, {0, firstLineY - lineStep * static_cast<float>(line)},
                           look.lines[line], lineLetters, theme::ink);
        text.box = {lineBox, 0};
    }
    Button& ok = pillButton("clickButtonRulesOk", &shown, {0, okY}, "Green", {}, tr("OK"));
    ok.addBinding([&rules] { rules.clickButtonRulesOk(); });
    panel.setActive(false);
    return rules;
}

Object& rulesButton(Object* parent, Vec2 place, std::function<void()> open) {
    Button& ask = button("clickButtonRules", parent, place, "UI/buttonRoundPurple", theme::roundButtonSize);
    label({}, &ask.object(), {0, theme::iconLift}, "?", questionLetters);
    ask.addBinding(std::move(open));
    return ask.object();
}

}  // namespace game::ui
