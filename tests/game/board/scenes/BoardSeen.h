// The board of a running level as the model holds it and as the player sees it, read straight from
// MatrixStatic's fields and the tile and booster objects (not through the game's own capture of a
// step), so that a board taken back or done again can be checked against the board it was before.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/board/scene/BoosterButtonScript.h"
#include "platform/drawing.h"
#include "platform/scenes.h"

namespace test {

// One tile: where it stands ("board", "slot 3", or "gone" once matched) and how it looks.
struct TileSeen {
    std::string where;
    std::string picture;
    const engine::Object* parent = nullptr;
    engine::Vec3 position;
    engine::Vec3 scale;
    float alpha = 0;
    bool interactable = false;
    bool blocks = false;
    engine::Color animalTint;
    engine::Color plateTint;
};

// A booster button: its counter and whether it can be pressed.
struct BoosterSeen {
    std::string uses;
    float alpha = 0;
    bool interactable = false;
};

struct BoardSeen {
    std::vector<std::vector<std::int32_t>> cells;  // each layer row by row
    std::array<std::int32_t, game::MatrixStatic::queueLength> queue{};
    std::array<std::string, game::MatrixStatic::queueLength> queueTiles{};  // names, "" for none
    std::int32_t amountUnit = 0;
    std::array<std::int32_t, game::ClassicSpec::layerCount> layers{};
    std::map<std::string, TileSeen> tiles;
    std::map<std::string, BoosterSeen> boosters;
};

inline std::string whereIs(const engine::Object& tile, std::int32_t cellValue) {
    if (cellValue > 0)
        return "board";
    for (std::size_t slot = 0; slot < game::MatrixStatic::queue7Object.size(); ++slot)
        if (game::MatrixStatic::queue7Object[slot].get() == &tile)
            return "slot " + std::to_string(slot);
    return "gone";
}

inline BoardSeen seeBoard() {
    using game::MatrixStatic;
    BoardSeen seen;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        const auto& values = *MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
        const auto& objects = *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(k)];
        std::vector<std::int32_t>& layer = seen.cells.emplace_back();
        for (std::int32_t x = 0; x < values.side(); ++x)
            for (std::int32_t y = 0; y < values.side(); ++y) {
                layer.push_back(values.at(x, y));
                if (!objects.at(x, y))
                    continue;
                const engine::Object& tile = *objects.at(x, y);
                const game::UnitScript& unit = *tile.get<game::UnitScript>();
                seen.tiles[tile.name()] = {whereIs(tile, values.at(x, y)),
                                           unit.spriteAnimal->sprite ? unit.spriteAnimal->sprite->path : "",
                                           tile.parent(),
                                           tile.position(),
                                           tile.local().scale,
                                           unit.canvasGroup->alpha,
                                           unit.canvasGroup->interactable,
                                           unit.canvasGroup->blocksRaycasts,
                                           unit.spriteAnimal->color,
                                           unit.background->color};
            }
    }
    seen.queue = MatrixStatic::queue7Value;
    for (std::size_t slot = 0; slot < seen.queueTiles.size(); ++slot)
        if (MatrixStatic::queue7Object[slot])
            seen.queueTiles[slot] = MatrixStatic::queue7Object[slot]->name();
    seen.amountUnit = MatrixStatic::amountUnit;
    seen.layers = MatrixStatic::lengthUnitsAllMatrix;
    for (const char* name : {"ButtonMatch3Script", "ButtonRefreshScript"})
        if (const engine::Object* booster = engine::findByName(name)) {
            const engine::CanvasGroup& fader = *booster->get<game::BoosterButtonScript>()->canvasGroup;
            seen.boosters[name] = {booster->getInChildren<engine::Text>()->text, fader.alpha, fader.interactable};
        }
    return seen;
}

inline bool closeTo(engine::Vec3 a, engine::Vec3 b) {
    constexpr float tolerance = 1e-3f;
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
           std::abs(a.z - b.z) < tolerance;
}

inline bool closeTo(engine::Color a, engine::Color b) {
    constexpr float tolerance = 1e-3f;
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance && std::abs(a.a - b.a) < tolerance;
}

// The same model, the same boosters, and every tile in the same place with the same look; a tile gone
// is only asked to be invisible and to let taps through, wherever it faded out.
inline void expectSameBoard(const BoardSeen& actual, const BoardSeen& expected, const std::string& when) {
    EXPECT_EQ(actual.cells, expected.cells) << when;
    EXPECT_EQ(actual.queue, expected.queue) << when;
    EXPECT_EQ(actual.queueTiles, expected.queueTiles) << when;
    EXPECT_EQ(actual.amountUnit, expected.amountUnit) << when;
    EXPECT_EQ(actual.layers, expected.layers) << when;
    for (const auto& [name, booster] : expected.boosters) {
        const BoosterSeen& now = actual.boosters.at(name);
        EXPECT_EQ(now.uses, booster.uses) << name << ", " << when;
        EXPECT_FLOAT_EQ(now.alpha, booster.alpha) << name << ", " << when;
        EXPECT_EQ(now.interactable, booster.interactable) << name << ", " << when;
    }
    ASSERT_EQ(actual.tiles.size(), expected.tiles.size()) << when;
    for (const auto& [name, tile] : expected.tiles) {
        const TileSeen& now = actual.tiles.at(name);
        EXPECT_EQ(now.where, tile.where) << name << ", " << when;
        if (tile.where == "gone") {
            EXPECT_FLOAT_EQ(now.alpha, 0) << name << ", " << when;
            EXPECT_FALSE(now.blocks) << name << ", " << when;
            continue;
        }
        EXPECT_EQ(now.picture, tile.picture) << name << ", " << when;
        EXPECT_EQ(now.parent, tile.parent) << name << ", " << when;
        EXPECT_TRUE(closeTo(now.position, tile.position)) << name << ", " << when;
        EXPECT_TRUE(closeTo(now.scale, tile.scale)) << name << ", " << when;
        EXPECT_FLOAT_EQ(now.alpha, tile.alpha) << name << ", " << when;
        EXPECT_EQ(now.interactable, tile.interactable) << name << ", " << when;
        EXPECT_EQ(now.blocks, tile.blocks) << name << ", " << when;
        EXPECT_TRUE(closeTo(now.animalTint, tile.animalTint)) << name << ", " << when;
        EXPECT_TRUE(closeTo(now.plateTint, tile.plateTint)) << name << ", " << when;
    }
}

}  // namespace test
