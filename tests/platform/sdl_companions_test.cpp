// SDL's companion libraries are opened by name while the game runs, so a misspelt function or a
// missing library shows only then: each must be found, and each miss must say what is missing.
#include "platform/sdl/SdlCompanions.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sdl/SharedLibrary.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(SdlCompanions, EachOpensWithEveryFunctionTheGameCalls) {
    EXPECT_NE(engine::sdl::sdlImage(), nullptr) << SDL_GetError();
    EXPECT_NE(engine::sdl::sdlTtf(), nullptr) << SDL_GetError();
    EXPECT_NE(engine::sdl::sdlMixer(), nullptr) << SDL_GetError();
}

TEST(SharedLibrary, AMissingLibraryIsNamed) {
    engine::sdl::SharedLibrary missing("libtilesafari-absent.so.1");
    EXPECT_EQ(missing.find<void (*)()>("SDL_Init"), nullptr);
    EXPECT_THAT(missing.error(), HasSubstr("cannot load libtilesafari-absent.so.1"));
}

TEST(SharedLibrary, AMissingFunctionIsNamedWithItsLibraryAndTheFirstMissStays) {
    engine::sdl::SharedLibrary sdl("libSDL2-2.0.so.0");
    EXPECT_NE(sdl.find<decltype(&SDL_GetError)>("SDL_GetError"), nullptr);
    EXPECT_EQ(sdl.error(), "");
    EXPECT_EQ(sdl.find<void (*)()>("SDL_NoSuchCall"), nullptr);
    EXPECT_EQ(sdl.find<void (*)()>("SDL_NoOtherCall"), nullptr);
    EXPECT_EQ(sdl.error(), "libSDL2-2.0.so.0 has no function SDL_NoSuchCall");
}

}  // namespace
