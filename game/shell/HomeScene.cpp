// A plain home scene until the real home screen arrives: fitted camera, random background, the
// start-up loader, the sound and music players, the two switches and a title.
#include "game/shell/HomeScene.h"

#include <string>

#include "game/shell/GameSettingDataScript.h"
#include "game/shell/RandomBackground.h"
#include "game/state/AudioButtonScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/InitFilesScript.h"
#include "game/state/MusicButtonScript.h"
#include "game/state/MusicStatic.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"

namespace game {

namespace {

using namespace engine;

constexpr Vec2 backgroundSize{13, 23.2f};  // covers every fitted view from 3:4 to 9:19.5
constexpr Vec2 toggleSize{1.3f, 1.365f};
constexpr Vec2 iconSize{0.75f, 0.75f};

AudioClip effect(const std::string& name) {
    return loadClip("Audio/" + name);
}

void addAudioPlayer() {
    Object& player = createObject("AudioStatic");
    auto& audio = player.add<AudioStatic>();
    audio.audioSourceEffect = player.add<AudioSource>();
    audio.audioSourceTap = player.add<AudioSource>();
    audio.hint = effect("hint");
    audio.refresh = effect("refresh");
    audio.match = effect("match");
    audio.win = effect("win");
    audio.gameOver = effect("gameOver");
    audio.tapUnit = effect("tapUnit");
    audio.click = effect("click");
    audio.tapEndless = effect("tapEndless");
    audio.moveFast = effect("moveFast");
    audio.drop = effect("drop");
    audio.clear = effect("clear");
}

void addMusicPlayer() {
    Object& player = createObject("MusicStatic");
    auto& music = player.add<MusicStatic>();
    AudioSource& source = player.add<AudioSource>();
    source.loop = true;
    music.audioSource = source;
    music.audiosLoop = loadAllClips("Music");
}

Object& icon(const std::string& name, const std::string& sprite, Object& toggle) {
    Object& object = createObject(name, &toggle);
    Image& image = object.add<Image>();
    image.sprite = loadSprite(sprite);
    image.size = iconSize;
    image.raycastTarget = false;
    return object;
}

// A round button in the top-right corner; its tap is bound to the switch's SoundClick.
template <class Switch>
Switch& addToggle(const std::string& name, float offsetX) {
    Object& toggle = createObject(name);
    Anchor& anchor = toggle.add<Anchor>();
    anchor.viewPoint = {1, 1};
    anchor.offset = {offsetX, -1};
    Image& face = toggle.add<Image>();
    face.sprite = loadSprite("UI/buttonRoundBlue");
    face.size = toggleSize;
    auto& script = toggle.add<Switch>();
    toggle.add<Button>().addBinding([&script] { script.SoundClick(); });
    return script;
}

void buildHome() {
    Object& camera = createObject("MainCamera");
    camera.add<Camera>();
    camera.add<GameSettingDataScript>();

    Object& background = createObject("Background");
    Image& backdrop = background.add<Image>();
    backdrop.size = backgroundSize;
    backdrop.raycastTarget = false;
    background.add<RandomBackground>();

    createObject("InitFilesScript").add<InitFilesScript>();
    addAudioPlayer();
    addMusicPlayer();

    auto& sound = addToggle<AudioButtonScript>("AudioButtonScript", -0.9f);
    sound.soundOn = icon("soundOn", "UI/iconSoundOn", sound.object());
    sound.soundOff = icon("soundOff", "UI/iconSoundOff", sound.object());
    auto& music = addToggle<MusicButtonScript>("MusicButtonScript", -2.4f);
    music.musicOn = icon("musicOn", "UI/iconMusicOn", music.object());
    music.musicOff = icon("musicOff", "UI/iconMusicOff", music.object());

    Object& title = createObject("Title");
    title.local().position = {0, 3, 0};
    Text& text = title.add<Text>();
    text.text = "Tile Safari";
    text.font = loadFont("Fonts/NotoSans");
    text.size = 1;
    text.color = {0.16f, 0.2f, 0.3f, 1};
}

}  // namespace

void registerHomeScene() {
    registerScene("Home", buildHome);
}

}  // namespace game
