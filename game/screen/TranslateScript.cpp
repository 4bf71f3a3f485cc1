// Vietnamese label text.
#include "game/screen/TranslateScript.h"

#include "game/state/SettingsInEffect.h"
#include "platform/drawing.h"

namespace game {

// Swaps in the Vietnamese text once, at start; with another language, an empty translation or no
// Text on the object, the label stays as it was, and an unset font leaves its own.
void TranslateScript::start() {
    if (languageInEffect() != "vi" || textCustonVietNam.empty())
        return;
    engine::Text* label = object().get<engine::Text>();
    if (!label)
        return;
    if (fontVietNam)
        label->font = fontVietNam;
    label->text = textCustonVietNam;
}

}  // namespace game
