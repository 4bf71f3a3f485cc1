// Fixture for the Endless suites: a fresh game on the headless backend (the reference portrait unless
// a suite picks another screen), the saves loaded by the home screen (tutorial already seen), and
// helpers that enter a run through the home screen's button, tap by name, run game time and look at
// the tiles in play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/endless/EndlessManager.h"
#include "game/endless/Endless_Unit.h"
#include "game/state/GameStatic.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "tests/game/GameSceneTest.h"

namespace test {

// A tile in play as a player sees it.
struct EndlessTile {
    std::string name;
    std::int32_t value;
    engine::Vec3 position;
    bool selected;
    bool highlighted;
};

class EndlessScene : public GameSceneTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        startGame(resources(), 5);
    }

    // The resources the game reads; a suite may build a folder of its own instead.
    virtual std::string resources() const { return TS_RESOURCES_DIR; }

    // Through the home screen's button; returns once the run's first frame has run.
    void enterEndless() {
        tap("OpenEndless");
        ASSERT_EQ(engine::activeScene(), "Endless");
        runFrames(1);
        ASSERT_FALSE(game::GameStatic::isPause) << "the run has started";
        sounds();
    }

    nlohmann::json dump() { return steps("dump\n").at(0); }

    game::EndlessManager& manager() const { return *named("EndlessManager")->get<game::EndlessManager>(); }

    std::vector<EndlessTile> tiles() const {
        std::vector<EndlessTile> found;
        for (engine::Object* tile : engine::findAllWithTag(game::GameStatic::TagUnit)) {
            const auto& unit = *tile->get<game::Endless_Unit>();
            found.push_back(
                    {tile->name(), unit.value, tile->position(), unit.isClicked, unit.grow->activeSelf()});
        }
        return found;
    }
    std::map<std::string, float> heights() const {
        std::map<std::string, float> byName;
        for (const EndlessTile& tile : tiles())
            byName[tile.name] = tile.position.y;
        return byName;
    }
    float startY() const { return named("startPosition")->position().y; }
    float endY() const { return named("endPosition")->position().y; }

    // Names of tiles in play of one animal that has at least `count` of them, and of another animal.
    struct TwoAnimals {
        std::vector<std::string> a;
        std::vector<std::string> b;
    };
    TwoAnimals twoAnimals(std::size_t count) const {
        std::map<std::int32_t, std::vector<std::string>> byAnimal;
        for (const EndlessTile& tile : tiles())
            byAnimal[tile.value].push_back(tile.name);
        TwoAnimals found;
        for (auto& [value, names] : byAnimal)
            if (found.a.empty() && names.size() >= count)
                found.a = names;
        for (auto& [value, names] : byAnimal)
            if (found.b.empty() && names != found.a)
                found.b = names;
        return found;
    }
};

}  // namespace test
