// What the About page shows, each with one call: the game's version and the licence texts of
// everything it ships, which the resource pipeline takes from the Debian package's copyright file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "generated/version.h"
#include "platform/resources.h"

namespace {

std::string fileText(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// False, naming the first line missing, unless every line of `lines` (each trimmed) stands in
// `text` in the same order.
testing::AssertionResult linesInOrder(const std::string& lines, const std::string& text) {
    std::istringstream stream(lines);
    std::size_t at = 0;
    for (std::string line; std::getline(stream, line);) {
        line = std::regex_replace(line, std::regex("^\\s+|\\s+$"), "");
        if (line.empty())
            continue;
        at = text.find(line, at);
        if (at == std::string::npos)
            return testing::AssertionFailure() << "missing, or out of order: \"" << line << '"';
    }
    return testing::AssertionSuccess();
}

class AboutTexts : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(TS_RESOURCES_DIR "/Animal/0.png"))
            GTEST_SKIP() << "no built resources; run tools/assets/build " TS_RESOURCES_DIR;
        const std::string before = engine::resourcesFolder();
        engine::setResourcesFolder(TS_RESOURCES_DIR);
        licences_ = engine::loadText(game::licencesResource);
        engine::setResourcesFolder(before);
        ASSERT_TRUE(licences_) << game::licencesResource << " is not in " TS_RESOURCES_DIR;
    }
    std::optional<std::string> licences_;
};

// The package's copyright file points at /usr/share/common-licenses/NAME for a licence Debian
// keeps there; the game and the page run where there is no such folder.
const std::regex commonLicenceReference(
        " On Debian systems the complete text of .+ is in\n (/usr/share/common-licenses/[^\n]+)\\.\n");

TEST_F(AboutTexts, HoldEveryLineOfThePackagesCopyrightFile) {
    const std::string copyright = fileText(TS_CHECKOUT_DIR "/packaging/copyright");
    EXPECT_TRUE(linesInOrder(std::regex_replace(copyright, commonLicenceReference, ""), *licences_));
}

TEST_F(AboutTexts, HoldTheWholeTextOfEachLicenceThePackageLeavesToTheSystem) {
    const std::string copyright = fileText(TS_CHECKOUT_DIR "/packaging/copyright");
    for (std::sregex_iterator found(copyright.begin(), copyright.end(), commonLicenceReference), end;
         found != end; ++found)
        EXPECT_TRUE(linesInOrder(fileText((*found)[1].str()), *licences_)) << (*found)[1].str();
    EXPECT_EQ(licences_->find("/usr/share/common-licenses/"), std::string::npos);
}

}  // namespace
