// Starting a level, moving and looking, all through the board's own code.
#include "tools/levels/BotTable.h"

#include <string>

#include "game/board/levels/LayerGrid.h"
#include "game/board/rules/BoardContent.h"
#include "game/board/rules/BoardFill.h"
#include "game/board/rules/FairPlay.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitScript.h"
#include "game/state/GameStatic.h"
#include "platform/drawing.h"
#include "platform/objects.h"

namespace game::levels {

namespace {

constexpr float frameSeconds = 1.0f / 60;

}  // namespace

BotTable::BotTable() {
    // First among the roots, as in the board scene: every build looks for the main camera.
    engine::createObject("MainCamera").add<engine::Camera>().orthographicSize = 8;
    registerBoardContent();
    unitPrefab_ = engine::loadTemplate("UnitPrefab/Unit");
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k)
        panels_[static_cast<std::size_t>(k)] = &engine::createObject("panelMatrix" + std::to_string(k));
    for (std::int32_t i = 0; i < MatrixStatic::queueLength; ++i) {
        engine::Object& marker = engine::createObject("slot" + std::to_string(i));
        marker.setLocalPosition({static_cast<float>(i) - 3, -7, 0});
        slots_.push_back(&marker);
    }
    moveTo_ = &engine::createObject("positionQueueMoveTo");
    moveTo_->setLocalPosition({0, -5, 0});
    MatrixStatic::deleteAllMatrix();
}

BotTable::~BotTable() {
    MatrixStatic::deleteAllMatrix();
}

void BotTable::start(const ClassicSpec& spec, TypeGame mode, const fair::DealDifficulty& difficulty) {
    leave();
    GameStatic::typeGame = mode;
    GameStatic::startGame();
    MatrixStatic::randomAnimalDifferent();
    MatrixStatic::setLengthAllMatrix(spec);
    const std::vector<std::int32_t> arrValue = FairPlay::deal(spec, difficulty);
    for (std::size_t i = 0; i < slots_.size(); ++i)
        MatrixStatic::QueueObjectPosition[i] = *slots_[i];
    // No pictures: the bot tells the animals apart by their values.
    const std::vector<engine::Sprite> pictures(static_cast<std::size_t>(MatrixStatic::amountAnimalDifferent));
    BoardFill::createTiles(spec, arrValue, pictures, unitPrefab_, {}, panels_);
    MatrixStatic::amountUnit = spec.lengthUnit;
    MatrixStatic::positionQueueMoveTo = *moveTo_;
    GameStatic::isClickable = true;

    for (std::int32_t k = ClassicSpec::layerCount - 1; k >= 0; --k) {
        const std::int32_t n = layerSide(k);
        for (std::int32_t index : spec.layer(k)) {
            TileSight tile{k, index / n, index % n, 0, false};
            engine::Object& object =
                    *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(k)]->at(tile.x, tile.y);
            values_.push_back(
                    &MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)]->at(tile.x, tile.y));
            faders_.push_back(&*MatrixStatic::unitOf(object).canvasGroup);
            onBoard_.push_back(sight_.tiles.size());
            sight_.tiles.push_back(tile);
        }
    }
    sight_.animals = MatrixStatic::amountAnimalDifferent;
    sight_.match3Left = FairPlay::boosterUses();
    sight_.refreshLeft = FairPlay::boosterUses();
    look();
}

void BotTable::play(const BotMove& move) {
    if (!GameStatic::isClickable)
        return;
    switch (move.kind) {
        case BotMove::Kind::Tap: {
            if (move.tile < 0 || move.tile >= static_cast<std::int32_t>(sight_.tiles.size()))
                return;
            const TileSight& tile = sight_.tiles[static_cast<std::size_t>(move.tile)];
            if (!tile.free || tile.animal == 0)
                return;
            engine::Object& object =
                    *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(tile.matrix)]->at(tile.x,
                                                                                                  tile.y);
            MatrixStatic::unitOf(object).clickUnit();
            break;
        }
        case BotMove::Kind::Match3:
            if (sight_.match3Left > 0 && MatrixStatic::supportMatch3())
                --sight_.match3Left;
            break;
        case BotMove::Kind::Refresh:
            // The press shuffles once, and the board shuffles again while its layers are away.
            if (sight_.refreshLeft > 0) {
                --sight_.refreshLeft;
                MatrixStatic::supportRefresh();
                MatrixStatic::supportRefresh();
            }
            break;
    }
    look();
}

bool BotTable::ended() const {
    return GameStatic::isWin || GameStatic::isLose;
}

bool BotTable::won() const {
    return GameStatic::isWin;
}

void BotTable::leave() {
    MatrixStatic::deleteAllMatrix();
    values_.clear();
    faders_.clear();
    onBoard_.clear();
    sight_.tiles.clear();
    engine_.frame(frameSeconds);
}

// A tile that left the board never comes back and a tile once free stays free, so only the tiles
// still on the board are read again. The loop has no branches: which tiles are free or leaving
// follows no pattern a processor could guess.
void BotTable::look() {
    sight_.queue = MatrixStatic::queue7Value;
    std::size_t kept = 0;
    for (std::size_t t : onBoard_) {
        TileSight& tile = sight_.tiles[t];
        tile.animal = *values_[t];
        const bool stays = tile.animal > 0;
        tile.free = tile.free | (stays & faders_[t]->interactable);
        onBoard_[kept] = t;
        kept += stays;
    }
    onBoard_.resize(kept);
}

}  // namespace game::levels
