// The look every screen shares: sizes of the interface art in world units at the 9 × 16 reference
// view, the colours of text and veils, the fonts and the letter heights. Scenes take their numbers
// from here so that one button looks the same on every screen.
#pragma once

#include "platform/resources.h"
#include "platform/types.h"

namespace game::ui::theme {

// Covers every fitted view from 3:4 to 9:19.5, for scene backgrounds and veils.
constexpr engine::Vec2 screenCover{13, 23.2f};

// Interface art proportions: round buttons 160 × 168 px, pills 360 × 150 px, ribbons 640 × 150 px.
// A round button is 1.45 units across: at least 9.6 mm, the smallest a finger hits surely, on a
// 6-inch 1080 × 2340 phone in portrait (16.9 px a mm), where the 9:16 view gives 113 px a unit.
constexpr engine::Vec2 roundButtonSize{1.45f, 1.5225f};
constexpr float iconSize = 0.84f;  // the glyph on a round button or a pill
constexpr float iconLift = 0.05f;  // a round button's face sits above its darker lower edge
constexpr engine::Vec2 boosterSize{1.6f, 1.68f};
constexpr float boosterIconSize = 0.95f;
constexpr engine::Vec2 pillSize{4.2f, 1.75f};
constexpr float pillFaceLift = 0.15f;  // the lower 26 px of a pill are its edge
constexpr engine::Vec2 ribbonSize{6.2f, 1.453f};
constexpr float cardSize = 7.4f;  // the square panel card of pause and end panels
constexpr float cardLineWidth = 6.3f;  // a line of text on that card, inside its frame

// Tile plates are 176 × 192 px with a darker lower edge; the animal sits on the face above it. The
// board grid's cell leaves a little room around each plate.
constexpr engine::Vec2 tilePlateSize{0.9f, 0.98f};
constexpr engine::Vec2 tileAnimalSize{0.76f, 0.76f};
constexpr float tileAnimalLift = 0.04f;
constexpr engine::Vec2 boardCellSize{0.95f, 1.03f};

// Colours.
constexpr engine::Color white = engine::Color::white();
constexpr engine::Color ink{0.16f, 0.2f, 0.3f, 1};          // text on a panel card
constexpr engine::Color softInk{0.36f, 0.4f, 0.5f, 1};      // a second, quieter line on a card
constexpr engine::Color purpleInk{0.29f, 0.2f, 0.45f, 1};   // text on the tutorial panel, its rim's purple
constexpr engine::Color dimmer{0.05f, 0.07f, 0.12f, 0.6f};  // the veil over a paused or ended game

// Letter heights in world units.
constexpr float titleLetters = 0.6f;      // a card's title on its ribbon
constexpr float headlineLetters = 0.62f;  // a card's main line, a pill's title on the home screen
constexpr float captionLetters = 0.55f;   // a pill button's caption
constexpr float noteLetters = 0.44f;      // a card's second line
constexpr float counterLetters = 0.34f;   // a booster's uses left

// Fonts: the main one has the letters of the language in effect (game::languageFont); the one with
// Japanese letters, for a text in Japanese under another language (a language's name in the Settings
// screen's list).
engine::Font mainFont();
engine::Font japaneseFont();

}  // namespace game::ui::theme
