// The Zumbla bot: chooses the next chain tile to tap from what a player sees (the chain and the
// queue). It never lets the queue fill: a tap that completes no three alike is made only while
// there is room for the rest of its kind, and it takes the tiles nearest the goal first.
#pragma once

#include <optional>
#include <string>

namespace game {

class ZumblaManager;

class ZumblaBot {
public:
    // The tile to tap now, or nothing when every tap would risk the queue.
    std::optional<std::string> chooseTap(const ZumblaManager& manager) const;
};

}  // namespace game
