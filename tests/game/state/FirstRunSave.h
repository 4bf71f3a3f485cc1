// The data file a first run writes, to the byte. The text is exact on purpose: the first-run tests
// check with it that every member starts at its default and that the file is written compact with
// its keys in field order, so it changes whenever "DataSpec.json" gains a member. Other tests take
// the default values from it member by member (tests/SavedMembers.h) and name only what they change.
#pragma once

namespace test {

inline constexpr const char* defaultData =
        R"({"levelUnlimited":1,"levelClassic":1,"levelTravel":1,"bestScoreEndless":0,"bestScoreZumbla":0,"isSoundOn":true,"isMusicOn":true})";

}  // namespace test
