// Where the direction keys can take the focus: each key pressed on each target it comes to, going
// back along keys already seen to lead somewhere, until no key is left untried on any target the
// focus can get back to. What the keys do is learnt by pressing them, never worked out.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/focus.h"
#include "platform/input.h"

namespace test {

class FocusWalk {
public:
    // `press` presses one key and runs the frame that handles it.
    explicit FocusWalk(std::function<void(engine::input::Key)> press) : press_(std::move(press)) {}

    // The targets reached from the focused one, that one included.
    std::set<std::string> reached() {
        std::set<std::string> names;
        for (int presses = 0; presses < mostPresses; ++presses) {
            names.insert(focused());
            const std::optional<std::size_t> way = untried(focused());
            if (!way && !goToUntried())
                break;
            if (way) {
                const std::string from = focused();
                press_(keys[*way]);
                moves_[from][*way] = focused();
            }
        }
        return names;
    }

private:
    static constexpr int mostPresses = 4000;
    static constexpr std::array<engine::input::Key, 4> keys{engine::input::Key::Left,
                                                            engine::input::Key::Right, engine::input::Key::Up,
                                                            engine::input::Key::Down};

    static std::string focused() { return engine::focus::focusedName().value_or("<none>"); }

    std::optional<std::size_t> untried(const std::string& target) {
        for (std::size_t way = 0; way < keys.size(); ++way)
            if (!moves_[target].count(way))
                return way;
        return std::nullopt;
    }

    // Along the keys seen so far, to the nearest target with a key not yet pressed on it.
    bool goToUntried() {
        std::map<std::string, std::vector<std::size_t>> paths{{focused(), {}}};
        std::vector<std::string> frontier{focused()};
        for (std::size_t i = 0; i < frontier.size(); ++i) {
            if (untried(frontier[i])) {
                for (std::size_t way : paths[frontier[i]])
                    press_(keys[way]);
                return true;
            }
            for (const auto& [way, next] : moves_[frontier[i]])
                if (paths.emplace(next, paths[frontier[i]]).second) {
                    paths[next].push_back(way);
                    frontier.push_back(next);
                }
        }
        return false;
    }

    std::function<void(engine::input::Key)> press_;
    std::map<std::string, std::map<std::size_t, std::string>> moves_;
};

}  // namespace test
