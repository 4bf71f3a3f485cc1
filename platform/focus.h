// Keyboard and gamepad play: a focus that moves between what can be pressed now, by place on the
// screen, and presses it the way a tap at its place does.
//
// A target is what a tap could press now: a shown Button that is interactable (itself and under its
// faders), a UI element marked Focusable, or a world object with an enabled BoxCollider and a script
// (the collider's tap goes to its scripts). It counts only where a press at its centre reaches it:
// inside the view, not behind a veil, a panel or another tile. While an advert covers the screen its
// close button (once shown) and its play button are the only targets, named "AdvertClose" and
// "AdvertPlay".
//
// The direction keys move the focus to the nearest target that way within 45° of it, so that right
// keeps to its row while the row has a target; only when none lies within 45° does the nearest one
// further aside on that side take it (a tile every other one lies diagonal from). Key::Press presses the focused target at its centre, through the same
// hit-testing, press and release as a finger's tap, so every rule a tap keeps still holds (a covered
// tile, a greyed button, taps the game refuses for a moment). The ring shows from the first key and
// hides at the first press of a finger or the mouse; the next key shows it again where it was,
// without moving it.
//
// When the focused target can no longer be pressed, the focus moves on in the same frame:
// - to the target nearest to where it was, while others of the targets seen a moment ago remain (a
//   tile taken from the board);
// - when none remain (a panel opened over them, a new scene), the lost target is remembered and the
//   focus starts on a FocusFirst target (the advert's close button counts as one), else on the one
//   nearest the middle of the view; it chooses so again while targets come and go (a card sliding
//   in, layers sliding onto the board) until the same ones stood in reach for half a second, and
//   then, until a key moves it, a FocusFirst target that comes into reach (a button shown after a
//   moment) takes it;
// - when a remembered target can be pressed again (the panel closed), the focus goes back to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/objects.h"
#include "platform/types.h"

namespace engine {

// A UI element that takes presses through its scripts rather than through a Button (a level
// editor's cell): a target like a button.
class Focusable final : public Component {};

// The target the focus starts on when its panel opens: the panel's main button.
class FocusFirst final : public Component {};

namespace focus {

// Where the ring stands this frame, in screen pixels, and how far it has breathed out: from 0 to 1
// and back every breathSeconds of real time from when it showed, and 0 while it stands still.
struct Ring {
    Vec2 center;
    Vec2 size;
    float breath = 0;
};
inline constexpr float breathSeconds = 1.4f;
// Nothing while the ring is hidden or nothing can be pressed.
std::optional<Ring> ring();
// Asked each frame the ring shows: while it answers true the ring stands still rather than
// breathing (the game answers with its reduced motion). Without it the ring breathes.
void setStillWhen(std::function<bool()> still);

// The focused target's name while the ring shows.
std::optional<std::string> focusedName();

// What could be pressed now, in hierarchy order, as the focus finds it: for the tests and the
// tools that measure the screens.
struct TargetView {
    std::string name;
    const Object* object = nullptr;  // nullptr for an advert's button
    Vec2 center;                     // screen pixels
    Vec2 size;
};
std::vector<TargetView> targets();

// A shortcut key presses the target of that name wherever the focus is, and nothing when no target
// of that name can be pressed now. Bindings and the listener last as long as the engine.
void bindShortcut(input::Key key, std::string targetName);

// Told each time the focus comes to a target while the ring shows, and when the ring shows again:
// the target's object (nullptr for an advert's button) and its name.
void setListener(std::function<void(const Object* object, const std::string& name)> listener);

}  // namespace focus
}  // namespace engine
