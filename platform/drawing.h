// What is drawn: world sprites, UI images and text, group faders, grid layouts, anchors, the camera.
//
// One world space in units, y up. The main camera looks at its object's position; its orthographic
// size is half the visible height. World sprites are drawn first (by sorting order, then hierarchy
// order), UI after them in hierarchy order. Colour multiplies picture and tint; the alpha of every
// group fader above an element multiplies in.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace engine {

// A picture in the world (Endless and Zumbla tiles, path pieces).
class SpriteRenderer final : public Component {
public:
    Sprite sprite;
    Color color;
    int sortingOrder = 0;
    Vec2 size{1, 1};  // world units at scale 1
};

// A UI picture. fillAmount < 1 shows only its left part (countdown bars).
class Image final : public Component {
public:
    Sprite sprite;
    Color color;
    Vec2 size{1, 1};
    float fillAmount = 1;
    bool raycastTarget = true;  // taps stop here (and reach the nearest button above)
};

enum class TextAlign { Left, Center, Right };

// A UI text label.
class Text final : public Component {
public:
    std::string text;
    Font font;
    float size = 0.5f;  // letter height in world units
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    Vec2 box{0, 0};  // wrap and clip width in world units; 0 = one line, unbounded
    // One line that never wraps: where it is wider than the box, its letters are drawn smaller to fit.
    bool shrinkToFit = false;
};

// Fades, and gates taps for, everything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;    // buttons below respond
    bool blocksRaycasts = true;  // elements below can be hit at all
};

// Places the children (the shown ones, in child order) in a grid of `columns`, row by row from the
// top left, centred on the object. Runs when the children change, not every frame.
class GridLayout final : public Component {
public:
    GridLayout();  // lays its children out at the next layout pass
    ~GridLayout() override;
    int columns = 1;
    Vec2 cellSize{1, 1};
    Vec2 spacing{0, 0};
    // Any change of the children: the next pass lays them all out again.
    void markDirty();
    // A child joined at the end: the next pass places only the newcomers while the rows stay as many.
    void childAppended();
    void apply();
    // Lays the children out now and never again: a child that leaves later leaves a hole instead
    // of the others closing up (a board layer whose tiles fly off to the tray).
    void freeze();

private:
    void queue();
    void placeAll();
    void place(Object& child, int index, int rows) const;

    bool dirty_ = false;
    bool frozen_ = false;
    bool appendedOnly_ = false;  // since the last pass, children only joined at the end
    // What the last pass placed, and with which settings.
    std::size_t placedChildren_ = 0;
    int placedShown_ = 0;
    int placedColumns_ = 0;
    Vec2 placedCell_;
    Vec2 placedSpacing_;
};

// Places the object relative to the fitted view when the build that made it ends, and again each
// time the view is fitted anew (placeAnchorsAgain): viewPoint (-1,-1) is the bottom-left corner of
// the view, (1,1) the top-right, plus an offset.
class Anchor final : public Component {
public:
    Anchor();
    ~Anchor() override;
    Vec2 viewPoint{0, 0};
    Vec2 offset{0, 0};

    // Stands the object at its view point plus the offset of a view (centre and half extents in
    // world units); placed again, it keeps what it has moved on its own since.
    void placeAgainst(Vec2 viewCenter, Vec2 viewHalf);
    // Where the last placing put the object, in world units: where an effect that moves it returns it.
    Vec3 placedPosition() const { return placedPosition_; }

private:
    friend void placeAnchorsAgain();
    bool placed_ = false;
    Vec3 placedLocal_;  // where placing put it last, before what it moved on its own
    Vec3 placedPosition_;
};

// Places every anchor placed before against the main camera's view again, keeping what each moved
// on its own since (a drifting cloud): for a camera fitted anew.
void placeAnchorsAgain();

// Screen pixels, origin top left.
struct PixelRect {
    Vec2 origin;
    Vec2 size;
    bool contains(Vec2 pixel) const {
        return pixel.x >= origin.x && pixel.y >= origin.y && pixel.x < origin.x + size.x &&
               pixel.y < origin.y + size.y;
    }
    friend bool operator==(PixelRect, PixelRect) = default;
};

class Camera final : public Component {
public:
    float orthographicSize = 5;
    // The narrowest and the widest view (width / height) the scene is laid out for. On a screen
    // beyond them the view keeps the nearest of the two, centred, and the rest of the screen shows
    // backgroundColor only.
    float minAspect = 0;
    float maxAspect = std::numeric_limits<float>::infinity();
    Color backgroundColor{0, 0, 0, 1};

    float aspect() const;  // the view's width / height
    Vec2 halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }
    // Where on the screen the view lies, in whole pixels: the screen, or its letterboxed middle.
    PixelRect pixelRect() const;
    // The main camera: the first active camera in hierarchy order, or nullptr.
    static Camera* main();
};

// The main camera's pixel rectangle (the whole screen without a camera) and the colour around it.
struct Viewport {
    PixelRect rect;
    Color surround{0, 0, 0, 1};
};
Viewport viewport();

// Screen pixels (origin top left, y down) to world units and back, through the main camera.
Vec2 screenToWorld(Vec2 pixel);
Vec2 worldToScreen(Vec3 world);
Vec2 screenSize();

// One thing to draw, already placed in world units; the backend only rasterises these.
struct DrawItem {
    enum class Kind { Sprite, Image, Text };
    Kind kind = Kind::Sprite;
    Vec2 center;
    Vec2 size;           // world units, scale applied
    float rotation = 0;  // degrees about z, counter-clockwise
    Color color;         // tint × faders
    Sprite sprite;
    float fillAmount = 1;
    const Text* text = nullptr;
    const Object* object = nullptr;
    int sortingOrder = 0;  // world sprites only
};

// Everything visible this frame, back to front. Reuses the vector's storage.
void collectDrawItems(std::vector<DrawItem>& items);

}  // namespace engine
