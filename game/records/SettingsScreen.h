// The Settings screen's controller: every choice chip shows whether it is the player's choice (green)
// or not (pale), a tap changes the settings, saves the records at once and shows the chips again;
// the About card opens and closes. Without loaded saves (the screen opened on its own) it goes home.
#pragma once

#include <functional>
#include <vector>

#include "game/mode/SceneScript.h"
#include "game/state/Records.h"
#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/resources.h"

namespace game {

struct SettingChip {
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> caption;
    std::function<bool(const PlayerSettings&)> chosen;
};

class SettingsScreen : public engine::Script {
public:
    engine::Ref<SceneScript> sceneScript;
    std::vector<SettingChip> chips;
    engine::Ref<engine::Object> panelAbout;

    void awake() override;

    void change(const std::function<void(PlayerSettings&)>& choice);
    void OpenAbout();
    void CloseAbout();

private:
    void showChoices();

    engine::Sprite chosenFace_;
    engine::Sprite otherFace_;
};

}  // namespace game
