// Tweens: values of objects animated over game time, advanced in frame step 5.
//
//     engine::tween::move(tile, slot.position(), 0.2f);
//     engine::tween::fade(group, 0, 0.5f).delay(0.2f);
//
// A tween takes its start value when it begins (after its delay), so tweens started in one frame
// chain naturally. Tweens without an ease of their own use the default ease (out-quad unless set).
// A tween whose target is gone ends quietly. Tweens follow the time scale.
//
// A tween belongs to its object: it ends when the object is destroyed and is frozen by pause(object).
// Hiding the object does not pause it: a tile hidden in flight still lands where it was sent, so it
// stands in the right place when shown again (routines, in contrast, end when their object hides).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace engine {
class Object;
class CanvasGroup;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutBack };

// How a rotation tween reaches its angle: the short way round, or the whole way even beyond 360°.
enum class RotateMode { Fast, FastBeyond360 };

// Handle to a started tween, for setting its options in the frame it was made, or stopping it.
class Tween {
public:
    explicit Tween(std::uint64_t id) : id_(id) {}
    Tween& delay(float seconds);
    Tween& ease(Ease ease);
    // Ends the tween where its value stands now, before its next step; a finished tween is ignored.
    void stop();
    // Waiting out its delay or under way: neither finished nor stopped.
    bool running() const;
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
};

Tween move(Object& target, Vec3 worldPosition, float duration);
Tween moveX(Object& target, float worldX, float duration);
Tween moveY(Object& target, float worldY, float duration);
// From where the object stands through the world points in straight segments, at constant speed.
Tween movePath(Object& target, std::vector<Vec3> worldPoints, float duration);
// To a world rotation about z, in degrees.
Tween rotate(Object& target, float degrees, float duration, RotateMode mode = RotateMode::Fast);
Tween scale(Object& target, Vec3 localScale, float duration);
Tween fade(CanvasGroup& target, float alpha, float duration);
Tween color(Image& target, Color color, float duration);
Tween color(SpriteRenderer& target, Color color, float duration);
Tween fill(Image& target, float amount, float duration);

// Pauses every tween of this object and of its components; they stay paused.
void pause(Object& target);
// Pauses every running tween.
void pauseAll();
void setDefaultEase(Ease ease);
// Reserves room up front so that starting tweens does not allocate (more still fits, by growing).
// There are no sequences here; their count is taken so the game's sizing call reads as it stands.
void setCapacity(int tweens, int sequences);
// Running (not yet finished) tweens, paused ones included.
int activeCount();

// Frame step 5: advances all tweens by deltaSeconds of game time.
void advance(float deltaSeconds);
// Drops every tween and restores the default ease (a new engine, engine shutdown).
void clear();

}  // namespace engine::tween
