// The scenarios the tests play live in tests/scenarios, one "NAME.scenario" file each.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

// The steps of the scenario of that name, found beside tests/data (which need not exist).
inline std::string scenarioFile(const std::string& name) {
    const auto file =
            std::filesystem::path(TS_TEST_DATA_DIR).parent_path() / "scenarios" / (name + ".scenario");
    std::ifstream stream(file);
    EXPECT_TRUE(stream) << "cannot read " << file;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace test
