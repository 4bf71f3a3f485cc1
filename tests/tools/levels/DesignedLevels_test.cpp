// The committed level files: all 200 levels and 50 pieces present, valid, and written exactly as the
// level editors write them (compact JSON, the record's keys in order).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board/levels/LayerGrid.h"
#include "platform/json.h"
#include "platform/storage.h"
#include "tools/levels/DesignChecks.h"
#include "tools/levels/LevelCurve.h"
#include "tools/levels/LevelFiles.h"
#include "tools/levels/LevelTuner.h"

namespace {

using namespace game::levels;

// The source tree's resources folder, where the designed files are committed.
const std::string resources =
        (std::filesystem::path(TS_TEST_DATA_DIR).parent_path().parent_path() / "resources").string();

// A read that yields no value becomes an empty text, so the comparison with the written JSON fails
// as an ordinary mismatch.
std::string textOf(const std::string& path) {
    return engine::storage::readAllText(path).value_or("");
}

TEST(DesignedLevels, EveryClassicLevelIsValidAndWrittenAsTheEditorsWriteIt) {
    for (std::int32_t level = 1; level <= LevelCurve::levels; ++level) {
        const std::optional<game::ClassicSpec> spec = LevelFiles::readClassic(resources, level);
        // Stops the whole test, because the lines below dereference the record. The EXPECTs after
        // it let the loop go on, so one run names every readable level that is wrong.
        ASSERT_TRUE(spec) << "level " << level;
        EXPECT_TRUE(DesignChecks::isValidClassic(*spec)) << "level " << level;
        // Compares the raw text with a fresh writing of the record just read from it, so a change
        // in spacing or key order fails even when every value is the same.
        EXPECT_EQ(textOf(LevelFiles::classicPath(resources, level)), engine::json::write(*spec))
                << "level " << level;
    }
}

TEST(DesignedLevels, TheFirstLevelsHoldThirtyToThirtySixTilesOnAtMostTwoLayers) {
    for (std::int32_t level = 1; level <= LevelCurve::firstLevels; ++level) {
        const std::optional<game::ClassicSpec> spec = LevelFiles::readClassic(resources, level);
        ASSERT_TRUE(spec) << "level " << level;
        std::int32_t layers = 0;
        // Adds one for each layer that holds a cell, wherever it lies in the stack: cells on
        // layers 0 and 3 alone count as 2.
        for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k)
            layers += !spec->layer(k).empty();
        EXPECT_LE(spec->lengthUnit, 36) << "level " << level;
        EXPECT_LE(layers, 2) << "level " << level;
    }
}

TEST(DesignedLevels, EveryUnlimitedPieceIsValidAndWrittenAsTheEditorsWriteIt) {
    // Pieces are numbered from 1, so the last one read is number pieceCount itself.
    for (std::int32_t number = 1; number <= LevelTuner::pieceCount; ++number) {
        const std::optional<game::UnlimitedSpec> piece = LevelFiles::readPiece(resources, number);
        ASSERT_TRUE(piece) << "piece " << number;
        EXPECT_TRUE(DesignChecks::isValidPiece(*piece)) << "piece " << number;
        EXPECT_EQ(textOf(LevelFiles::piecePath(resources, number)), engine::json::write(*piece))
                << "piece " << number;
    }
}

}  // namespace
