// The Wilson interval of the bot's record, against values worked out by hand.
#include <gtest/gtest.h>

#include "tools/levels/WinRate.h"

#include "tests/TableNames.h"

namespace {

using game::levels::WinRate;

// The rows below fill the fields by position: the record as wins then plays, then the expected
// rate and the two bounds.
struct Interval {
    WinRate record;
    double rate;
    double low;
    double high;
};

// GoogleTest prints a failing parameter through this operator.
std::ostream& operator<<(std::ostream& out, const Interval& c) {
    return out << c.record.wins << " of " << c.record.plays;
}

class WilsonInterval : public testing::TestWithParam<Interval> {};

TEST_P(WilsonInterval, BoundsTheRateAt95Percent) {
    const Interval& expected = GetParam();
    EXPECT_NEAR(expected.record.rate(), expected.rate, 1e-9);
    // The expected bounds are rounded to four decimals, hence the wider tolerance than for the
    // rate.
    EXPECT_NEAR(expected.record.low(), expected.low, 1e-4);
    EXPECT_NEAR(expected.record.high(), expected.high, 1e-4);
}

// No wins in 10 gives an upper bound of 3.8416 / 13.8416 = 0.2775. With no plays the interval is
// the whole range 0 to 1.
INSTANTIATE_TEST_SUITE_P(Records, WilsonInterval,
                         testing::Values(Interval{{0, 10}, 0, 0, 0.2775},
                                         Interval{{5, 10}, 0.5, 0.2366, 0.7634},
                                         Interval{{10, 10}, 1, 0.7225, 1},
                                         Interval{{95, 100}, 0.95, 0.8882, 0.9785},
                                         Interval{{0, 0}, 0, 0, 1}),
                         test::rowName);

}  // namespace
