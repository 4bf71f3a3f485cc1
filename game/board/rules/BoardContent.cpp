// The tile template and two sections of the scenario dump: "board", the queue, the counts and every
// tile still on the board with its animal and whether it is free to tap; and "fair", what the player
// may take back and do again.
#include "game/board/rules/BoardContent.h"

#include "game/board/rules/BoardFill.h"
#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/MatrixStatic.h"
#include "game/board/rules/UnitPrefab.h"
#include "game/board/rules/UnitScript.h"
#include "platform/inspect.h"

namespace game {

namespace {

using nlohmann::ordered_json;

bool isFree(const engine::Ref<engine::Object>& tile) {
    return tile && MatrixStatic::unitOf(*tile).canvasGroup->interactable;
}

// Top layer first, row by row: the order in which the tiles were created.
ordered_json tilesOnBoard() {
    ordered_json tiles = ordered_json::object();
    for (std::int32_t k = ClassicSpec::layerCount - 1; k >= 0; --k) {
        const MatrixStatic::ValueGrid& values =
                *MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
        const MatrixStatic::ObjectGrid& objects =
                *MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(k)];
        for (std::int32_t x = 0; x < values.side(); ++x)
            for (std::int32_t y = 0; y < values.side(); ++y)
                if (values.at(x, y) > 0)
                    tiles[BoardFill::tileName(k, x, y)] = {{"v", values.at(x, y)},
                                                           {"free", isFree(objects.at(x, y))}};
    }
    return tiles;
}

ordered_json boardSection() {
    return {{"queue", MatrixStatic::queue7Value},
            {"amountUnit", MatrixStatic::amountUnit},
            {"layers", MatrixStatic::lengthUnitsAllMatrix},
            {"tiles", tilesOnBoard()}};
}

// Steps that can be taken back, steps that can be done again, and the undos of this level.
ordered_json fairSection() {
    return {{"history", BoardHistory::undoable()},
            {"redo", BoardHistory::redoable()},
            {"undos", BoardHistory::undos()}};
}

}  // namespace

void registerBoardContent() {
    registerUnitPrefab();
    engine::inspect::addDumpSection("board", boardSection);
    engine::inspect::addDumpSection("fair", fairSection);
}

}  // namespace game
