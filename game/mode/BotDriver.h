// What a soak-test bot needs to play through the real scenes as a player would: frames of 1/60 s,
// taps on objects by name through real hit-testing, waits for a condition in game time, the way in
// from the home screen, adverts closed, and the first fault as an exception naming what went wrong.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class BotDriver {
public:
    struct Fault {
        std::string message;
    };
    static constexpr float frameSeconds = 1.0f / 60;

    // From then on the records count nothing: what a bot plays is not the player's.
    explicit BotDriver(engine::Engine& engine);

    void frames(int count);
    // A press and release at the first active object of that name, then one frame. An advert over
    // the game is closed first, as a player closes it once its close button shows.
    void tap(const std::string& name);
    template <class Condition>
    void waitUntil(Condition condition, float seconds, const char* what);
    // Once the home screen is open: closes the first-run tutorial if it shows, then taps the button.
    void openFromHome(const std::string& modeButton);

private:
    // How long a wait may spend under adverts, each closed once its close button shows.
    static constexpr float advertAllowance = 30;
    static bool advertShown();
    void closeAdvertOnceClosable();

    engine::Engine& engine_;
};

// Frames under an advert do not count: the game stands still while it is open.
template <class Condition>
void BotDriver::waitUntil(Condition condition, float seconds, const char* what) {
    float waited = 0;
    for (float advertTime = 0; waited <= seconds && advertTime <= advertAllowance;) {
        if (condition())
            return;
        (advertShown() ? advertTime : waited) += frameSeconds;
        frames(1);
    }
    throw Fault{what};
}

}  // namespace game
