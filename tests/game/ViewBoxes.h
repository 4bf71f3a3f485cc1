// What the player sees of the objects a layout places, as boxes on the world's axes, and the check
// made with them: each named object shown wholly inside the fitted view and clear of every other one.
// The shapes of screen the layout suites open their scenes on are in ViewShapes.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "platform/scenes.h"
#include "tests/game/ViewShapes.h"

namespace test {

struct Box {
    engine::Vec2 low;
    engine::Vec2 high;
};

inline Box around(const Box& a, const Box& b) {
    return {{std::min(a.low.x, b.low.x), std::min(a.low.y, b.low.y)},
            {std::max(a.high.x, b.high.x), std::max(a.high.y, b.high.y)}};
}

inline bool overlap(const Box& a, const Box& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// The box around every picture of the object and of its shown children, turned pictures (the home
// screen's badges) by their corners.
inline Box seenOf(const engine::Object& object) {
    const engine::Vec3 at = object.position();
    Box seen{{at.x, at.y}, {at.x, at.y}};
    if (const engine::Image* picture = object.get<engine::Image>()) {
        const engine::Vec3 scale = object.lossyScale();
        const float turn = object.rotation() * 3.14159265f / 180;
        const float w = picture->size.x * scale.x / 2;
        const float h = picture->size.y * scale.y / 2;
        const engine::Vec2 half{std::abs(std::cos(turn)) * w + std::abs(std::sin(turn)) * h,
                                std::abs(std::sin(turn)) * w + std::abs(std::cos(turn)) * h};
        seen = {{at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}};
    }
    for (const engine::Object* child : object.children())
        if (child->activeInHierarchy())
            seen = around(seen, seenOf(*child));
    return seen;
}

// Each of them shown, inside the main camera's fitted view, and clear of every other one.
inline void expectInsideAndApart(const std::vector<std::string>& names, const std::string& when) {
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr) << when;
    const engine::Vec3 centre = camera->object().position();
    const engine::Vec2 half = camera->halfExtents();
    const Box view{{centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y}};
    constexpr float slack = 1e-4f;

    std::vector<Box> seen;
    for (const std::string& name : names) {
        const engine::Object* object = engine::findByName(name);
        ASSERT_NE(object, nullptr) << name << " is not shown, " << when;
        seen.push_back(seenOf(*object));
        const Box& box = seen.back();
        EXPECT_TRUE(box.low.x >= view.low.x - slack && box.high.x <= view.high.x + slack &&
                    box.low.y >= view.low.y - slack && box.high.y <= view.high.y + slack)
                << name << " leaves the view, " << when;
    }
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b)
            EXPECT_FALSE(overlap(seen[a], seen[b])) << names[a] << " overlaps " << names[b] << ", " << when;
}

}  // namespace test
