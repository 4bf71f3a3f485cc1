// What the About page shows, each with one call: the game's version and the licence texts of
// everything it ships, which the resource pipeline copies from the Debian package's copyright file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "generated/version.h"
#include "platform/resources.h"

namespace {

std::string fileText(const std::string& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(AboutTexts, TheLicenceResourceIsThePackagesCopyrightFile) {
    if (!std::filesystem::exists(TS_RESOURCES_DIR "/Animal/0.png"))
        GTEST_SKIP() << "no built resources; run tools/assets/build " TS_RESOURCES_DIR;
    const std::string before = engine::resourcesFolder();
    engine::setResourcesFolder(TS_RESOURCES_DIR);
    const std::optional<std::string> licences = engine::loadText(game::licencesResource);
    engine::setResourcesFolder(before);

    ASSERT_TRUE(licences) << game::licencesResource << " is not in " TS_RESOURCES_DIR;
    EXPECT_EQ(*licences, fileText(TS_CHECKOUT_DIR "/packaging/copyright"));
}

}  // namespace
