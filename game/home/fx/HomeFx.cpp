// Builders of the decoration templates: pictures placed against the top of the fitted view, each
// moved by its own small effect script.
#include "game/home/fx/HomeFx.h"

#include <string>

#include "game/home/fx/FxDrift.h"
#include "game/home/fx/FxFall.h"
#include "game/home/fx/FxSway.h"
#include "game/ui/Builders.h"
#include "platform/drawing.h"

namespace game {

namespace {

using namespace engine;

constexpr Vec2 topLeft{-1, 1};
constexpr Vec2 topCentre{0, 1};
constexpr Vec2 topRight{1, 1};

struct Placement {
    Vec2 viewPoint;
    Vec2 offset;
    float degrees = 0;
};

// A decoration placed against the view's top edge, turned and faded as the effect needs.
Object& fxPicture(const std::string& name, Object& parent, const std::string& sprite, Vec2 size,
                  const Placement& at, float alpha = 1) {
    Object& object = ui::anchored(name, &parent, at.viewPoint, at.offset);
    object.setLocalRotation(at.degrees);
    ui::addPicture(object, sprite, size).color.a = alpha;
    return object;
}

void drift(Object& object, float speed, float bobHeight = 0, float bobSeconds = 1.5f) {
    auto& script = object.add<FxDrift>();
    script.speed = speed;
    script.bobHeight = bobHeight;
    script.bobSeconds = bobSeconds;
}

// Three clouds of different sizes and speeds crossing the sky above the title.
Object& buildClouds(Object* parent) {
    Object& root = ui::node("FxClouds", parent);
    drift(fxPicture("Cloud", root, "Home/cloud", {2.4f, 1.2f}, {topCentre, {-2.4f, -0.8f}}, 0.95f), 0.22f);
    drift(fxPicture("Cloud", root, "Home/cloud", {1.6f, 0.8f}, {topCentre, {1.9f, -1.1f}}, 0.8f), 0.15f);
    drift(fxPicture("Cloud", root, "Home/cloud", {1.9f, 0.95f}, {topCentre, {5.5f, -0.6f}}, 0.9f), 0.3f);
    return root;
}

// Birds fly to the left, the way they face; the butterfly and the bee to the right.
Object& buildFlyers(Object* parent) {
    Object& root = ui::node("FxFlyers", parent);
    constexpr Vec2 size{0.85f, 0.85f};
    drift(fxPicture("Flyer", root, "Animal/30", size, {topCentre, {1.5f, -0.75f}}), -0.6f, 0.12f, 1.2f);
    drift(fxPicture("Flyer", root, "Animal/128", size, {topCentre, {4.8f, -1.05f}}), -0.85f, 0.1f, 0.9f);
    drift(fxPicture("Flyer", root, "Animal/14", size, {topCentre, {-2.5f, -1.1f}}), 0.45f, 0.2f, 1.6f);
    drift(fxPicture("Flyer", root, "Animal/47", {0.7f, 0.7f}, {topCentre, {-5.2f, -0.6f}}), 0.55f, 0.15f,
          1.0f);
    return root;
}

void sway(Object& leaf, float degrees, float seconds) {
    auto& script = leaf.add<FxSway>();
    script.swayDegrees = degrees;
    script.swaySeconds = seconds;
}

void fall(Object& leaf, float turnDegrees, float restMinSeconds, float restMaxSeconds) {
    leaf.add<CanvasGroup>().blocksRaycasts = false;
    auto& script = leaf.add<FxFall>();
    script.turnDegrees = turnDegrees;
    script.restMinSeconds = restMinSeconds;
    script.restMaxSeconds = restMaxSeconds;
}

// A tuft of leaves in each top corner, stems in the corner and tips pointing in (the picture's tip
// points up and to the right), and now and then one leaf letting go and falling down the side.
Object& buildLeaves(Object* parent) {
    Object& root = ui::node("FxLeaves", parent);
    constexpr Vec2 big{1.5f, 1.5f};
    constexpr Vec2 small{1.15f, 1.15f};
    sway(fxPicture("Leaf", root, "Home/leafDark", big, {topLeft, {0.6f, -0.6f}, -90}), 5, 2.1f);
    sway(fxPicture("Leaf", root, "Home/leaf", small, {topLeft, {0.75f, -0.25f}, -65}), 7, 1.7f);
    sway(fxPicture("Leaf", root, "Home/leaf", small, {topLeft, {0.25f, -0.75f}, -115}), 6, 1.9f);
    sway(fxPicture("Leaf", root, "Home/leafDark", big, {topRight, {-0.6f, -0.6f}, 180}), 5, 2.0f);
    sway(fxPicture("Leaf", root, "Home/leaf", small, {topRight, {-0.75f, -0.25f}, 155}), 7, 1.8f);
    sway(fxPicture("Leaf", root, "Home/leaf", small, {topRight, {-0.25f, -0.75f}, 205}), 6, 1.6f);
    fall(fxPicture("FallingLeaf", root, "Home/leaf", {0.8f, 0.8f}, {topLeft, {0.7f, -0.7f}, -80}), -220, 1,
         4);
    fall(fxPicture("FallingLeaf", root, "Home/leafDark", {0.8f, 0.8f}, {topRight, {-0.7f, -0.7f}, 170}), 220,
         3, 6);
    return root;
}

}  // namespace

void registerHomeFx() {
    registerTemplate("HomeFx/Clouds", buildClouds);
    registerTemplate("HomeFx/Flyers", buildFlyers);
    registerTemplate("HomeFx/Leaves", buildLeaves);
}

}  // namespace game
