// Selecting in Endless through the real scene: taps by name on tiles of one animal (A) and of
// another (B), what the selection, the score, the highlights and the sounds become; taps that land
// on no tile; and tiles whose animal picture is missing.
#include <filesystem>

#include "tests/TableNames.h"
#include "tests/game/endless/EndlessScene.h"

namespace {

// Tiles are named by their role in a case: A0, A1, A2 of one animal, B0 of another.
struct TapCase {
    const char* name;
    // Roles in the order they are tapped. One may appear twice, as in A0, A1, A1, to tap a tile
    // that is already selected.
    std::vector<std::string> taps;
    std::vector<std::string> selection;  // afterwards, in tap order
    std::int32_t score;
    // Sounds of the final tap alone; an empty list demands a silent tap.
    std::vector<std::string> lastTapSounds;
    // Roles whose tiles must have left play, including those matched before the last tap.
    std::vector<std::string> vanished;
};

// Lets GoogleTest show a row by its name instead of its raw contents.
std::ostream& operator<<(std::ostream& out, const TapCase& tapCase) {
    return out << tapCase.name;
}

class EndlessTaps : public test::EndlessScene, public testing::WithParamInterface<TapCase> {
protected:
    // Splits a role into its letter and one digit: "A2" gives the third tile of the first animal,
    // "B0" the first of the other. Indexes have to stay below 10, and a tile that does not exist
    // throws instead of reading past the list.
    std::string tileOf(const std::string& role, const TwoAnimals& animals) const {
        const auto index = static_cast<std::size_t>(role[1] - '0');
        return role[0] == 'A' ? animals.a.at(index) : animals.b.at(index);
    }
};

TEST_P(EndlessTaps, TheSelectionScoreHighlightsAndSoundsFollowTheTaps) {
    const TapCase& tapCase = GetParam();
    enterEndless();
    const TwoAnimals animals = twoAnimals(3);
    // Which animals the opening lines hold is not fixed here, so the case needs tiles to play its
    // roles before it can start. Without this check a missing tile would show up as an exception
    // in tileOf.
    ASSERT_FALSE(animals.a.empty() || animals.b.empty()) << "the opening lines hold three of one animal";
    std::vector<std::string> lastSounds;
    for (const std::string& role : tapCase.taps) {
        // Emptied before every tap, so that after the loop just the last tap's sounds remain. For
        // A0, A1, A2 that leaves "match", without the two earlier tap sounds.
        sounds();
        tap(tileOf(role, animals));
        lastSounds = sounds();
    }
    EXPECT_EQ(lastSounds, tapCase.lastTapSounds);
    EXPECT_EQ(manager().currentScore, tapCase.score);
    EXPECT_EQ(label("textScore"), std::to_string(tapCase.score));

    // Roles become tile names in tap order, because the comparison of JSON arrays below depends on
    // order.
    std::vector<std::string> expected;
    for (const std::string& role : tapCase.selection)
        expected.push_back(tileOf(role, animals));
    EXPECT_EQ(dump()["endless"]["selection"], nlohmann::json(expected));
    // Goes over all tiles in play, so a leftover selection or highlight on a tile that was dropped
    // fails as well as a missing one.
    for (const test::EndlessTile& tile : tiles()) {
        const bool selected = std::find(expected.begin(), expected.end(), tile.name) != expected.end();
        EXPECT_EQ(tile.selected, selected) << tile.name;
        EXPECT_EQ(tile.highlighted, selected) << tile.name << " shows its highlight exactly while selected";
    }
    // With an empty selection there is no first tile whose value could be compared.
    if (!expected.empty()) {
        EXPECT_EQ(manager().valueOfUnitTaped, named(expected.front())->get<game::Endless_Unit>()->value);
    }

    // Right after the match the object still exists, but its tag has changed and its collider is
    // off. Both matter while it is vanishing: searches by the tile tag pass over it, and nothing
    // can hit its collider.
    for (const std::string& role : tapCase.vanished) {
        engine::Object* tile = named(tileOf(role, animals));
        // Fatal, because the next lines use the pointer.
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->tag(), game::GameStatic::TagPlayer) << "out of play at once";
        EXPECT_FALSE(tile->get<engine::BoxCollider>()->enabled);
    }
    // The tiles are removed after a short delay, so their absence is checked later than their
    // leaving play.
    runFor(0.3f);
    for (const std::string& role : tapCase.vanished)
        EXPECT_FALSE(shown(tileOf(role, animals))) << "gone 0.3 s after the match";
}

INSTANTIATE_TEST_SUITE_P(
        Endless, EndlessTaps,
        testing::Values(
                TapCase{"OneTileIsSelectedWithTheEndlessTapSound", {"A0"}, {"A0"}, 0, {"tapEndless"}, {}},
                TapCase{"TwoOfOneAnimalAreSelectedTogether",
                        {"A0", "A1"},
                        {"A0", "A1"},
                        0,
                        {"tapEndless"},
                        {}},
                TapCase{"AnotherAnimalDropsTheSelectionAndStandsAlone",
                        {"A0", "A1", "B0"},
                        {"B0"},
                        0,
                        {"tapEndless"},
                        {}},
                TapCase{"ThreeAlikeVanishForThreePointsWithOnlyTheMatchSound",
                        {"A0", "A1", "A2"},
                        {},
                        3,
                        {"match"},
                        {"A0", "A1", "A2"}},
                TapCase{"TappingASelectedTileDoesNothingNotEvenASound",
                        {"A0", "A1", "A1"},
                        {"A0", "A1"},
                        0,
                        {},
                        {}},
                TapCase{"AfterAThreeTheNextTapStartsANewSelection",
                        {"A0", "A1", "A2", "B0"},
                        {"B0"},
                        3,
                        {"tapEndless"},
                        {"A0", "A1", "A2"}}),
        test::rowName);

class EndlessStrayTaps : public test::EndlessScene {};

TEST_F(EndlessStrayTaps, TapsOnAnythingButATileDoNothing) {
    enterEndless();
    // Kept for its tile count, which must be the same after the three taps.
    const nlohmann::json before = dump()["endless"];
    // The middle of the empty field, the end line, the start line between two tiles' places.
    steps("tapat 540 600\ntapat 540 226\ntapat 20 1810\n");
    // One dump serves all the checks, so selection, score, sounds and tiles come from the same
    // moment.
    const nlohmann::json after = dump();
    EXPECT_EQ(after["endless"]["selection"], nlohmann::json::array());
    EXPECT_EQ(after["endless"]["score"], 0);
    EXPECT_EQ(after["sounds"], nlohmann::json::array());
    EXPECT_EQ(after["endless"]["tiles"].size(), before["tiles"].size());
}

TEST_F(EndlessStrayTaps, TapsOnTilesFallingAfterTheEndDoNothing) {
    enterEndless();
    // Nobody taps, so the run ends when the top opening line reaches the end line.
    while (!manager().isGameOver)
        runFrames(1);
    // Removes the sounds made up to the end, so that a sound found below must come from the tap.
    sounds();
    // Right after the end the tiles still exist and are about to fall, so there is a real tile to
    // tap.
    tap(tiles().front().name);
    EXPECT_TRUE(manager().listUnitTaped.empty());
    EXPECT_TRUE(sounds().empty());
}

// The packaged resources with an empty animal folder: every tile finds no picture for its animal.
class EndlessWithoutAnimalPictures : public test::EndlessScene {
protected:
    // Builds a folder with a real but empty "Animal" directory and links to everything else, so
    // the plates and other resources still load. The existence check makes a repeated call return
    // the same folder; creating the links a second time would throw.
    std::string resources() const override {
        const std::string root = path("resources");
        if (!std::filesystem::exists(root)) {
            std::filesystem::create_directories(root + "/Animal");
            for (const auto& entry : std::filesystem::directory_iterator(TS_RESOURCES_DIR))
                if (entry.path().filename() != "Animal")
                    std::filesystem::create_symlink(entry.path(),
                                                    root + "/" + entry.path().filename().string());
        }
        return root;
    }
};

TEST_F(EndlessWithoutAnimalPictures, ATileWithoutItsPictureShowsAnEmptyPlateAndStillPlays) {
    enterEndless();
    runFrames(1);
    for (const test::EndlessTile& tile : tiles()) {
        // A tile has two pictures: the animal's must be empty while the plate's is set, so one
        // missing file does not take the other picture with it.
        const auto& unit = *named(tile.name)->get<game::Endless_Unit>();
        EXPECT_FALSE(unit.spriteAnimal->sprite) << tile.name;
        EXPECT_TRUE(unit.spriteUnit->sprite) << tile.name << " shows its plate";
    }
    // Animals are told apart by the tiles' values, so three of a kind can be found and matched
    // without any picture.
    const TwoAnimals animals = twoAnimals(3);
    ASSERT_FALSE(animals.a.empty());
    for (int i = 0; i < 3; ++i)
        tap(animals.a[static_cast<std::size_t>(i)]);
    EXPECT_EQ(manager().currentScore, 3);
}

}  // namespace
