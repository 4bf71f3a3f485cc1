// Readable, stable names for the rows of a parameterised table. Every row type prints itself with an
// operator<< beside it (its name, or the few values that tell it apart), and that one text names the
// case everywhere: in ctest and --gtest_filter, in --rerun-failed and in a failure's message. No case
// is ever named by its bytes, which hold pointers and sanitizer fill and change from build to build.
//
//   struct Case { const char* name; int input; };
//   std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, testing::Values(Case{"EmptyInput", 0}), test::rowName);
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test {

// The printed text as a test name: its letters and digits, each run of anything else one underscore.
inline std::string testNameOf(const std::string& printed) {
    std::string name;
    bool gap = false;
    for (const char c : printed) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty())
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// The name generator of every table.
struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return testNameOf(testing::PrintToString(info.param));
    }
};
inline constexpr RowName rowName;

}  // namespace test
