// A bot's record over many deals of one level: wins out of plays, with a 95 % Wilson score interval,
// which stays inside 0 … 1 and is honest near both ends, where the early and the hardest levels sit.
#pragma once

#include <cstdint>
#include <vector>

namespace game::levels {

struct WinRate {
    std::int32_t wins = 0;
    std::int32_t plays = 0;

    double rate() const { return plays == 0 ? 0 : static_cast<double>(wins) / plays; }
    double low() const;
    double high() const;
    WinRate& operator+=(const WinRate& other);
};

// The median of the records' rates; 0 for none.
double medianRate(const std::vector<WinRate>& records);

}  // namespace game::levels
