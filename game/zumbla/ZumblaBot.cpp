// The Zumbla bot's choice, in order of preference: complete three alike, make a pair, start a kind.
#include "game/zumbla/ZumblaBot.h"

#include <algorithm>
#include <map>
#include <vector>

#include "game/zumbla/ZumblaManager.h"
#include "game/zumbla/Zumbla_Unit.h"

namespace game {

namespace {

// With at most this many tiles waiting a pair may be made, and a new kind started: the queue then
// never holds more than five tiles before a third completes a kind, so it never fills.
constexpr std::int32_t roomForAPair = 4;
constexpr std::int32_t roomForANewKind = 3;

}  // namespace

std::optional<std::string> ZumblaBot::chooseTap(const ZumblaManager& manager) const {
    std::map<std::int32_t, std::int32_t> waiting;
    std::int32_t occupied = 0;
    for (std::int32_t value : manager.arrQueueValue)
        if (value > 0) {
            ++waiting[value];
            ++occupied;
        }
    std::vector<engine::Object*> chain;  // nearest the goal first
    std::map<std::int32_t, std::int32_t> inChain;
    for (std::int32_t index = manager.lengthPath - 1; index >= 0; --index)
        if (engine::Object* tile = manager.unitAt(index)) {
            chain.push_back(tile);
            ++inChain[tile->get<Zumbla_Unit>()->value];
        }
    auto first = [&](auto wanted) -> std::optional<std::string> {
        auto found = std::find_if(chain.begin(), chain.end(), [&](engine::Object* tile) {
            return wanted(tile->get<Zumbla_Unit>()->value);
        });
        return found == chain.end() ? std::nullopt : std::optional<std::string>((*found)->name());
    };
    if (auto completing = first([&](std::int32_t value) { return waiting[value] == 2; }))
        return completing;
    if (occupied <= roomForAPair)
        if (auto pairing =
                    first([&](std::int32_t value) { return waiting[value] == 1 && inChain[value] >= 2; }))
            return pairing;
    if (occupied <= roomForANewKind)
        return first([&](std::int32_t value) { return waiting[value] == 0 && inChain[value] >= 3; });
    return std::nullopt;
}

}  // namespace game
