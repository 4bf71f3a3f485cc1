// The level tool's fairness command: a row per band and mode, each band's deals all counted once,
// and a folder without the level files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levels/LevelTool.h"

#include "tests/FreshProcess.h"

namespace {

// Runs the level tool in-process on small settings and checks its exit code, its printed table and
// its error text. The fixture's run() fills the two string streams; the first test splits the
// captured table into cells with cellsOf and compares them with fixed rows, while the second reads
// only the exit code and the error stream.
const std::string sourceResources =
        (std::filesystem::path(TS_TEST_DATA_DIR).parent_path().parent_path() / "resources").string();

class FairnessCommand : public testing::Test, protected test::FreshProcess {
protected:
    std::ostringstream out;
    std::ostringstream err;

    int run(const std::string& resources) {
        return game::levels::LevelTool(out, err).run(
                {"fairness", "--resources", resources, "--deals", "1", "--stacks", "30", "--budget", "20000"});
    }
};

// The cells of a table row "| a | b | … |".
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream in(row);
    std::string cell;
    // Drops the empty text before the leading bar; kept as a cell, its substr(1, …) would throw,
    // as position 1 lies past its end.
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|'))
        cells.push_back(cell.substr(1, cell.size() - 2));
    return cells;
}

TEST_F(FairnessCommand, EachBandCountsEveryDealOnceAndItsSharesMakeAWhole) {
    ASSERT_EQ(run(sourceResources), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::vector<std::string>> rows;
    while (std::getline(lines, line))
        rows.push_back(cellsOf(line));
    const std::vector<std::pair<std::string, std::string>> expected{
            {"1–20", "20"},    {"1–20", "20"},    {"21–50", "30"},   {"21–50", "30"},   {"51–100", "50"},
            {"51–100", "50"},  {"101–150", "50"}, {"101–150", "50"}, {"151–200", "50"}, {"151–200", "50"},
            {"Hard stacks", "30"}};
    // The loop below reads rows[i + 2] unchecked, so a wrong row count has to end the test here.
    ASSERT_EQ(rows.size(), expected.size() + 2);  // the heading and its rule first
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<std::string>& row = rows[i + 2];
        ASSERT_EQ(row.size(), 8u) << line;
        EXPECT_EQ(row[0], expected[i].first);
        EXPECT_EQ(row[2], expected[i].second) << row[0] << " " << row[1];
        // stod stops at the first character that is not part of the number, so a unit after it
        // does no harm.
        const double shares = std::stod(row[3]) + std::stod(row[4]) + std::stod(row[5]);
        // The shares come from printed text, so rounding may shift their sum: 33.3 three times
        // gives 99.9.
        EXPECT_NEAR(shares, 100, 0.2) << row[0] << " " << row[1];
    }
}

TEST_F(FairnessCommand, AFolderWithoutTheLevelFilesIsRefused) {
    EXPECT_EQ(run(TS_TEST_DATA_DIR "/no-such-folder"), 2);
    EXPECT_NE(err.str().find("unreadable"), std::string::npos);
}

}  // namespace
