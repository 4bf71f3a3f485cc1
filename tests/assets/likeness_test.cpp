// No two animal pictures the pipeline wrote look alike at tile size, in colour or dimmed as a covered
// tile: the pipeline's own measure (tools/assets/lookalikes.py) run on every pair, so a new or changed
// picture is measured against all the others and a failure names the pairs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/assets/ResourceRoot.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int status;
    std::string output;
};

CheckRun runLikenessCheck(const fs::path& folder) {
    // The test data folder sits at tests/data in the source tree.
    const fs::path tool =
            fs::path(TS_TEST_DATA_DIR).parent_path().parent_path() / "tools/assets/lookalikes.py";
    const std::string command =
            "/usr/bin/python3 '" + tool.string() + "' '" + folder.string() + "' --closest 0 2>&1";
    CheckRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.output.append(chunk.data(), read);
    run.status = pclose(pipe);
    return run;
}

TEST(AnimalLikeness, NoTwoAnimalPicturesLookAlikeAtTileSizeInColourOrDimmed) {
    const fs::path folder = kResourceRoot / "Animal";
    ASSERT_TRUE(fs::is_directory(folder)) << folder << " is missing; run tools/assets/build build/resources";
    const CheckRun run = runLikenessCheck(folder);
    EXPECT_EQ(run.status, 0) << run.output;
}

// Writes the picture at `from` mirrored left to right to `to`.
bool saveMirrored(const fs::path& from, const fs::path& to) {
    SDL_Surface* loaded = IMG_Load(from.c_str());
    if (!loaded)
        return false;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!picture)
        return false;
    for (int y = 0; y < picture->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                     y * picture->pitch);
        std::reverse(row, row + picture->w);
    }
    const bool saved = IMG_SavePNG(picture, to.c_str()) == 0;
    SDL_FreeSurface(picture);
    return saved;
}

// The check must see a look-alike for what it is: the badger beside a mirror image of itself in the
// skunk's place is named as a look-alike, facing the other way or not.
TEST(AnimalLikeness, AMirroredCopyOfAnAnimalIsNamedAsItsLookAlike) {
    const fs::path folder = fs::temp_directory_path() / ("ts-likeness-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(kResourceRoot / "Animal/2.png", folder / "2.png");
    ASSERT_TRUE(saveMirrored(folder / "2.png", folder / "87.png"));
    const CheckRun run = runLikenessCheck(folder);
    fs::remove_all(folder);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("look alike at tile size: 2 badger / 87 skunk"), std::string::npos)
            << run.output;
}

}  // namespace
}  // namespace assets
