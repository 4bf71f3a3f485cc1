// The entries of the home screen's menu, top to bottom: a pill each, the scene change its tap makes
// and the controller's fields it hands its pieces to. The home scene is built from such a list.
#pragma once

#include <span>

#include "game/home/HomeManagerScript.h"
#include "game/mode/SceneScript.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game {

struct HomeEntry {
    const char* buttonName;  // after its scene change
    const char* title;
    const char* labelName;
    const char* art;
    const char* badge;    // the picture on the tile at the pill's left end
    engine::Color shade;  // a dark tone of the button's colour, for the progress line and the shadow
    void (SceneScript::*open)();
    engine::Ref<engine::Text> HomeManagerScript::*progress;  // the controller's field for the label
    // Where the controller changes the badge, for an entry whose badge changes.
    engine::Ref<engine::Image> HomeManagerScript::*badgePicture = nullptr;
    // A mode with levels to choose from: the small round button at the pill's right end that opens
    // them, and its scene change. The pill's own tap still plays the current level.
    const char* levelsButton = nullptr;
    void (SceneScript::*openLevels)() = nullptr;
};

// The six modes the game offers: Classic, Travel, Hard, the daily deal, Endless, Zumbla.
std::span<const HomeEntry> homeEntries();

}  // namespace game
