// Taps, UI pointer events and where the pointer stands, the wheel, buttons, box colliders and their
// trigger contacts, the back key and the keys of the keyboard and a gamepad (which platform/focus.h
// turns into moves and presses).
//
// A press is hit-tested top-most first: UI before world. A UI element is hit when it is shown, is a
// raycast target (an Image) or a Button, contains the point, and no group fader above it stops
// blocking. The hit element shields everything behind it; its press, enter and release go to the
// scripts of the element or its nearest ancestor that has scripts, and a release on the same element
// the press began on clicks the nearest Button, if every group fader above it is interactable. When
// no UI element is hit, the press taps the top-most enabled BoxCollider under it (onTap).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/objects.h"
#include "platform/types.h"

namespace engine {

// Runs its bindings in order when clicked.
class Button final : public Component {
public:
    bool interactable = true;
    void addBinding(std::function<void()> binding) { bindings_.push_back(std::move(binding)); }
    void click();
    // Interactable itself and under interactable group faders only.
    bool isInteractable() const;

private:
    std::vector<std::function<void()>, detail::PoolAllocator<std::function<void()>>> bindings_;
};

// An axis-aligned box around the object (world units at scale 1), for taps and trigger contacts.
class BoxCollider final : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool enabled = true;
};

namespace input {

// What a key of the keyboard or a button of a gamepad asks for, as the backend reads it (the SDL
// backend's table: platform/sdl/KeyTable.h).
enum class Key : std::uint8_t {
    Left,
    Right,
    Up,
    Down,   // move the focus
    Press,  // press what has the focus
    Pause,  // the shortcuts: the buttons platform/focus.h binds to these
    Hint,
    Undo,
    Redo,
};

// Backends and the scenario runner feed these; frame step 1 handles them in the order they came, one
// press a frame (a pointer going down, the back key, a key, with the moves and releases that follow
// it): two presses queued before a frame are handled in that frame and the next.
void pointerDown(Vec2 pixel);
void pointerMove(Vec2 pixel);
void pointerUp(Vec2 pixel);
// The mouse wheel turned by `notches`: positive away from the player, fractions from smooth wheels
// and touchpads.
void wheel(float notches);
void backKey();
void keyDown(Key key);

// The back key was pressed in this frame.
bool backKeyDown();
// The notches the wheel turned since the last frame, summed; 0 when it stood still.
float wheelNotches();
// Where the last pointer event handled took place, in screen pixels: while a press is held, where the
// pointer stands now (a drag follows it).
Vec2 pointerPixel();

// The object a press at this pixel would reach (UI first, then world colliders), or nullptr.
Object* hitTest(Vec2 pixel);

}  // namespace input
}  // namespace engine
