// The winding path of the Zumbla scene: its pieces, its points and the slot grid that records which
// tile stands on which point.
#include <cstddef>

#include "game/zumbla/ZumblaManager.h"

namespace game {

using engine::Object;

// Row 0 runs left to right, then the rows go up in pairs: right to left, left to right. The
// first-column test comes before the last-column test in both rows of a pair.
void ZumblaManager::initPath() {
    arr2d_Object.assign(static_cast<std::size_t>(lengthheight),
                        std::vector<engine::Ref<Object>>(static_cast<std::size_t>(lengthWidth)));
    std::vector<engine::Vec3> points;
    startPosition = {widthStart - 1, heightStart};

    Object& goStart = engine::instantiate(prefabRow, pathParent.get());
    goStart.setName("goStart");
    goStart.setPosition({widthStart, heightStart, 0});

    const std::int32_t lastColumn = lengthWidth - 1;
    for (std::int32_t c = 0; c < lengthWidth; ++c)
        layPiece(c == lastColumn ? prefabRightDown : prefabRow, 0, c, points);
    for (std::int32_t b = 1; b < lengthheight; b += 2) {
        for (std::int32_t c = lastColumn; c >= 0; --c)
            layPiece(c == 0 ? prefabLeftDown : c == lastColumn ? prefabRightTop : prefabRow, b, c, points);
        for (std::int32_t c = 0; c < lengthWidth; ++c) {
            const engine::Template& piece = c == 0                      ? prefabLeftTop
                                            : c != lastColumn           ? prefabRow
                                            : b + 1 == lengthheight - 1 ? prefabEnd
                                                                        : prefabRightDown;
            layPiece(piece, b + 1, c, points);
        }
    }
    pathVt3 = points;
    lengthPath = static_cast<std::int32_t>(pathVt3.size());
}

// A piece at cell (row, column), whose position is the next path point.
void ZumblaManager::layPiece(const engine::Template& piece, std::int32_t row, std::int32_t column,
                             std::vector<engine::Vec3>& points) {
    const engine::Vec3 cell{widthStart + static_cast<float>(column), heightStart + static_cast<float>(row),
                            0};
    engine::instantiate(piece, pathParent.get()).setPosition(cell);
    points.push_back(cell);
}

std::array<std::int32_t, 2> ZumblaManager::indexToPosition(std::int32_t index) const {
    return {index / lengthWidth, index % lengthWidth};
}

void ZumblaManager::addUnitToArray(Object* go, std::int32_t index) {
    const auto [row, column] = indexToPosition(index);
    arr2d_Object[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = go;
}

void ZumblaManager::moveObjectTo(std::int32_t indexOld, std::int32_t indexNew) {
    const auto [row, column] = indexToPosition(indexNew);
    if (row >= lengthheight || column >= lengthWidth)
        return;
    const auto [oldRow, oldColumn] = indexToPosition(indexOld);
    auto& old = arr2d_Object[static_cast<std::size_t>(oldRow)][static_cast<std::size_t>(oldColumn)];
    engine::Ref<Object> taken = old;
    old = {};
    arr2d_Object[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = taken;
}

Object* ZumblaManager::unitAt(std::int32_t index) const {
    const auto [row, column] = indexToPosition(index);
    return arr2d_Object[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
}

}  // namespace game
