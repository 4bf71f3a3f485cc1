// What the reduced-motion suites share: the player's choice made on the Settings screen, and a watch
// over objects through game time that tells whether any of them moved. An object that shows up
// during the watch counts as movement (a celebration thrown in); one that goes away does not (a
// tile that has faded is destroyed either way).
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/drawing.h"
#include "platform/objects.h"
#include "tests/game/GameSceneTest.h"

namespace test {

// Through the Settings screen and back home, as a player turns it on.
inline void chooseReducedMotion(GameSceneTest& game) {
    game.tap("OpenSettings");
    game.runFrames(1);
    game.tap("chooseReducedMotion_on");
    game.tap("OpenHome");
    game.runFrames(2);
}

// What counts as movement: where an object is, how it is turned and sized; only its turn and size
// (for tiles whose rise is the play itself); or only the colour of its own picture (a pulse of tint).
enum class Watch { Geometry, TurnAndSize, Colour };

inline std::ostream& operator<<(std::ostream& out, Watch watch) {
    return out << (watch == Watch::Geometry      ? "geometry"
                   : watch == Watch::TurnAndSize ? "turn and size"
                                                 : "colour");
}

using Watched = std::function<std::vector<engine::Object*>()>;

// Whether any watched object moved, frame by frame, over `seconds` of game time.
inline bool movesOver(GameSceneTest& game, const Watched& watched, Watch watch, float seconds) {
    struct Look {
        engine::Vec3 position;
        float rotation;
        engine::Vec3 scale;
        engine::Color colour;
    };
    const auto lookOf = [watch](const engine::Object& object) {
        const engine::Image* picture = object.get<engine::Image>();
        const engine::Color colour = picture ? picture->color : engine::Color::white();
        switch (watch) {
            case Watch::Geometry:
                return Look{object.position(), object.rotation(), object.local().scale, {}};
            case Watch::TurnAndSize:
                return Look{{}, object.rotation(), object.local().scale, {}};
            case Watch::Colour:
                return Look{{}, 0, {}, colour};
        }
        return Look{};
    };
    const auto same = [](const Look& a, const Look& b) {
        return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale &&
               a.colour == b.colour;
    };
    const auto looks = [&] {
        std::vector<std::pair<const engine::Object*, Look>> seen;
        for (const engine::Object* object : watched())
            seen.emplace_back(object, lookOf(*object));
        return seen;
    };
    auto before = looks();
    for (float waited = 0; waited < seconds; waited += app::scenarioFrame) {
        game.runFrames(1);
        const auto after = looks();
        for (const auto& [object, look] : after) {
            const auto earlier = std::find_if(before.begin(), before.end(),
                                              [object](const auto& seen) { return seen.first == object; });
            if (earlier == before.end() || !same(earlier->second, look))
                return true;
        }
        before = after;
    }
    return false;
}

// The object and everything under it that is active.
inline void collectActive(engine::Object& object, std::vector<engine::Object*>& into) {
    if (!object.activeInHierarchy())
        return;
    into.push_back(&object);
    for (engine::Object* child : object.children())
        collectActive(*child, into);
}

// Every active object in the scene that carries a component of type T.
template <class T>
std::vector<engine::Object*> objectsWith(GameSceneTest& game) {
    std::vector<engine::Object*> all;
    for (engine::Object* root : game.engine().roots())
        collectActive(*root, all);
    std::erase_if(all, [](const engine::Object* object) { return object->get<T>() == nullptr; });
    return all;
}

// A row of an effects table: how a scene brings the effect on, and what the effect would move.
template <class Scene>
struct EffectRow {
    const char* name;
    void (*bringOn)(Scene&);
    std::vector<engine::Object*> (*moving)(Scene&);
    Watch watch;
    float seconds;  // how long the effect is watched
};

template <class Scene>
std::ostream& operator<<(std::ostream& out, const EffectRow<Scene>& row) {
    return out << row.name;
}

// The fixture of an effects table: the scene's own, and the row's effect brought on and watched.
template <class Scene>
class EffectsTable : public Scene, public testing::WithParamInterface<EffectRow<Scene>> {
protected:
    bool effectMoves() {
        const EffectRow<Scene>& row = this->GetParam();
        row.bringOn(*this);
        return movesOver(
                *this, [this, &row] { return row.moving(*this); }, row.watch, row.seconds);
    }
};

// A row of a table that runs with and without reduced motion: whether it is chosen, and whether what
// is watched has come to rest (a tile in its slot after the short flight's length, a focus ring that
// never breathed).
struct SettledRow {
    const char* name;
    bool reduced;
    bool settled;
};

inline std::ostream& operator<<(std::ostream& out, const SettledRow& row) {
    return out << row.name;
}

// Whether the object stands on the place, as seen from above.
inline bool standsOn(const engine::Object& object, const engine::Object& place) {
    return std::abs(object.position().x - place.position().x) < 1e-3f &&
           std::abs(object.position().y - place.position().y) < 1e-3f;
}

}  // namespace test
