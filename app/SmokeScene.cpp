// Builds the smoke scene: a row of animals, a spinning star, a counting routine and a tap counter.
#include "app/SmokeScene.h"

#include <memory>
#include <string>

#include "game/ui/Builders.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/tween.h"

namespace app {

namespace {

using namespace engine;
namespace ui = game::ui;

// Counts the seconds since the scene opened, through a routine.
class SecondsCounter : public Script {
public:
    Text* label = nullptr;

    void start() override { startRoutine(count()); }

private:
    Routine count() {
        for (int seconds = 0;; ++seconds) {
            label->text = "Routine: " + std::to_string(seconds) + " s";
            co_await wait(1);
        }
    }
};

// Spins its object for ever: one tween per turn, started again when it ends.
class Spinner : public Script {
public:
    void start() override { startRoutine(spin()); }

private:
    Routine spin() {
        for (;;) {
            object().setLocalRotation(0);
            tween::rotate(object(), -360, 2, tween::RotateMode::FastBeyond360).ease(tween::Ease::Linear);
            co_await wait(2);
        }
    }
};

void buildSmoke() {
    ui::node("MainCamera", nullptr).add<Camera>().orthographicSize = 8;

    // World pictures are drawn below the UI, so the backdrop is one too.
    ui::worldPicture("Background", nullptr, {}, "Background/0", {9, 16}, -1);
    for (int i = 0; i < 5; ++i)
        ui::worldPicture("Animal" + std::to_string(i), nullptr, {-3.6f + 1.8f * static_cast<float>(i), 4.5f},
                         "Animal/" + std::to_string(i * 7), {1.5f, 1.5f});
    ui::worldPicture("Spinner", nullptr, {0, 2}, "UI/iconRate", {1.6f, 1.6f}).object().add<Spinner>();

    using ui::theme::ink;
    ui::label("Title", nullptr, {0, 6.6f}, "Tile Safari", 0.9f, ink);
    ui::label("Vietnamese", nullptr, {0, 0}, "Bấm lần nữa để thoát", 0.55f, ink);
    ui::label("Japanese", nullptr, {0, -1}, "もう一回戻るボタンを押してください。", 0.45f, ink).font =
            ui::theme::japaneseFont();
    Text& seconds = ui::label("Seconds", nullptr, {0, -2.2f}, "", 0.5f, ink);
    ui::node("SecondsCounter", nullptr).add<SecondsCounter>().label = &seconds;

    Button& button = ui::button("ButtonTap", nullptr, {0, -4.5f}, "UI/buttonGreen", {4, 1.4f});
    Text& caption = ui::label("Taps", &button.object(), {0, 0}, "Taps: 0", 0.55f);
    auto taps = std::make_shared<int>(0);
    button.addBinding([&caption, taps] { caption.text = "Taps: " + std::to_string(++*taps); });
}

}  // namespace

void registerSmokeScene() {
    registerScene("Smoke", buildSmoke);
}

}  // namespace app
