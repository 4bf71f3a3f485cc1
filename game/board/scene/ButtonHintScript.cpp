// The hint press: a pulse on the hinted tile, or the line that counts the undos back to a board that
// can be won, with a pulse on the undo button.
#include "game/board/scene/ButtonHintScript.h"

#include <optional>

#include "game/board/rules/FairPlay.h"
#include "game/board/rules/LiveVerdict.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/PlayRecords.h"
#include "game/state/Texts.h"
#include "platform/timing.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr int pulses = 3;
constexpr float pulseHalf = 0.16f;  // seconds to swell, and as many to shrink back
constexpr float swell = 1.4f;
constexpr engine::Color glow{1, 0.93f, 0.55f, 1};
constexpr double noteSeconds = 3.5;

void pulse(engine::Object& target, engine::Vec3 rest) {
    const engine::Vec3 big{rest.x * swell, rest.y * swell, rest.z};
    for (int i = 0; i < pulses; ++i) {
        const float start = 2 * pulseHalf * static_cast<float>(i);
        engine::tween::scale(target, big, pulseHalf).delay(start);
        engine::tween::scale(target, rest, pulseHalf).delay(start + pulseHalf);
    }
}

// The animal swells and the plate glows; both end as a free tile looks.
void pulseTile(std::int32_t tile) {
    UnitScript& unit = MatrixStatic::unitOf(FairPlay::tileObject(tile));
    pulse(unit.spriteAnimal->object(), {1, 1, 1});
    for (int i = 0; i < pulses; ++i) {
        const float start = 2 * pulseHalf * static_cast<float>(i);
        engine::tween::color(*unit.background, glow, pulseHalf).delay(start);
        engine::tween::color(*unit.background, engine::Color::white(), pulseHalf).delay(start + pulseHalf);
    }
}

}  // namespace

std::string ButtonHintScript::noWayLine(std::int32_t undos) {
    return trCount("No way to win from here: undo {0} move", "No way to win from here: undo {0} moves", undos,
                   undos);
}

void ButtonHintScript::update() {
    if (note->activeSelf() && engine::time() >= noteEnds_) {
        note->setActive(false);
        levelLabel->setActive(true);
    }
}

void ButtonHintScript::clickButtonHint() {
    LiveVerdict::countHint();
    PlayRecords::hintUsed();
    if (std::optional<std::int32_t> tile = LiveVerdict::hint()) {
        AudioStatic::tell(&AudioStatic::playAudioHint);
        pulseTile(*tile);
        return;
    }
    const std::optional<std::int32_t> undos = LiveVerdict::undoToWinnable();
    if (LiveVerdict::winnable() != false || !undos)
        return;
    noteText->text = noWayLine(*undos);
    note->setActive(true);
    levelLabel->setActive(false);
    noteEnds_ = engine::time() + noteSeconds;
    if (undoButton)
        pulse(*undoButton, {1, 1, 1});
}

}  // namespace game
