// Anchors against the fitted view: placed when their build ends, and placed again when the camera
// is fitted anew, keeping what the object moved on its own and leaving nested anchors where theirs say.
#include <gtest/gtest.h>

#include <utility>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/objects.h"

namespace {

// The engine's reference screen is 9:16: with size 8 the view is 9 × 16, with size 10 it is 11.25 × 20.
struct AnchorFixture : ::testing::Test {
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    engine::Object* corner = nullptr;
    engine::Object* inCorner = nullptr;

    void SetUp() override {
        engine.build([this] {
            camera = &engine::createObject("MainCamera").add<engine::Camera>();
            camera->orthographicSize = 8;
            corner = &anchored("corner", nullptr, {1, 1}, {-1, -1});
            inCorner = &anchored("inCorner", corner, {-1, -1}, {1, 1});
        });
    }
    static engine::Object& anchored(const char* name, engine::Object* parent, engine::Vec2 viewPoint,
                                    engine::Vec2 offset) {
        engine::Object& object = engine::createObject(name, parent);
        auto& anchor = object.add<engine::Anchor>();
        anchor.viewPoint = viewPoint;
        anchor.offset = offset;
        return object;
    }
};

using Place = std::pair<float, float>;
Place at(const engine::Object& object) {
    return {object.position().x, object.position().y};
}

TEST_F(AnchorFixture, PlacedAgainEachStandsAgainstTheNewView) {
    ASSERT_EQ(at(*corner), Place(3.5f, 7));
    ASSERT_EQ(at(*inCorner), Place(-3.5f, -7));

    camera->orthographicSize = 10;
    engine::placeAnchorsAgain();

    EXPECT_EQ(at(*corner), Place(4.625f, 9));
    EXPECT_EQ(at(*inCorner), Place(-4.625f, -9)) << "not moved twice by its anchored parent";
}

TEST_F(AnchorFixture, WhatAnObjectMovedOnItsOwnIsKept) {
    corner->setPosition({2, 6, 0});
    camera->orthographicSize = 10;
    engine::placeAnchorsAgain();
    EXPECT_EQ(at(*corner), Place(3.125f, 8));
}

}  // namespace
