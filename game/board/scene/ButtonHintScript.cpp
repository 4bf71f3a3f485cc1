// The hint press: a pulse on the hinted tile, or the line that counts the undos back to a board that
// can be won, with a pulse on the undo button. With reduced motion a steady ring stands in for each
// pulse.
#include "game/board/scene/ButtonHintScript.h"

#include <optional>

#include "game/board/rules/FairPlay.h"
#include "game/board/rules/LiveVerdict.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/Motion.h"
#include "game/state/PlayRecords.h"
#include "game/state/Texts.h"
#include "game/ui/Builders.h"
#include "game/ui/Theme.h"
#include "platform/timing.h"
#include "platform/tween.h"

namespace game {

namespace {

constexpr int pulses = 3;
constexpr float pulseHalf = 0.16f;  // seconds to swell, and as many to shrink back
constexpr float swell = 1.4f;
constexpr engine::Color glow{1, 0.93f, 0.55f, 1};
constexpr double shownSeconds = 3.5;  // the line, and a steady ring
// The ring's picture hugs a plate of 176 × 192 of its 208 × 224 pixels.
constexpr engine::Vec2 ringOverPlate{208.0f / 176, 224.0f / 192};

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

// A ring just outside a plate of that size, over it and its picture; any earlier one goes.
void ringAround(engine::Ref<engine::Object>& ring, engine::Object& plate, engine::Vec2 plateSize) {
    if (ring)
        engine::destroy(*ring);
    engine::Image& picture = ui::picture("hintRing", &plate, {}, "Endless/grow",
                                         {plateSize.x * ringOverPlate.x, plateSize.y * ringOverPlate.y});
    picture.object().setListedInDump(false);
    ring = picture.object();
}

}  // namespace

std::string ButtonHintScript::noWayLine(std::int32_t undos) {
    return trCount("No way to win from here: undo {0} move", "No way to win from here: undo {0} moves", undos,
                   undos);
}

// The tile's ring goes with the tile wherever its layer slides, and goes once the tile leaves its cell.
void ButtonHintScript::update() {
    const double now = engine::time();
    if (note->activeSelf() && now >= noteEnds_) {
        note->setActive(false);
        levelLabel->setActive(true);
        if (undoRing_)
            engine::destroy(*undoRing_);
    }
    if (tileRing_ &&
        (now >= tileRingEnds_ || !MatrixStatic::hasUnitAt(ringedTile_->matrix, ringedTile_->x, ringedTile_->y)))
        engine::destroy(*tileRing_);
}

void ButtonHintScript::clickButtonHint() {
    LiveVerdict::countHint();
    PlayRecords::hintUsed();
    if (std::optional<std::int32_t> tile = LiveVerdict::hint()) {
        AudioStatic::tell(&AudioStatic::playAudioHint);
        if (!motion::reduced()) {
            pulseTile(*tile);
            return;
        }
        UnitScript& unit = MatrixStatic::unitOf(FairPlay::tileObject(*tile));
        ringAround(tileRing_, unit.object(), ui::theme::tilePlateSize);
        ringedTile_ = unit;
        tileRingEnds_ = engine::time() + shownSeconds;
        return;
    }
    const std::optional<std::int32_t> undos = LiveVerdict::undoToWinnable();
    if (LiveVerdict::winnable() != false || !undos)
        return;
    noteText->text = noWayLine(*undos);
    note->setActive(true);
    levelLabel->setActive(false);
    noteEnds_ = engine::time() + shownSeconds;
    if (!undoButton)
        return;
    if (motion::reduced())
        ringAround(undoRing_, *undoButton, ui::theme::boosterSize);
    else
        pulse(*undoButton, {1, 1, 1});
}

}  // namespace game
