// Scene changes, the board mode, the store links and the click sound for every scene's buttons.
#include "game/mode/SceneScript.h"

#include <string>

#include "game/state/GameStatic.h"
#include "game/state/MusicStatic.h"
#include "game/state/Texts.h"
#include "platform/device.h"
#include "platform/scenes.h"
#include "platform/share.h"
#include "platform/toast.h"

namespace game {

namespace {

// How long Rating's notice stays up; the share notice is not timed from here.
constexpr float noticeSeconds = 4;

// Every board mode loads the same scene, so typeGame is what tells them apart and is set before
// the load is asked for.
void openBoard(TypeGame type) {
    GameStatic::typeGame = type;
    engine::loadScene("GameClassic");
}

// The mode chosen here stays in typeGame: after OpenLevelsTravel, OpenGameWithMode loads the board
// as Travel.
void openLevels(TypeGame type) {
    GameStatic::typeGame = type;
    engine::loadScene("LevelSelect");
}

}  // namespace

void SceneScript::OpenHome() {
    engine::loadScene("Home");
}

void SceneScript::OpenGameClassic() {
    openBoard(TypeGame::Classic);
}

void SceneScript::OpenGameUnlimited() {
    openBoard(TypeGame::Unlimited);
}

void SceneScript::OpenGameTravel() {
    openBoard(TypeGame::Travel);
}

void SceneScript::OpenGameDaily() {
    openBoard(TypeGame::Daily);
}

// Writes no mode, so typeGame must already hold the wanted one; after OpenGameDaily this is Daily
// again.
void SceneScript::OpenGameWithMode() {
    engine::loadScene("GameClassic");
}

void SceneScript::OpenEndless() {
    engine::loadScene("Endless");
}

void SceneScript::OpenZumbla() {
    engine::loadScene("Zumbla");
}

void SceneScript::OpenStatistics() {
    engine::loadScene("Statistics");
}

void SceneScript::OpenSettings() {
    engine::loadScene("Settings");
}

// Loads the "Daily" screen without touching typeGame; OpenGameDaily is what switches the mode to
// Daily.
void SceneScript::OpenDaily() {
    engine::loadScene("Daily");
}

void SceneScript::OpenLevelsClassic() {
    openLevels(TypeGame::Classic);
}

void SceneScript::OpenLevelsTravel() {
    openLevels(TypeGame::Travel);
}

void SceneScript::pauseAll() {
    GameStatic::pauseAllTween();
}

void SceneScript::pauseMusic() {
    MusicStatic::tell(&MusicStatic::pauseMusic);
}

void SceneScript::ExitGame() {
    engine::quitApplication();
}

void SceneScript::playAudioClick() {
    GameStatic::PlayAudioClick();
}

// Where nothing can open a link, the player is told so and given the address instead.
void SceneScript::Rating() {
    // Kept in a local because it is used twice: as the link to open and, if openUrl returns false,
    // as the {0] of the notice.
    const std::string page = engine::device::gamePage();
    if (!engine::device::openUrl(page))
        engine::toast::show(tr("No program here opens links: {0}", page), noticeSeconds, noticeFont());
}

// Shows no notice itself, unlike Rating: the translated wording and its font are handed to
// shareText along with the page.
void SceneScript::ShareGame() {
    engine::share::shareText(engine::device::gamePage(), tr("Link copied to clipboard"), noticeFont());
}

}  // namespace game
