// Many levels measured side by side. The board's model and the engine exist once per process, so the
// work is shared among worker processes rather than threads: level i goes to worker i mod n, which
// sends back its records in order. Every level's plays start from its own seed, so the figures are the
// same for any number of workers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tools/levels/WinRate.h"

namespace game::levels {

// One level's records: the careful bot in Classic and in Travel, the casual player in Classic.
struct LevelRates {
    WinRate classic;
    WinRate travel;
    WinRate casual;
};

// measureOne(i) for i in 0 … count − 1, in `workers` processes; nothing when a worker could not be
// started or did not answer for all its levels. Output streams are to be flushed before the call.
std::optional<std::vector<LevelRates>> measureInWorkers(std::size_t count, std::int32_t workers,
                                                        const std::function<LevelRates(std::size_t)>& measureOne);

}  // namespace game::levels
