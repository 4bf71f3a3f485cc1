// The tutorial file of a player who has seen the board's tutorial and both score modes' rules cards,
// for suites that open a mode and play it at once.
#pragma once

namespace test {

inline constexpr const char* everyTutorialSeen =
        R"({"hasShowTutorial":true,"hasShowEndless":true,"hasShowZumbla":true})";

}  // namespace test
