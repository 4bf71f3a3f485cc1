// The "endless" section of the scenario dump: the score, the best score, the selection and every tile
// still in play with its animal, its world position and whether it is selected; null outside the scene.
#include "game/endless/EndlessContent.h"

#include <cmath>

#include "game/endless/EndlessManager.h"
#include "game/endless/EndlessUnitPrefab.h"
#include "game/endless/Endless_Unit.h"
#include "game/state/GameStatic.h"
#include "platform/inspect.h"

namespace game {

namespace {

using nlohmann::ordered_json;

double rounded(float value) {
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

// In creation order, as findAllWithTag keeps the scene's roots.
ordered_json tilesInPlay() {
    ordered_json tiles = ordered_json::object();
    for (engine::Object* tile : engine::findAllWithTag(GameStatic::TagUnit)) {
        const Endless_Unit& unit = *tile->get<Endless_Unit>();
        const engine::Vec3 at = tile->position();
        tiles[tile->name()] = {
                {"v", unit.value}, {"x", rounded(at.x)}, {"y", rounded(at.y)}, {"selected", unit.isClicked}};
    }
    return tiles;
}

ordered_json endlessSection() {
    engine::Object* controller = engine::findByName("EndlessManager");
    if (!controller)
        return nullptr;
    const EndlessManager& manager = *controller->get<EndlessManager>();
    ordered_json selection = ordered_json::array();
    for (const engine::Ref<engine::Object>& tile : manager.listUnitTaped)
        if (tile)
            selection.push_back(tile->name());
    return {{"score", manager.currentScore},
            {"best", GameStatic::dataSpec ? ordered_json(GameStatic::dataSpec->bestScoreEndless)
                                          : ordered_json(nullptr)},
            {"valueOfUnitTaped", manager.valueOfUnitTaped},
            {"selection", selection},
            {"isGameOver", manager.isGameOver},
            {"tiles", tilesInPlay()}};
}

}  // namespace

void registerEndlessContent() {
    registerEndlessUnitPrefab();
    engine::inspect::addDumpSection("endless", endlessSection);
}

}  // namespace game
