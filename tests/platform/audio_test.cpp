// The record of started effects that scenarios read: bounded, and kept only while something reads it.
#include "platform/audio.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace engine {
namespace {

class StartedEffectsTest : public ::testing::Test {
protected:
    void TearDown() override { audio::keepStartedEffects(true); }

    void startEffects(int count) {
        auto& source = createObject("player").add<AudioSource>();
        for (int i = 0; i < count; ++i)
            source.playOneShot(
                    std::make_shared<ClipAsset>(ClipAsset{"Audio/e", "e" + std::to_string(i), ""}));
    }

    Engine e;
};

// A long run that never reads the record (autoplay of a thousand levels) must not grow it for ever.
TEST_F(StartedEffectsTest, TheRecordHoldsTheLatestThousandNames) {
    startEffects(1500);
    const std::vector<std::string> kept = audio::takeStartedEffects();
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept.front(), "e500");
    EXPECT_EQ(kept.back(), "e1499");
    EXPECT_TRUE(audio::takeStartedEffects().empty());
}

TEST_F(StartedEffectsTest, NothingIsKeptWhileKeepingIsOff) {
    startEffects(3);
    audio::keepStartedEffects(false);
    EXPECT_TRUE(audio::takeStartedEffects().empty()) << "turning it off drops what was kept";
    startEffects(3);
    EXPECT_TRUE(audio::takeStartedEffects().empty());
    audio::keepStartedEffects(true);
    startEffects(2);
    EXPECT_EQ(audio::takeStartedEffects(), (std::vector<std::string>{"e0", "e1"}));
}

}  // namespace
}  // namespace engine
