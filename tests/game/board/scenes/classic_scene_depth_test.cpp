// Cover depth read off the screen on a Hard board. What shows of a tile's face (its plate around the
// animal, the same picture on every tile of the level, so that tiles compare alike whatever animal
// they carry) is brighter on every free tile than on every covered one by a margin the eye tells at
// a glance, and darker under more layers than under one.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::TypeGame;

// What shows of a tile's face: the pixels of its plate that neither its animal nor a tile of a higher
// layer lies on.
struct SeenFace {
    std::string name;
    bool free;
    std::int32_t coveringLayers;
    double luminance;  // mean over the pixels that show, 0 … 255
    int pixels;        // how many show
};

class ClassicDepth : public test::ClassicScene {
public:
    // The plate's picture leaves a thin clear margin and rounds its corners, where what lies behind
    // shows through; the face lies within.
    static engine::PixelRect insetFace(const engine::PixelRect& plate) {
        constexpr float margin = 0.08f;
        const engine::Vec2 inset{plate.size.x * margin, plate.size.y * margin};
        return {{plate.origin.x + inset.x, plate.origin.y + inset.y},
                {plate.size.x - 2 * inset.x, plate.size.y - 2 * inset.y}};
    }

    std::vector<SeenFace> seenFaces() {
        const Shot frame = shot();
        const std::vector<BoardTile> tiles = boardTiles();
        std::vector<SeenFace> seen;
        for (const BoardTile& tile : tiles) {
            std::vector<engine::PixelRect> hiding{pictureOnScreen(tile.unit->spriteAnimal->object())};
            for (const BoardTile& other : tiles)
                if (other.unit->matrix > tile.unit->matrix)
                    hiding.push_back(pictureOnScreen(other.unit->object()));
            const engine::PixelRect plate = insetFace(pictureOnScreen(tile.unit->object()));
            double sum = 0;
            int pixels = 0;
            for (int y = std::max(static_cast<int>(plate.origin.y), 0);
                 y < std::min(static_cast<int>(plate.origin.y + plate.size.y), frame->h); ++y)
                for (int x = std::max(static_cast<int>(plate.origin.x), 0);
                     x < std::min(static_cast<int>(plate.origin.x + plate.size.x), frame->w); ++x) {
                    const engine::Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
                    if (std::any_of(hiding.begin(), hiding.end(),
                                    [pixel](const engine::PixelRect& over) { return over.contains(pixel); }))
                        continue;
                    const auto* rgba = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
                    sum += 0.2126 * rgba[0] + 0.7152 * rgba[1] + 0.0722 * rgba[2];
                    ++pixels;
                }
            seen.push_back({tile.name, tile.free,
                            game::MatrixStatic::coveringLayers(tile.unit->matrix, tile.unit->x, tile.unit->y),
                            pixels > 0 ? sum / pixels : 0, pixels});
        }
        return seen;
    }
};

// A sliver of a face, a few pixels along an edge, is too little to read.
constexpr int fewestPixelsShown = 400;
// Brighter by this much on 0 … 255: a step the eye sees without looking twice.
constexpr double clearMargin = 40;
// Under more than one layer a face shows darker, on average, by at least this much than under one:
// deeper tiles read as deeper, not as one dim mass.
constexpr double clearStep = 25;

struct Mean {
    double sum = 0;
    int count = 0;
    void add(double value) {
        sum += value;
        ++count;
    }
    double value() const { return sum / count; }
};

TEST_F(ClassicDepth, OnAHardBoardEveryFreeFaceIsClearlyBrighterThanEveryCoveredOneAndDeeperIsDarker) {
    writePackagedUnlimited();
    play(TypeGame::Unlimited, 40);
    const std::vector<SeenFace> seen = seenFaces();

    const SeenFace* dimmestFree = nullptr;
    const SeenFace* brightestCovered = nullptr;
    Mean underOne;
    Mean underMore;
    for (const SeenFace& face : seen) {
        if (face.pixels < fewestPixelsShown)
            continue;
        if (face.free) {
            if (!dimmestFree || face.luminance < dimmestFree->luminance)
                dimmestFree = &face;
            continue;
        }
        if (!brightestCovered || face.luminance > brightestCovered->luminance)
            brightestCovered = &face;
        (face.coveringLayers == 1 ? underOne : underMore).add(face.luminance);
    }
    ASSERT_NE(dimmestFree, nullptr) << "no free tile on the board";
    ASSERT_NE(brightestCovered, nullptr) << "no covered tile shows";
    EXPECT_GT(dimmestFree->luminance, brightestCovered->luminance + clearMargin)
            << "the dimmest free face " << dimmestFree->name << " against the brightest covered one "
            << brightestCovered->name;
    ASSERT_GT(underOne.count, 0);
    ASSERT_GT(underMore.count, 0);
    EXPECT_GT(underOne.value(), underMore.value() + clearStep)
            << "under more layers a face shows darker, on average, than under a single layer";
}

}  // namespace
