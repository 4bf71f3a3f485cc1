// The Wilson score interval at 95 %: (p + z²/2n ± z·sqrt(p(1 − p)/n + z²/4n²)) / (1 + z²/n), and the
// median of many records.
#include "tools/levels/WinRate.h"

#include <algorithm>
#include <cmath>

namespace game::levels {

namespace {

constexpr double z = 1.959963984540054;

double bound(const WinRate& record, double sign) {
    // Without plays the interval is the whole of 0 … 1, and the divisions by n below are never
    // reached with n = 0.
    if (record.plays == 0)
        return sign < 0 ? 0 : 1;
    const double n = record.plays;
    const double p = record.rate();
    const double centre = p + z * z / (2 * n);
    // For 0 wins in 10 plays spread equals centre, about 0.19, so the low bound is 0 and the high
    // one about 0.28.
    const double spread = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    return (centre + sign * spread) / (1 + z * z / n);
}

}  // namespace

double WinRate::low() const {
    return bound(*this, -1);
}

double WinRate::high() const {
    return bound(*this, 1);
}

WinRate& WinRate::operator+=(const WinRate& other) {
    wins += other.wins;
    plays += other.plays;
    return *this;
}

double medianRate(const std::vector<WinRate>& records) {
    if (records.empty())
        return 0;
    std::vector<double> rates;
    // A record without plays enters as rate 0 and can pull the median down.
    for (const WinRate& record : records)
        rates.push_back(record.rate());
    std::sort(rates.begin(), rates.end());
    const std::size_t middle = rates.size() / 2;
    // Sorted rates 0.2, 0.4, 0.6, 0.9 give middle = 2 and a median of 0.5.
    return rates.size() % 2 == 1 ? rates[middle] : (rates[middle - 1] + rates[middle]) / 2;
}

}  // namespace game::levels
