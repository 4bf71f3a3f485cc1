// Builds the smoke scene: a row of animals, a spinning star, a counting routine and a tap counter.
#include "app/SmokeScene.h"

#include <string>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/scenes.h"
#include "platform/tween.h"

namespace app {

namespace {

using namespace engine;

constexpr Color ink{0.16f, 0.2f, 0.3f, 1};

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
            object().local().rotation = 0;
            tween::rotate(object(), -360, 2, tween::RotateMode::FastBeyond360).ease(tween::Ease::Linear);
            co_await wait(2);
        }
    }
};

Text& label(const std::string& name, const std::string& text, Vec3 position, const std::string& font,
            float size) {
    Object& object = createObject(name);
    object.local().position = position;
    Text& label = object.add<Text>();
    label.text = text;
    label.font = loadFont(font);
    label.size = size;
    label.color = ink;
    return label;
}

void buildSmoke() {
    Object& camera = createObject("MainCamera");
    camera.add<Camera>().orthographicSize = 8;

    // World pictures are drawn below the UI, so the backdrop is one too.
    Object& background = createObject("Background");
    SpriteRenderer& backdrop = background.add<SpriteRenderer>();
    backdrop.sprite = loadSprite("Background/0");
    backdrop.size = {9, 16};
    backdrop.sortingOrder = -1;

    for (int i = 0; i < 5; ++i) {
        Object& animal = createObject("Animal" + std::to_string(i));
        animal.local().position = {-3.6f + 1.8f * static_cast<float>(i), 4.5f, 0};
        SpriteRenderer& sprite = animal.add<SpriteRenderer>();
        sprite.sprite = loadSprite("Animal/" + std::to_string(i * 7));
        sprite.size = {1.5f, 1.5f};
    }

    Object& star = createObject("Spinner");
    star.local().position = {0, 2, 0};
    SpriteRenderer& starSprite = star.add<SpriteRenderer>();
    starSprite.sprite = loadSprite("UI/iconRate");
    starSprite.size = {1.6f, 1.6f};
    star.add<Spinner>();

    label("Title", "Tile Safari", {0, 6.6f, 0}, "Fonts/NotoSans", 0.9f);
    label("Vietnamese", "Bấm lần nữa để thoát", {0, 0, 0}, "Fonts/NotoSans", 0.55f);
    label("Japanese", "もう一回戻るボタンを押してください。", {0, -1, 0}, "Fonts/NotoSansJP", 0.45f);
    Text& seconds = label("Seconds", "", {0, -2.2f, 0}, "Fonts/NotoSans", 0.5f);
    createObject("SecondsCounter").add<SecondsCounter>().label = &seconds;

    Object& button = createObject("ButtonTap");
    button.local().position = {0, -4.5f, 0};
    Image& face = button.add<Image>();
    face.sprite = loadSprite("UI/buttonGreen");
    face.size = {4, 1.4f};
    Text& caption = label("Taps", "Taps: 0", {0, 0, 0}, "Fonts/NotoSans", 0.55f);
    caption.object().setParent(&button);
    caption.color = Color::white();
    auto taps = std::make_shared<int>(0);
    button.add<Button>().addBinding([&caption, taps] { caption.text = "Taps: " + std::to_string(++*taps); });
}

}  // namespace

void registerSmokeScene() {
    registerScene("Smoke", buildSmoke);
}

}  // namespace app
