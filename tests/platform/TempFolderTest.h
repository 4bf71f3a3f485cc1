// A test fixture with a fresh folder of its own, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "tilesafari-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "no folder under " << ::testing::TempDir();
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

private:
    std::string folder_;
};

}  // namespace engine
