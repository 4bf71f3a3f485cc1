// The layered board of the three board modes and its rules: which tiles are free, the seven-slot
// queue, matching, the end of a level and the two boosters' rules.
//
// Everything is static and lives for the whole process; scene loads do not touch it, so leaving a
// board level must call deleteAllMatrix before the next level fills the model. Layers are 0 (bottom)
// to 5 (top); a cell holds a tile exactly when its value is above 0. An object cell keeps its tile
// after the tile leaves for the queue, until deleteAllMatrix destroys it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/board/levels/ClassicSpec.h"
#include "game/board/levels/LayerGrid.h"
#include "platform/objects.h"

namespace game {

class UnitScript;

class MatrixStatic {
public:
    MatrixStatic() = delete;

    using ObjectGrid = LayerGrid<engine::Ref<engine::Object>>;
    using ValueGrid = LayerGrid<std::int32_t>;
    static constexpr std::int32_t queueLength = 7;

    static inline std::array<engine::Ref<engine::Object>, queueLength> queue7Object;
    static inline std::array<std::int32_t, queueLength> queue7Value{};  // 0 = empty slot
    static inline std::int32_t amountUnit = 0;  // tiles not yet matched, on the board or in the queue
    static inline std::array<engine::Ref<engine::Object>, queueLength> QueueObjectPosition;  // slot markers
    static inline engine::Ref<engine::Object> positionQueueMoveTo;  // matched tiles fly to its height
    static inline ObjectGrid object_matrix0_9x9{9};
    static inline ObjectGrid object_matrix1_8x8{8};
    static inline ObjectGrid object_matrix2_9x9{9};
    static inline ObjectGrid object_matrix3_8x8{8};
    static inline ObjectGrid object_matrix4_9x9{9};
    static inline ObjectGrid object_matrix5_8x8{8};
    static inline ValueGrid value_matrix0_9x9{9};
    static inline ValueGrid value_matrix1_8x8{8};
    static inline ValueGrid value_matrix2_9x9{9};
    static inline ValueGrid value_matrix3_8x8{8};
    static inline ValueGrid value_matrix4_9x9{9};
    static inline ValueGrid value_matrix5_8x8{8};
    // The grids above in layer order 0 … 5; every rule reaches a layer through these.
    static inline std::vector<ObjectGrid*> listObjectAllMatrix{&object_matrix0_9x9, &object_matrix1_8x8,
                                                               &object_matrix2_9x9, &object_matrix3_8x8,
                                                               &object_matrix4_9x9, &object_matrix5_8x8};
    static inline std::vector<ValueGrid*> listValueAllMatrix{&value_matrix0_9x9, &value_matrix1_8x8,
                                                             &value_matrix2_9x9, &value_matrix3_8x8,
                                                             &value_matrix4_9x9, &value_matrix5_8x8};
    static inline std::array<std::int32_t, ClassicSpec::layerCount>
            lengthUnitsAllMatrix{};  // tiles per layer
    static inline std::int32_t amountAnimalDifferent = 0;
    static inline std::int32_t lengthAnimalDifferent = 0;     // 3 × amountAnimalDifferent
    static inline std::vector<std::int32_t> arrValueDefault;  // 1, 1, 1, 2, 2, 2, … m, m, m

    // ---- level start and end ----

    // The number of animals drawn from the range of GameStatic::typeGame's board mode (None keeps
    // it), then the pool arrValueDefault.
    static void randomAnimalDifferent();
    // A level dealt again: that number of animals, and their pool.
    static void setAmountAnimalDifferent(std::int32_t animals);
    // lengthUnitsAllMatrix from the number of cells listed in each layer of the level.
    static void setLengthAllMatrix(const ClassicSpec& classicSpec);
    // [index ÷ n, index mod n] with n = 9 or 8.
    static std::array<std::int32_t, 2> indexToXY(std::int32_t index, bool isMatrix_9x9);
    // Destroys every tile object (on the board, in the queue, faded) and empties the model and the
    // level's history of steps.
    static void deleteAllMatrix();

    // ---- blocking rules ----

    // False outside the layer.
    static bool hasUnitAt(std::int32_t matrix, std::int32_t x, std::int32_t y);
    // The same cell of a layer of the asker's parity.
    static bool check_At_Matrix(std::int32_t matrix, std::int32_t x, std::int32_t y);
    // The (up to) four cells of `matrix` that overlap cell (x, y) of a layer of the other parity.
    static bool check_Square_Matrix(std::int32_t matrix, std::int32_t x, std::int32_t y);
    // Whether any higher layer holds a tile overlapping (matrix; x, y): the tile is covered.
    static bool hasUnitAbove(std::int32_t matrix, std::int32_t x, std::int32_t y);
    // How many higher layers hold a tile overlapping (matrix; x, y): how deep the tile lies.
    static std::int32_t coveringLayers(std::int32_t matrix, std::int32_t x, std::int32_t y);
    static void setActiveUnit(std::int32_t matrix, std::int32_t x, std::int32_t y);
    // The tile on (matrix; x, y) free and bright, or covered and greyed to its depth.
    static void showFreeOrCovered(std::int32_t matrix, std::int32_t x, std::int32_t y);
    static void active_At_UnitWith_AbovePosition(std::int32_t matrix, std::int32_t x, std::int32_t y);
    static void active_Square_UnitWith_AbovePosition(std::int32_t matrix, std::int32_t x, std::int32_t y);
    // After a tile left (matrix; x, y): frees the tiles it overlapped that nothing else covers; those
    // still covered show their new depth.
    static void activeAllUnitsBelow(std::int32_t matrix, std::int32_t x, std::int32_t y);

    // ---- queue, matching, end of level ----

    // A free tile taken: into the queue, match, free the tiles below, then the win or loss test.
    // The caller decides whether the tap counts at all (GameStatic::isClickable).
    static void clickUnit(std::int32_t matrix, std::int32_t x, std::int32_t y);
    static void moveToQueue(std::int32_t matrix, std::int32_t x, std::int32_t y);
    // The slot for an entering animal: behind its own kind (shifting the rest right), else the first
    // empty one.
    static std::int32_t getIndexQueueEmpty(std::int32_t valueCheck);
    static void checkMatch3(std::int32_t lastIndexQueue);
    // No tile left: isWin raised, taps stop.
    static bool checkWin();
    // Seven slots taken: isLose raised, taps stop, the queue fades.
    static void checkLose();

    // ---- boosters ----

    // Takes the tiles that complete three of the animal waiting most often (one when six wait);
    // false when the queue is empty or full. In a certified deal (FairPlay::certified), of the tiles
    // of that animal it takes the first choice, in findUnitSameValue's order, after which an exact
    // search within a budget finds the board winnable; findUnitSameValue's when none is found.
    static bool supportMatch3();
    // Takes up to `amount` tiles of the animal, higher layers first, then row, then column.
    static void findUnitSameValue(std::int32_t value, std::int32_t amount);
    // Deals the animals still on the board again among their tiles. In a certified deal
    // (FairPlay::certified), so that the board can be won from the queue as it stands
    // (FairPlay::redeal) when such a deal exists; otherwise every tile's animal is swapped with a
    // random tile's.
    static void supportRefresh();

    // The tile script of a tile object.
    static UnitScript& unitOf(engine::Object& tile);
};

}  // namespace game
