// The settings in effect.
#include "game/state/SettingsInEffect.h"

#include "game/state/GameLanguages.h"
#include "game/state/GameStatic.h"
#include "platform/device.h"

namespace game {

namespace {

// Works out each setting afresh at every call, from the loaded records or, until they exist, from
// one static set of defaults, so a changed setting counts from the next call on.
const PlayerSettings& settings() {
    static const PlayerSettings defaults;
    return GameStatic::records ? GameStatic::records->settings : defaults;
}

}  // namespace

std::string systemLanguageInEffect() {
    const GameLanguage* system = gameLanguage(engine::device::systemLanguage());
    // The first entry of gameLanguages() is the last resort, so its place in that list matters.
    return std::string(system ? system->code : gameLanguages().front().code);
}

std::string languageInEffect() {
    const GameLanguage* chosen = gameLanguage(settings().language);
    return chosen ? std::string(chosen->code) : systemLanguageInEffect();
}

bool reducedMotionInEffect() {
    const std::string& choice = settings().reducedMotion;
    // A saved word other than "system" and "on" counts as off.
    return choice == "system" ? engine::device::prefersReducedMotion() : choice == "on";
}

bool hintButtonShown() {
    return settings().showHint;
}

bool undoButtonShown() {
    return settings().showUndo;
}

}  // namespace game
