// Memory stays flat over a long session: the level bot plays a thousand levels of the three board
// modes through the real scenes, and the heap in use afterwards is within 2 MB of what it was after
// the first ten.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <streambuf>

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "app/BotPlayer.h"
#include "game/board/bot/Autoplay.h"
#include "tests/app/ScenarioHarness.h"

namespace {

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Swallows the bot's lines, which would otherwise be memory of their own.
class Discard final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

TEST(HeapSoak, AThousandAutoplayedLevelsLeaveTheHeapWithinTwoMegabytesOfTen) {
    constexpr std::size_t allowed = 2u << 20;
    game::GameStatic::resetForTests();
    engine::setResourcesFolder(TS_RESOURCES_DIR);
    const std::string data = test::freshFolder();
    engine::storage::setDataFolder(data);
    engine::random::seed(1);
    engine::HeadlessBackend backend;
    engine::Engine engine(&backend);
    game::registerGameContent();
    ASSERT_TRUE(engine.startWith("Home"));
    Discard discard;
    std::ostream lines(&discard);
    app::BotPlayer bot;
    game::Autoplay autoplay(engine, bot, lines, std::cerr);

    ASSERT_EQ(autoplay.run({game::TypeGame::Classic, 1, 10, 1}), 0);
    const std::size_t afterTen = heapInUse();
    ASSERT_EQ(autoplay.run({game::TypeGame::Classic, 11, 340, 1}), 0);
    ASSERT_EQ(autoplay.run({game::TypeGame::Travel, 1, 330, 1}), 0);
    ASSERT_EQ(autoplay.run({game::TypeGame::Unlimited, 1, 330, 1}), 0);
    const std::size_t afterThousand = heapInUse();
    std::filesystem::remove_all(data);

    RecordProperty("heapAfterTen", std::to_string(afterTen));
    RecordProperty("heapAfterThousand", std::to_string(afterThousand));
    EXPECT_LE(afterThousand, afterTen + allowed)
            << "after 10 levels " << afterTen << " bytes, after 1000 " << afterThousand;
}

}  // namespace
