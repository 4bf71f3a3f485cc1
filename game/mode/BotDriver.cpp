// Frames, taps and the way in from the home screen for the soak-test bots.
#include "game/mode/BotDriver.h"

#include "game/state/PlayRecords.h"
#include "platform/ads.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/scenes.h"

namespace game {

namespace {

constexpr float homeTimeout = 5;      // game seconds for the home screen to open
constexpr float tutorialTimeout = 6;  // the tutorial's OK button shows after 4 s
constexpr float advertTimeout = 5;    // the house advert's close button shows after 2 s

}  // namespace

BotDriver::BotDriver(engine::Engine& engine) : engine_(engine) {
    PlayRecords::stopCountingForAutoplay();
}

// A player closes an advert as soon as its close button shows, whatever the bot is waiting for.
void BotDriver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_.frame(frameSeconds);
        closeAdvertOnceClosable();
    }
}

void BotDriver::tap(const std::string& name) {
    waitUntil([] { return !advertShown(); }, advertTimeout, "the advert did not close");
    engine::Object* object = engine::findByName(name);
    if (!object)
        throw Fault{"no active object named \"" + name + "\""};
    const engine::Vec2 pixel = engine::worldToScreen(object->position());
    engine::input::pointerDown(pixel);
    engine::input::pointerUp(pixel);
    frames(1);
}

bool BotDriver::advertShown() {
    return engine::ads::shownHouseAdvert().has_value();
}

void BotDriver::closeAdvertOnceClosable() {
    const auto advert = engine::ads::shownHouseAdvert();
    if (!advert || !advert->canClose)
        return;
    const engine::Vec2 close = engine::ads::houseAdvertLayout(engine_.screenSize()).closeCenter;
    engine::input::pointerDown(close);
    engine::input::pointerUp(close);
    engine_.frame(frameSeconds);
}

// The first visit to the home screen shows the tutorial instead of the menu; its OK button closes it.
void BotDriver::openFromHome(const std::string& modeButton) {
    waitUntil([] { return engine::activeScene() == "Home"; }, homeTimeout, "the home screen did not open");
    frames(1);
    if (engine::findByName("panelTutorial")) {
        waitUntil([] { return engine::findByName("buttonOk") != nullptr; }, tutorialTimeout,
                  "the tutorial's OK button did not show");
        tap("buttonOk");
    }
    tap(modeButton);
}

}  // namespace game
