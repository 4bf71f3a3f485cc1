// Fixture for the board scene suites: a fresh game on the headless backend whose resources are the
// packaged ones with level files of the test's own, the saves loaded by the home screen (tutorial
// already seen), and helpers that enter a level, tap by name and look at the board.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/LayerGrid.h"
#include "game/board/levels/UnlimitedSpec.h"
#include "game/board/modes/BoardMode.h"
#include "game/board/rules/LevelChoice.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/board/scene/ClassicManager.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/json.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "tests/game/GameSceneTest.h"

namespace test {

// Occupied-cell lists of the six layers, bottom first; lengthUnit is their total.
using Layers = std::vector<std::vector<std::int32_t>>;

inline game::ClassicSpec levelOf(const Layers& layers) {
    game::ClassicSpec spec;
    spec.lengthUnit = 0;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        spec.layer(k) = index < layers.size() ? layers[index] : std::vector<std::int32_t>{};
        spec.lengthUnit += static_cast<std::int32_t>(spec.layer(k).size());
    }
    return spec;
}

// The cells 0 … count − 1 of a layer: whole rows from the top left.
inline std::vector<std::int32_t> firstCells(std::int32_t count) {
    std::vector<std::int32_t> cells;
    for (std::int32_t i = 0; i < count; ++i)
        cells.push_back(i);
    return cells;
}

inline std::string tileName(std::int32_t k, std::int32_t x, std::int32_t y) {
    return std::to_string(k) + "_" + std::to_string(x) + "_" + std::to_string(y);
}

// The names the board gives the tiles of a level, layer by layer.
inline std::vector<std::string> tileNamesOf(const game::ClassicSpec& spec) {
    std::vector<std::string> names;
    for (std::int32_t k = game::ClassicSpec::layerCount - 1; k >= 0; --k)
        for (std::int32_t index : spec.layer(k))
            names.push_back(tileName(k, index / game::layerSide(k), index % game::layerSide(k)));
    return names;
}

class ClassicScene : public GameSceneTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        linkPackagedResources();
        startGame(resources(), 11);
    }

    std::string resources() const { return path("resources"); }

    void writeClassic(std::int32_t number, const game::ClassicSpec& spec) const {
        writeText(resources() + "/LevelClassic/" + std::to_string(number) + ".json",
                  engine::json::write(spec));
    }
    void writeClassic(std::int32_t number, const Layers& layers) const {
        writeClassic(number, levelOf(layers));
    }
    void writeUnlimited(std::int32_t number, const game::UnlimitedSpec& piece) const {
        writeText(resources() + "/LevelUnlimited/" + std::to_string(number) + ".json",
                  engine::json::write(piece));
    }
    // Every Unlimited piece twelve tiles on the first cells of one layer, so a Hard stack is small.
    void writeSmallPieces() const {
        for (std::int32_t piece = 1; piece <= game::GameStatic::amountLevel_Unlimited_Designed; ++piece) {
            game::UnlimitedSpec spec;
            spec.lengthUnit = 12;
            spec.matrix0_99 = test::firstCells(12);
            spec.matrix1_88.clear();
            writeUnlimited(piece, spec);
        }
    }
    void writeResource(const std::string& file, const std::string& text) const {
        writeText(resources() + "/" + file, text);
    }
    // Level `number` is the packaged level `packaged` (191 is a full board of 141 tiles).
    void writePackagedClassic(std::int32_t number, std::int32_t packaged) const {
        writeResource("LevelClassic/" + std::to_string(number) + ".json",
                      packagedText("LevelClassic/" + std::to_string(packaged) + ".json"));
    }
    // Hard deals from the packaged pieces.
    void writePackagedUnlimited() const {
        for (std::int32_t piece = 1; piece <= game::GameStatic::amountLevel_Unlimited_Designed; ++piece) {
            const std::string file = "LevelUnlimited/" + std::to_string(piece) + ".json";
            writeResource(file, packagedText(file));
        }
    }

    // Where the object's picture lies on screen, in pixels (a tile's own picture is its plate's area).
    static engine::PixelRect pictureOnScreen(const engine::Object& object) {
        const engine::Vec2 picture = object.get<engine::Image>()->size;
        const engine::Vec3 scale = object.lossyScale();
        const engine::Vec2 size{picture.x * scale.x, picture.y * scale.y};
        const engine::Vec2 low =
                engine::worldToScreen(object.position() - engine::Vec3{size.x / 2, -size.y / 2, 0});
        const engine::Vec2 high =
                engine::worldToScreen(object.position() + engine::Vec3{size.x / 2, -size.y / 2, 0});
        return {low, {high.x - low.x, high.y - low.y}};
    }

    struct FreedSurface {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Shot = std::unique_ptr<SDL_Surface, FreedSurface>;
    // The frame on screen, as the screenshot saves it, read back as RGBA bytes.
    Shot shot() {
        const std::string file = path("shot.png");
        EXPECT_TRUE(backend().saveScreenshot(file));
        Shot saved(IMG_Load(file.c_str()));
        EXPECT_NE(saved, nullptr) << IMG_GetError();
        return Shot(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    // The mode's saved counter is set in memory (a mode without one is handed the level, as its screen
    // does), then the board scene is loaded as SceneScript does.
    void enter(game::TypeGame mode, std::int32_t level) {
        if (const auto counter = game::boardMode(mode)->counter)
            (*game::GameStatic::dataSpec).*counter = level;
        else
            game::LevelChoice::playNext(mode, level);
        game::GameStatic::typeGame = mode;
        engine::loadScene("GameClassic");
        runFrames(1);
    }
    // Enters and waits until the layers have slid in and taps count.
    void play(game::TypeGame mode, std::int32_t level) {
        enter(mode, level);
        runFor(1);
        ASSERT_TRUE(game::GameStatic::isClickable);
    }

    game::ClassicManager& manager() const { return *named("ClassicManager")->get<game::ClassicManager>(); }

    // Tiles still on the board, by name, in the order the board created them.
    struct BoardTile {
        std::string name;
        std::int32_t value;
        bool free;
        game::UnitScript* unit;
    };
    std::vector<BoardTile> boardTiles() const {
        std::vector<BoardTile> tiles;
        for (std::int32_t k = game::ClassicSpec::layerCount - 1; k >= 0; --k) {
            const auto& values = *game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
            const auto& objects = *game::MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(k)];
            for (std::int32_t x = 0; x < values.side(); ++x)
                for (std::int32_t y = 0; y < values.side(); ++y)
                    if (values.at(x, y) > 0) {
                        auto& unit = game::MatrixStatic::unitOf(*objects.at(x, y));
                        tiles.push_back(
                                {tileName(k, x, y), values.at(x, y), unit.canvasGroup->interactable, &unit});
                    }
        }
        return tiles;
    }
    std::vector<std::string> boardTileNames() const {
        std::vector<std::string> names;
        for (const BoardTile& tile : boardTiles())
            names.push_back(tile.name);
        return names;
    }

    // Fills the tray up to that many tiles without a match, all seven by default (the level is lost):
    // free tiles whose animal waits fewer than twice.
    void fillTheTray(std::int32_t tiles = game::MatrixStatic::queueLength) {
        const auto& queue = game::MatrixStatic::queue7Value;
        while (std::count(queue.begin(), queue.end(), 0) > game::MatrixStatic::queueLength - tiles) {
            const std::vector<BoardTile> board = boardTiles();
            const auto next = std::find_if(board.begin(), board.end(), [&queue](const BoardTile& tile) {
                return tile.free && std::count(queue.begin(), queue.end(), tile.value) < 2;
            });
            ASSERT_NE(next, board.end()) << "no free tile fills the tray without a match";
            tap(next->name);
        }
    }

    // Taps free tiles, top layer first, until the level ends; for levels that cannot be lost.
    void tapUntilWon() {
        for (int taps = 0; taps < 500 && !boardTiles().empty(); ++taps) {
            for (const BoardTile& tile : boardTiles())
                if (tile.free) {
                    tap(tile.name);
                    break;
                }
        }
    }

private:
    static std::string packagedText(const std::string& file) {
        std::ifstream read(std::string(TS_RESOURCES_DIR) + "/" + file);
        std::ostringstream text;
        text << read.rdbuf();
        return text.str();
    }

    // Every packaged folder but the level files, which each test writes for itself, and the catalogs
    // as this checkout has them (the pipeline copies the committed ones).
    void linkPackagedResources() const {
        std::filesystem::create_directories(resources() + "/LevelClassic");
        std::filesystem::create_directories(resources() + "/LevelUnlimited");
        for (const auto& entry : std::filesystem::directory_iterator(TS_RESOURCES_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name == "LevelClassic" || name == "LevelUnlimited")
                continue;
            const std::string linked = name == "Locale" ? std::string(TS_CHECKOUT_DIR) + "/resources/Locale"
                                                        : entry.path().string();
            std::filesystem::create_symlink(linked, resources() + "/" + name);
        }
    }
};

}  // namespace test
