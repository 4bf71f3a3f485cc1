// Changing the settings.
#include "game/records/SettingsScreen.h"

#include "game/state/GameStatic.h"
#include "game/ui/Theme.h"

namespace game {

// Loads the two chip faces once, then paints each chip from the stored settings. A tap arrives
// through change, which edits those settings in place, so the repaint after it reads the new
// choice back from the records.
void SettingsScreen::awake() {
    if (!GameStatic::records) {
        setEnabled(false);
        sceneScript->OpenHome();
        return;
    }
    chosenFace_ = engine::loadSprite("UI/chipOn");
    otherFace_ = engine::loadSprite("UI/chipOff");
    showChoices();
}

void SettingsScreen::change(const std::function<void(PlayerSettings&)>& choice) {
    if (!GameStatic::records)
        return;
    choice(GameStatic::records->settings);
    GameStatic::saveRecords();
    showChoices();
}

void SettingsScreen::showChoices() {
    // Repaints the whole list, not just the tapped chip, because one choice can end another.
    for (const SettingChip& chip : chips) {
        const bool chosen = chip.chosen(GameStatic::records->settings);
        chip.face->sprite = chosen ? chosenFace_ : otherFace_;
        chip.caption->color = chosen ? ui::theme::white : ui::theme::ink;
    }
}

void SettingsScreen::OpenAbout() {
    panelAbout->setActive(true);
}

void SettingsScreen::CloseAbout() {
    panelAbout->setActive(false);
}

}  // namespace game
