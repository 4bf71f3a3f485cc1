// Level files: text resource, JSON record, then the checks that keep an unplayable board out.
#include "game/board/levels/LevelFile.h"

#include <string>
#include <vector>

#include "game/board/levels/LayerGrid.h"
#include "platform/resources.h"

namespace game {

namespace {

bool isOccupiedCellList(const std::vector<std::int32_t>& list, std::int32_t side) {
    std::int32_t previous = -1;
    for (std::int32_t index : list) {
        if (index <= previous || index >= side * side)
            return false;
        previous = index;
    }
    return true;
}

// Each animal is dealt in threes, so a count that is not a multiple of 3 leaves tiles that never match.
bool countsAddUp(std::int32_t lengthUnit, std::size_t listed) {
    return lengthUnit >= 0 && static_cast<std::size_t>(lengthUnit) == listed && lengthUnit % 3 == 0;
}

bool isPlayablePiece(const UnlimitedSpec& piece) {
    return isOccupiedCellList(piece.matrix0_99, 9) && isOccupiedCellList(piece.matrix1_88, 8) &&
           countsAddUp(piece.lengthUnit, piece.matrix0_99.size() + piece.matrix1_88.size());
}

template <class Record>
std::optional<Record> parsed(std::string_view text, bool (*playable)(const Record&)) {
    Record record;
    if (!engine::json::read(text, record).ok() || !playable(record))
        return std::nullopt;
    return record;
}

template <class Record>
std::optional<Record> readFile(const std::string& path, std::optional<Record> (*parse)(std::string_view)) {
    std::optional<std::string> text = engine::loadText(path);
    if (!text)
        return std::nullopt;
    return parse(*text);
}

}  // namespace

std::optional<ClassicSpec> LevelFile::readClassic(std::int32_t number) {
    return readFile("LevelClassic/" + std::to_string(number), parseClassic);
}

std::optional<UnlimitedSpec> LevelFile::readUnlimited(std::int32_t number) {
    return readFile("LevelUnlimited/" + std::to_string(number), parseUnlimited);
}

std::optional<ClassicSpec> LevelFile::parseClassic(std::string_view text) {
    return parsed(text, isPlayable);
}

std::optional<UnlimitedSpec> LevelFile::parseUnlimited(std::string_view text) {
    return parsed(text, isPlayablePiece);
}

bool LevelFile::isPlayable(const ClassicSpec& spec) {
    std::size_t listed = 0;
    for (std::int32_t k = 0; k < ClassicSpec::layerCount; ++k) {
        if (!isOccupiedCellList(spec.layer(k), layerSide(k)))
            return false;
        listed += spec.layer(k).size();
    }
    // A level without tiles never reaches its win test, which only a tap runs.
    return listed > 0 && countsAddUp(spec.lengthUnit, listed);
}

}  // namespace game
