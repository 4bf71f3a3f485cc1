// The "zumbla" section of the scenario dump: the score, the pace, the flags, the queue, the slot grid
// and every tile with its animal, position and progress; null outside the Zumbla scene.
#include "game/zumbla/ZumblaContent.h"

#include <cmath>

#include "game/state/GameStatic.h"
#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/ZumblaPrefabs.h"
#include "game/zumbla/ZumblaScene.h"
#include "game/zumbla/Zumbla_Unit.h"
#include "platform/engine.h"
#include "platform/inspect.h"

namespace game {

namespace {

using nlohmann::ordered_json;

double rounded(float value) {
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

ordered_json nameOrNull(const engine::Ref<engine::Object>& object) {
    return object ? ordered_json(object->name()) : ordered_json(nullptr);
}

ordered_json queueTiles(const ZumblaManager& manager) {
    ordered_json names = ordered_json::array();
    for (const auto& tile : manager.arrQueueObject)
        names.push_back(nameOrNull(tile));
    return names;
}

ordered_json grid(const ZumblaManager& manager) {
    ordered_json entries = ordered_json::object();
    for (std::int32_t index = 0; index < manager.lengthPath; ++index)
        if (engine::Object* tile = manager.unitAt(index))
            entries[std::to_string(index)] = tile->name();
    return entries;
}

// In creation order: tiles are roots, and roots keep the order they were made in, so no subtree is
// entered.
ordered_json tiles() {
    ordered_json entries = ordered_json::object();
    engine::Engine::current().walk([&](engine::Object& object) {
        if (const auto* unit = object.get<Zumbla_Unit>(); unit && !object.isDestroying()) {
            const engine::Vec3 at = object.position();
            entries[object.name()] = {{"v", unit->value},
                                      {"x", rounded(at.x)},
                                      {"y", rounded(at.y)},
                                      {"currentIndexPath", unit->currentIndexPath}};
        }
        return false;
    });
    return entries;
}

ordered_json zumblaSection() {
    engine::Object* controller = engine::findByName("ZumblaManager");
    const ZumblaManager* manager = controller ? controller->get<ZumblaManager>() : nullptr;
    if (!manager || !GameStatic::dataSpec)
        return nullptr;
    return {{"score", manager->currentScore},
            {"best", GameStatic::dataSpec->bestScoreZumbla},
            {"k", manager->amountIndexMovePerTimes},
            {"lengthAnimalDifferent", manager->lengthAnimalDifferent},
            {"timeDelayMoveUp", manager->timeDelayMoveUp},
            {"isClickable", GameStatic::isClickable},
            {"isGameOver", manager->isGameOver},
            {"queue", manager->arrQueueValue},
            {"queueTiles", queueTiles(*manager)},
            {"grid", grid(*manager)},
            {"tiles", tiles()}};
}

}  // namespace

void registerZumblaContent() {
    zumbla::registerZumblaPrefabs();
    registerZumblaScene();
    engine::inspect::addDumpSection("zumbla", zumblaSection);
}

}  // namespace game
