// The tile template and two sections of the scenario dump: "board", the queue, the counts and every
// tile still on the board with its animal and whether it is free to tap; and "fair", what the player
// may take back and do again, and whether and how the board can still be won.
#include "game/board/rules/BoardContent.h"

#include <cstdio>
#include <optional>

#include "game/board/rules/BoardFill.h"
#include "game/board/rules/BoardHistory.h"
#include "game/board/rules/FairPlay.h"
#include "game/board/rules/LiveVerdict.h"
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

template <class Value>
ordered_json orNull(const std::optional<Value>& value) {
    return value ? ordered_json(*value) : ordered_json(nullptr);
}

ordered_json certificateNames() {
    ordered_json names = ordered_json::array();
    if (FairPlay::inPlay())
        for (std::int32_t tile : FairPlay::certificate())
            names.push_back(FairPlay::tileName(tile));
    return names;
}

ordered_json hintName() {
    const std::optional<std::int32_t> tile = LiveVerdict::hint();
    return tile ? ordered_json(FairPlay::tileName(*tile)) : ordered_json(nullptr);
}

// The deal's hash as 16 hexadecimal digits: a JSON number would lose bits in the browser.
ordered_json dealHash() {
    if (!FairPlay::inPlay())
        return nullptr;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(FairPlay::dealHash()));
    return digits;
}

// Steps that can be taken back, steps that can be done again, the undos of this level; the deal's
// certificate (after a shuffle the new deal's), whether the board can be won (null while not known),
// the hint, the undos back to a board that can be won, the hint presses of this level and the
// deal's hash.
ordered_json fairSection() {
    return {{"history", BoardHistory::undoable()},
            {"redo", BoardHistory::redoable()},
            {"undos", BoardHistory::undos()},
            {"certificate", certificateNames()},
            {"winnable", orNull(LiveVerdict::winnable())},
            {"hint", hintName()},
            {"undoToWinnable", orNull(LiveVerdict::undoToWinnable())},
            {"hints", LiveVerdict::hints()},
            {"dealHash", dealHash()}};
}

}  // namespace

void registerBoardContent() {
    registerUnitPrefab();
    engine::inspect::addDumpSection("board", boardSection);
    engine::inspect::addDumpSection("fair", fairSection);
}

}  // namespace game
