// The scene kit's building blocks.
#include "game/ui/Builders.h"

#include <utility>

#include "game/state/GameStatic.h"
#include "game/state/Texts.h"
#include "platform/resources.h"

namespace game::ui {

using namespace engine;

namespace {

// The veil's picture: an opaque background tinted nearly black, so it hides what it covers.
constexpr const char* veilSprite = "Background/0";
// The room for a caption: the pill's face inside its rounded ends, right of the icon where it has one;
// a card's title, the ribbon's face inside its folds.
constexpr float pillCaptionWidth = 3.7f;
// The caption's centre lies 0.35 right of the pill's middle, so this room runs from 0.35 - 1.225 =
// -0.875 to 1.575, right of the icon's centre at -1.4. A change here goes with those two places in
// pillButton.
constexpr float pillCaptionWidthBesideIcon = 2.45f;
constexpr float ribbonTitleWidth = 4.8f;

}  // namespace

// Asked for each label built, so a label gets the font of the language in effect at that moment;
// nothing here changes it on labels that already exist.
Font theme::mainFont() {
    return languageFont();
}

Font theme::japaneseFont() {
    return loadFont("Fonts/NotoSansJP");
}

Object& node(const std::string& name, Object* parent, Vec2 place) {
    Object& object = createObject(name, parent);
    object.setLocalPosition({place.x, place.y, 0});
    return object;
}

// Sets no local position: the Anchor only holds the point and the offset until the view is fitted,
// so the object's place is not to be read right after this call.
Object& anchored(const std::string& name, Object* parent, Vec2 viewPoint, Vec2 offset) {
    Object& object = createObject(name, parent);
    Anchor& anchor = object.add<Anchor>();
    anchor.viewPoint = viewPoint;
    anchor.offset = offset;
    return object;
}

Image& picture(const std::string& name, Object* parent, Vec2 place, const std::string& sprite, Vec2 size) {
    return addPicture(node(name, parent, place), sprite, size);
}

Image& addPicture(Object& object, const std::string& sprite, Vec2 size) {
    Image& image = object.add<Image>();
    if (!sprite.empty())
        image.sprite = loadSprite(sprite);
    image.size = size;
    // Lets a tap through to what lies beneath, so an icon laid on a button does not take the tap
    // meant for the button.
    image.raycastTarget = false;
    return image;
}

SpriteRenderer& worldPicture(const std::string& name, Object* parent, Vec2 place, const std::string& sprite,
                             Vec2 size, int sortingOrder) {
    SpriteRenderer& renderer = node(name, parent, place).add<SpriteRenderer>();
    if (!sprite.empty())
        renderer.sprite = loadSprite(sprite);
    renderer.size = size;
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

Image& plate(const std::string& name, Object* parent, Vec2 place, const std::string& plateSprite,
             const std::string& pictureSprite, Vec2 size) {
    Image& back = picture(name, parent, place, plateSprite, size);
    // The face's centre lies (192 - 168) / 2 = 12 pixels above the plate's, and 12 / 192 = 0.0625
    // of the height. The picture is a square measured by the width alone: a plate 1 wide gets one
    // of 0.82.
    picture({}, &back.object(), {0, size.y * 0.0625f}, pictureSprite, {size.x * 0.82f, size.x * 0.82f});
    return back;
}

// The text is shown as it is given: translating it is up to the caller.
Text& label(const std::string& name, Object* parent, Vec2 place, const std::string& text, float letters,
            Color colour) {
    Text& label = node(name, parent, place).add<Text>();
    label.text = text;
    label.font = theme::mainFont();
    label.size = letters;
    label.color = colour;
    return label;
}

void shadowedTitle(Object* parent, Vec2 place, const std::string& text, float letters, Color shadow, float width) {
    // The shadow is built first, so the white copy, its later sibling, is drawn over it. Its
    // offset grows with the letters: at size 2 it lies 0.1 to the right and 0.16 down. Both copies
    // get the same width, so they shrink alike and stay in step.
    for (Text* title : {&label({}, parent, {place.x + letters * 0.05f, place.y - letters * 0.08f}, text, letters, shadow),
                        &label({}, parent, place, text, letters)})
        shrinkToFit(*title, width);
}

void shrinkToFit(Text& label, float width) {
    // No width means no fitting: shadowedTitle passes its default of 0 straight on and relies on
    // this.
    if (width <= 0)
        return;
    label.box = {width, 0};
    label.shrinkToFit = true;
}

Button& button(const std::string& name, Object* parent, Vec2 place, const std::string& face, Vec2 size) {
    return addButton(node(name, parent, place), face, size);
}

// Leaves raycastTarget alone, where addPicture turns it off, because this image has to take the
// tap. That is why a button's face is not made with addPicture.
Button& addButton(Object& object, const std::string& face, Vec2 size) {
    Image& image = object.add<Image>();
    if (!face.empty())
        image.sprite = loadSprite(face);
    image.size = size;
    return object.add<Button>();
}

Button& roundButton(const std::string& name, Object* parent, Vec2 place, const std::string& colour,
                    const std::string& icon) {
    Button& pressed = button(name, parent, place, "UI/buttonRound" + colour, theme::roundButtonSize);
    if (!icon.empty())
        picture({}, &pressed.object(), {0, theme::iconLift}, icon, {theme::iconSize, theme::iconSize});
    return pressed;
}

Button& pillButton(const std::string& name, Object* parent, Vec2 place, const std::string& colour,
                   const std::string& icon, const std::string& caption) {
    Button& pressed = button(name, parent, place, "UI/button" + colour, theme::pillSize);
    float captionX = 0;
    if (!icon.empty()) {
        picture({}, &pressed.object(), {-1.4f, theme::pillFaceLift}, icon,
                {theme::iconSize, theme::iconSize});
        captionX = 0.35f;
    }
    shrinkToFit(label({}, &pressed.object(), {captionX, theme::pillFaceLift}, caption, theme::captionLetters),
                icon.empty() ? pillCaptionWidth : pillCaptionWidthBesideIcon);
    return pressed;
}

void clickThen(Button& button, std::function<void()> action) {
    // Bindings run in the order they are added, so the sound starts before the action does its
    // work. Each call adds both again: calling this twice on one button plays the click twice per
    // tap.
    button.addBinding([] { GameStatic::PlayAudioClick(); });
    button.addBinding(std::move(action));
}

Image& veil(Object* parent) {
    // Built without addPicture, which would turn raycastTarget off and let taps through to what
    // the veil covers.
    Image& image = node({}, parent).add<Image>();
    image.sprite = loadSprite(veilSprite);
    image.size = theme::screenCover;
    image.color = theme::dimmer;
    return image;
}

Object& veiledPanel(const std::string& name, Object* parent) {
    Object& panel = node(name, parent);
    // The veil goes in before the caller adds anything, so the panel's later children are drawn
    // over it.
    veil(&panel);
    return panel;
}

Object& card(const std::string& name, Object* parent, Vec2 place, const std::string& title) {
    Object& object = node(name, parent, place);
    addPicture(object, "UI/panel", {theme::cardSize, theme::cardSize});
    // The card's origin is its middle, so cardSize / 2 is its top edge. The ribbon's centre lies
    // 0.15 below that edge and the title's 0.05 below it, which puts the title 0.1 above the
    // ribbon's centre. The ribbon is made first so that the title is drawn over it.
    picture({}, &object, {0, theme::cardSize / 2 - 0.15f}, "UI/panelHeader", theme::ribbonSize);
    shrinkToFit(label({}, &object, {0, theme::cardSize / 2 - 0.05f}, title, theme::titleLetters), ribbonTitleWidth);
    return object;
}

}  // namespace game::ui
