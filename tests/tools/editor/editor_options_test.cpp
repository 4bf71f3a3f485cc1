// The developer tools' options: the project and icon folders, and the asset checks' exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

TEST(EditorOptions, TheDeveloperFoldersAndTheAssetChecksAreOptions) {
    const app::ParseResult parsed = app::parseCommandLine(
            {"--scene", "MakeLevelClassic", "--dev-project", "/tmp/x", "--icon-folder", "/tmp/NewFolder"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->devProject, "/tmp/x");
    EXPECT_EQ(parsed.options->iconFolder, "/tmp/NewFolder");
    EXPECT_FALSE(parsed.options->checkAssets);
    EXPECT_TRUE(app::parseCommandLine({"--check-assets"}).options->checkAssets);
    EXPECT_EQ(app::parseCommandLine({"--dev-project"}).error, "--dev-project needs a value");
}

}  // namespace
