// A mode's rules on one card: a title, a picture of the play, three short lines and OK. A mode shows
// it by itself the first time it opens, over the play, with time standing still as on the pause
// panel; its pause panel's "?" shows it again over the pause panel. OK closes it and, when it stood
// over the play, lets time run again.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/objects.h"
#include "platform/types.h"

namespace game::ui {

class RulesCard : public engine::Script {
public:
    engine::Ref<engine::Object> buttonPause;  // hidden while the card stands over the play

    // Over the play, the first time only: `seen` (a flag of GameStatic::tutorialSpec) is set and saved
    // before the card shows, as the board's tutorial is, so it opens by itself at most once. Over the
    // play means isPause set, the music paused, time scale 0.
    void openTheFirstTime(bool& seen);
    // From the pause panel, whose clock stays as the pause left it.
    void openOverPause();
    // OK: the card hidden; over the play, everything openOverPlay stopped runs again.
    void clickButtonRulesOk();

private:
    void openOverPlay();

    bool overPlay_ = false;
};

struct RulesCardLook {
    std::string title{};                 // on the ribbon
    std::array<std::string, 3> lines{};  // the rules, top to bottom, each of at most 42 letters
    // Lays the picture on the stage, a node across the card's upper part (about 6.6 × 2 units).
    std::function<void(engine::Object& stage)> picture{};
};

// The panel `name`, a veil and the card at `place`, built hidden; its OK is "clickButtonRulesOk".
RulesCard& rulesCard(const std::string& name, engine::Object* parent, engine::Vec2 place,
                     const RulesCardLook& look);

// The pause panel's round "?" button, "clickButtonRules".
engine::Object& rulesButton(engine::Object* parent, engine::Vec2 place, std::function<void()> open);

}  // namespace game::ui
