// The start-up loader. A save that cannot be read, wholly or in part, leaves its record at the
// defaults for what could not be read (SaveFile says so, and keeps a copy of a file that is not valid
// JSON); the file itself is left alone until the next save merges with it and rewrites it.
#include "game/state/InitFilesScript.h"

#include "game/state/GameStatic.h"
#include "platform/resources.h"
#include "platform/timing.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr int tweenCapacity = 1250;
constexpr int sequenceCapacity = 50;

}  // namespace

void InitFilesScript::awake() {
    GameStatic::initialise();
    GameStatic::makeMissingSaves();
    if (!hasLoadGame) {
        hasLoadGame = true;
        loadData();
        engine::tween::setDefaultEase(engine::tween::Ease::OutQuad);
        engine::tween::setCapacity(tweenCapacity, sequenceCapacity);
    }
    engine::setTimeScale(1);
    GameStatic::isPause = false;
}

void InitFilesScript::start() {
    GameStatic::typeGame = TypeGame::None;
}

void InitFilesScript::loadData() {
    GameStatic::loadSaves();
    GameStatic::spriteBackgrounds = engine::loadAllSprites("Background");
    GameStatic::lengthSpriteBackgounds = static_cast<std::int32_t>(GameStatic::spriteBackgrounds.size());
}

}  // namespace game
