// The tile template "Endless/Unit" as the scene instantiates it: tagged "Unit", its two pictures and
// its collider handed to its script, the highlight hidden, the run's plate shown from its first frame.
#include <gtest/gtest.h>

#include "game/GameContent.h"
#include "game/endless/Endless_Unit.h"
#include "game/state/GameStatic.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "tests/FreshProcess.h"

namespace {

class EndlessTemplate : public testing::Test, protected test::FreshProcess {};

TEST_F(EndlessTemplate, ATileIsTaggedCarriesItsPicturesAndColliderAndShowsTheRunsPlate) {
    useFolders(TS_RESOURCES_DIR);
    engine::Engine engine;
    game::registerGameContent();
    engine::Object& tile = engine::instantiate(engine::loadTemplate("Endless/Unit"), engine::Vec3{1, 2, 0});
    EXPECT_EQ(tile.tag(), game::GameStatic::TagUnit);
    EXPECT_EQ(tile.position().y, 2);
    const auto& unit = *tile.get<game::Endless_Unit>();
    ASSERT_TRUE(unit.spriteUnit && unit.spriteAnimal && unit.grow && unit.boxCollider2D);
    EXPECT_NE(&unit.spriteUnit->object(), &unit.spriteAnimal->object()) << "the animal lies on the plate";
    EXPECT_FALSE(unit.grow->activeSelf());
    EXPECT_TRUE(unit.boxCollider2D->enabled);
    EXPECT_LT(unit.boxCollider2D->size.y, 1) << "lines one unit apart never touch each other";
    EXPECT_EQ(unit.tagNameEndPosition, "Finish");
    engine.frame(1.0f / 60);
    EXPECT_EQ(unit.spriteUnit->sprite, game::GameStatic::getBackgroundUnit());
    EXPECT_TRUE(unit.spriteUnit->sprite);
}

}  // namespace
