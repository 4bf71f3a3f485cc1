// How much the game moves: every effect asks here, and here is what each one does when the player's
// reduced motion is in effect (the Settings screen's choice, or the system's wish while it is
// "system"). The play keeps its timing and every change of state still shows; only the decoration
// goes still, and a flight grows short.
//
// With reduced motion:
// - flights last at most briefFlightSeconds: a board tile to the tray and the tray's slides, a tile
//   taken back or done again, the layers sliding in and out, the board's end cards, a Zumbla tile
//   to its queue and the queue's slides. A routine that waits for a flight waits flight() of the
//   same seconds, so the pair stays in step;
// - three alike on the board fade where they stand instead of rising and swelling; Endless's and
//   Zumbla's threes fade instead of shrinking, in the same time;
// - a covered tile pressed turns briefly red instead of shaking;
// - the tray's last-slot warning is a steady red instead of a pulse;
// - the hinted tile wears a steady ring instead of pulsing; the undo button, when no way is left,
//   a steady glow while the line stands;
// - the focus ring stands still instead of breathing (game/ui/KeyboardPlay hands it reduced());
// - the board's win celebration (confetti, fireworks, stars) is left out;
// - the home decorations (drifting clouds and flyers, swaying and falling leaves) stand still;
// - the end cards of Endless and Zumbla show at their size instead of popping in;
// - at the end of an Endless or Zumbla run the tiles fade instead of tumbling, in the same time.
// Unchanged: Endless's rising lines, Zumbla's advancing chain and its countdown bar (they are the
// play), the tutorial's demonstration (it is the lesson), colour changes (a tile greying or
// brightening, a full tray dimming) and the house advert's waiting ring.
#pragma once

namespace game::motion {

inline constexpr float briefFlightSeconds = 0.1f;

// Whether motion is reduced now: a decorative effect asks before it starts, and stays still or out.
bool reduced();
// How long a flight of `seconds` lasts now: those seconds, or with reduced motion at most
// briefFlightSeconds.
float flight(float seconds);

}  // namespace game::motion
