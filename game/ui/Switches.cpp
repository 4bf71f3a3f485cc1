// The sound and music switches.
#include "game/ui/Switches.h"

#include <string>

#include "game/ui/Builders.h"
#include "game/ui/Theme.h"

namespace game::ui {

using namespace engine;

namespace {

// Each switch is a blue round button that carries its script, with two icons laid on the same spot
// as children and handed to the script's on and off fields. Those fields are filled only after the
// script has been added.
Ref<Object> icon(const std::string& name, Object& toggle, const std::string& sprite) {
    return picture(name, &toggle, {0, theme::iconLift}, sprite, {theme::iconSize, theme::iconSize}).object();
}

// Switch must offer SoundClick, since taps on both switches, the music one included, go through
// that name.
template <class Switch>
Switch& toggle(const std::string& name, Object* parent, Vec2 place) {
    Button& pressed = roundButton(name, parent, place, "Blue", {});
    auto& script = pressed.object().add<Switch>();
    // The handler keeps a reference to the script, which sits on the button's own object.
    clickThen(pressed, [&script] { script.SoundClick(); });
    return script;
}

}  // namespace

AudioButtonScript& soundSwitch(Object* parent, Vec2 place) {
    auto& sound = toggle<AudioButtonScript>("AudioButtonScript", parent, place);
    sound.soundOn = icon("soundOn", sound.object(), "UI/iconSoundOn");
    sound.soundOff = icon("soundOff", sound.object(), "UI/iconSoundOff");
    return sound;
}

MusicButtonScript& musicSwitch(Object* parent, Vec2 place) {
    auto& music = toggle<MusicButtonScript>("MusicButtonScript", parent, place);
    music.musicOn = icon("musicOn", music.object(), "UI/iconMusicOn");
    music.musicOff = icon("musicOff", music.object(), "UI/iconMusicOff");
    return music;
}

void switchPair(Object* parent, Vec2 soundPlace, Vec2 musicPlace) {
    soundSwitch(parent, soundPlace);
    musicSwitch(parent, musicPlace);
}

}  // namespace game::ui
