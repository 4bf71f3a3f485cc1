// A small board for the board tests: a fresh engine and shared state, the queue markers, a sound
// player with recorded clips, and tiles placed cell by cell, created the way a level creates them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/board/rules/BoardContent.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/AudioStatic.h"
#include "game/state/GameStatic.h"
#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"

#include "tests/FreshProcess.h"

namespace test {

constexpr float frameSeconds = 1.0f / 60;
// Test levels, tile plates and silent clips (see its README).
inline const std::string resourcesFolder = TS_TEST_DATA_DIR "/levels";

// A tile of a test board: layer, row, column and animal value.
struct TileAt {
    std::int32_t matrix;
    std::int32_t x;
    std::int32_t y;
    std::int32_t value;
};

inline engine::Sprite animalSprite(std::int32_t value) {
    std::string path = "Animal/" + std::to_string(value);
    return std::make_shared<const engine::SpriteAsset>(engine::SpriteAsset{path, path + ".png"});
}

inline engine::AudioClip recordedClip(const std::string& name) {
    return std::make_shared<const engine::ClipAsset>(engine::ClipAsset{"Audio/" + name, name, ""});
}

struct BoardKit : FreshProcess {
    engine::Engine engine;
    std::vector<engine::Object*> slots;
    engine::Object* moveTo = nullptr;
    game::BoardFill::Panels panels{};

    BoardKit() {
        useFolders(resourcesFolder);
        game::registerBoardContent();
        useSeed(7);
        engine::createObject("MainCamera").add<engine::Camera>().orthographicSize = 8;
        addSoundPlayer();
        engine::registerTemplate("Test/Empty", [](engine::Object* parent) -> engine::Object& {
            return engine::createObject({}, parent);
        });
        for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
            panels[static_cast<std::size_t>(k)] = &layerPanel(k);
        for (int i = 0; i < game::MatrixStatic::queueLength; ++i) {
            engine::Object& marker = engine::createObject("slot" + std::to_string(i));
            marker.setLocalPosition({static_cast<float>(i) - 3, -7, 0});
            slots.push_back(&marker);
            game::MatrixStatic::QueueObjectPosition[static_cast<std::size_t>(i)] = marker;
        }
        moveTo = &engine::createObject("positionQueueMoveTo");
        moveTo->setLocalPosition({0, -5, 0});
        game::MatrixStatic::positionQueueMoveTo = *moveTo;
        game::GameStatic::isClickable = true;
    }

    // Creates the tiles through the level fill, each with its own value, in the fill's order (top
    // layer first, row by row); the animal count is the highest value.
    void fill(std::vector<TileAt> tiles) {
        std::sort(tiles.begin(), tiles.end(), [](const TileAt& a, const TileAt& b) {
            return a.matrix != b.matrix ? a.matrix > b.matrix : a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        game::ClassicSpec spec;
        for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
            spec.layer(k).clear();
        std::vector<std::int32_t> values;
        std::int32_t animals = 0;
        for (const TileAt& tile : tiles) {
            spec.layer(tile.matrix).push_back(tile.x * game::layerSide(tile.matrix) + tile.y);
            values.push_back(tile.value);
            animals = std::max(animals, tile.value);
        }
        spec.lengthUnit = static_cast<std::int32_t>(tiles.size());
        std::vector<engine::Sprite> sprites;
        for (std::int32_t v = 1; v <= animals; ++v)
            sprites.push_back(animalSprite(v));
        game::MatrixStatic::amountAnimalDifferent = animals;
        game::MatrixStatic::setLengthAllMatrix(spec);
        game::BoardFill::createTiles(spec, values, sprites, engine::loadTemplate("UnitPrefab/Unit"),
                                     engine::loadTemplate("Test/Empty"), panels);
        game::MatrixStatic::amountUnit = spec.lengthUnit;
        engine.frame(frameSeconds);
        engine::audio::takeStartedEffects();
    }

    engine::Object& tile(std::int32_t matrix, std::int32_t x, std::int32_t y) {
        return *game::MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(matrix)]->at(x, y);
    }
    game::UnitScript& unit(std::int32_t matrix, std::int32_t x, std::int32_t y) {
        return game::MatrixStatic::unitOf(tile(matrix, x, y));
    }
    std::int32_t valueAt(std::int32_t matrix, std::int32_t x, std::int32_t y) {
        return game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(matrix)]->at(x, y);
    }
    // The fader lets taps through: what the player sees as a free tile.
    bool isFree(std::int32_t matrix, std::int32_t x, std::int32_t y) {
        return unit(matrix, x, y).canvasGroup->interactable;
    }
    // The tile's tap binding, as the button calls it.
    void tap(std::int32_t matrix, std::int32_t x, std::int32_t y) { unit(matrix, x, y).clickUnit(); }
    // A real tap on the screen where the tile stands, then one frame.
    void tapOnScreen(engine::Object& object) {
        engine::Vec2 pixel = engine::worldToScreen(object.position());
        engine::input::pointerDown(pixel);
        engine::input::pointerUp(pixel);
        engine.frame(frameSeconds);
    }
    void runFor(float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds)
            engine.frame(frameSeconds);
    }
    std::vector<std::int32_t> queue() const {
        return {game::MatrixStatic::queue7Value.begin(), game::MatrixStatic::queue7Value.end()};
    }
    std::vector<std::string> sounds() { return engine::audio::takeStartedEffects(); }

private:
    void addSoundPlayer() {
        engine::Object& player = engine::createObject("AudioStatic");
        auto& audio = player.add<game::AudioStatic>();
        audio.audioSourceEffect = player.add<engine::AudioSource>();
        audio.audioSourceTap = player.add<engine::AudioSource>();
        audio.match = recordedClip("match");
        audio.tapUnit = recordedClip("tapUnit");
        audio.hint = recordedClip("hint");
        audio.refresh = recordedClip("refresh");
    }

    // Laid out like the board: 9 × 9 layers on whole cells, 8 × 8 layers half a cell in.
    engine::Object& layerPanel(std::int32_t k) {
        engine::Object& panel = engine::createObject("panelMatrix" + std::to_string(k));
        auto& grid = panel.add<engine::GridLayout>();
        grid.columns = game::layerSide(k);
        grid.cellSize = {1, 1};
        return panel;
    }
};

}  // namespace test
