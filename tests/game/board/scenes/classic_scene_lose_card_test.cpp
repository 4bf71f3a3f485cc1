// The lose card's two ways on: "Undo" takes back the losing step and play goes on from the board as it
// was; "Same deal" plays the level again with exactly the deal just lost, while "Retry" deals anew.
#include <map>
#include <tuple>

#include "tests/TableNames.h"
#include "tests/game/board/scenes/BoardSeen.h"
#include "tests/game/board/scenes/ClassicScene.h"

namespace {

using game::TypeGame;
using test::Layers;

class ClassicLoseCard : public test::ClassicScene {
protected:
    // Fills the tray, then waits for the card to slide in.
    void lose() {
        fillTheTray();
        runFor(1.3f);
        ASSERT_TRUE(shown("panelLose"));
    }
};

TEST_F(ClassicLoseCard, ItsUndoTakesBackTheLosingTapAndPlayGoesOnFromTheBoardAsItWas) {
    writeClassic(1, Layers{test::firstCells(45)});
    play(TypeGame::Classic, 1);
    fillTheTray(6);
    runFor(1);
    const test::BoardSeen beforeLosing = test::seeBoard();
    lose();
    tap("clickButtonUndoLoss");
    runFor(1);

    test::expectSameBoard(test::seeBoard(), beforeLosing, "the loss taken back");
    EXPECT_FALSE(shown("panelLose"));
    EXPECT_TRUE(shown("panelTop") && shown("panelBottom") && shown("panelQueue"));
    EXPECT_TRUE(game::GameStatic::isClickable);
    EXPECT_TRUE(engine::audio::musicState()->playing);
    EXPECT_EQ(engine::screenSleep(), engine::ScreenSleep::Never);
    EXPECT_EQ(steps("dump\n").at(0)["fair"]["undos"], 1);

    tap("ButtonRedo");
    runFor(1.3f);
    EXPECT_TRUE(shown("panelLose")) << "the losing tap done again loses again";
    EXPECT_FALSE(game::GameStatic::isClickable);
}

// Every tile of the board by name: its animal, its picture and its plate.
using Deal = std::map<std::string, std::tuple<std::int32_t, std::string, std::string>>;

Deal dealOnTheBoard() {
    Deal deal;
    for (std::int32_t k = 0; k < game::ClassicSpec::layerCount; ++k) {
        const auto& values = *game::MatrixStatic::listValueAllMatrix[static_cast<std::size_t>(k)];
        const auto& objects = *game::MatrixStatic::listObjectAllMatrix[static_cast<std::size_t>(k)];
        for (std::int32_t x = 0; x < values.side(); ++x)
            for (std::int32_t y = 0; y < values.side(); ++y)
                if (objects.at(x, y)) {
                    const game::UnitScript& unit = *objects.at(x, y)->get<game::UnitScript>();
                    deal[objects.at(x, y)->name()] = {values.at(x, y), unit.spriteAnimal->sprite->path,
                                                      unit.background->sprite->path};
                }
    }
    return deal;
}

struct DealCase {
    TypeGame mode;
};

std::ostream& operator<<(std::ostream& out, const DealCase& row) {
    return out << game::boardModeName(row.mode);
}

class ClassicSameDeal : public ClassicLoseCard, public testing::WithParamInterface<DealCase> {};

// Hard's pieces lie on rows of their own, so that other pieces make another board.
TEST_P(ClassicSameDeal, SameDealDealsTheBoardJustLostAndRetryDealsAnew) {
    writeClassic(4, Layers{test::firstCells(45)});
    for (std::int32_t piece = 1; piece <= game::GameStatic::amountLevel_Unlimited_Designed; ++piece) {
        game::UnlimitedSpec spec;
        spec.matrix0_99.clear();
        for (std::int32_t cell = 0; cell < 18; ++cell)
            spec.matrix0_99.push_back(piece % 8 * 9 + cell);
        spec.matrix1_88.clear();
        spec.lengthUnit = 18;
        writeUnlimited(piece, spec);
    }
    play(GetParam().mode, 4);
    const Deal lost = dealOnTheBoard();
    const std::string levelLabel = label("textCurrentlevel");
    lose();

    tap("clickButtonSameDeal");
    runFor(1);
    EXPECT_EQ(engine::activeScene(), "GameClassic");
    EXPECT_EQ(dealOnTheBoard(), lost);
    EXPECT_EQ(label("textCurrentlevel"), levelLabel);
    EXPECT_EQ(game::MatrixStatic::amountUnit, static_cast<std::int32_t>(lost.size()));
    EXPECT_EQ(game::MatrixStatic::queue7Value, (std::array<std::int32_t, 7>{})) << "a fresh tray";
    EXPECT_EQ(steps("dump\n").at(0)["fair"]["history"], 0) << "and a fresh history";

    lose();
    tap("OpenGameWithMode");
    runFor(1);
    EXPECT_EQ(engine::activeScene(), "GameClassic");
    EXPECT_NE(dealOnTheBoard(), lost);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClassicSameDeal,
                         testing::Values(DealCase{TypeGame::Classic}, DealCase{TypeGame::Travel},
                                         DealCase{TypeGame::Unlimited}),
                         test::rowName);

}  // namespace
