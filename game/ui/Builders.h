// The building blocks of a scene's design: plain nodes, pictures, labels, buttons, edge anchoring,
// the veil and the panel card. Every builder takes its arguments in one order: the object's name,
// its parent (nullptr for a scene root), its place (local x, y at z 0), then its look.
#pragma once

#include <functional>
#include <string>

#include "game/ui/Theme.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/types.h"

namespace game::ui {

// An empty object: a group, a marker, a place to move something to.
engine::Object& node(const std::string& name, engine::Object* parent, engine::Vec2 place = {});

// An object placed against the fitted view once its scene is built: viewPoint (-1, -1) is the
// bottom-left corner, (1, 1) the top-right; offset is added in world units.
engine::Object& anchored(const std::string& name, engine::Object* parent, engine::Vec2 viewPoint,
                         engine::Vec2 offset = {});

// A picture that takes no taps (decoration, art behind text). An empty sprite leaves the picture
// for a script to set.
engine::Image& picture(const std::string& name, engine::Object* parent, engine::Vec2 place,
                       const std::string& sprite, engine::Vec2 size);
// The same picture added to an object that already exists (an anchored bar, a tray).
engine::Image& addPicture(engine::Object& object, const std::string& sprite, engine::Vec2 size);

// A picture in the world, drawn below every UI element by its sorting order, then hierarchy order
// (Endless and Zumbla tiles, path pieces). An empty sprite is left for a script to set.
engine::SpriteRenderer& worldPicture(const std::string& name, engine::Object* parent, engine::Vec2 place,
                                     const std::string& sprite, engine::Vec2 size, int sortingOrder = 0);

// A tile plate with a picture laid on its face (the face is the plate's upper 168 of 192 pixels).
engine::Image& plate(const std::string& name, engine::Object* parent, engine::Vec2 place,
                     const std::string& plateSprite, const std::string& pictureSprite, engine::Vec2 size);

// A text label in the main font, centred on its place.
engine::Text& label(const std::string& name, engine::Object* parent, engine::Vec2 place,
                    const std::string& text, float letters, engine::Color colour = theme::white);
// White letters over a soft dark copy of themselves, for titles on coloured art; with a width, both
// shrink to fit it (shrinkToFit).
void shadowedTitle(engine::Object* parent, engine::Vec2 place, const std::string& text, float letters,
                   engine::Color shadow, float width = 0);
// A label of one line that, in a language whose words are longer, is drawn smaller to stay `width` wide.
void shrinkToFit(engine::Text& label, float width);

// A tappable picture; its bindings run in order when it is clicked. An empty face, likewise, is
// left for a script to set.
engine::Button& button(const std::string& name, engine::Object* parent, engine::Vec2 place,
                       const std::string& face, engine::Vec2 size);
engine::Button& addButton(engine::Object& object, const std::string& face, engine::Vec2 size);
// "UI/buttonRound" + colour with an icon on its face; an empty icon leaves the face bare.
engine::Button& roundButton(const std::string& name, engine::Object* parent, engine::Vec2 place,
                            const std::string& colour, const std::string& icon);
// "UI/button" + colour: an icon at the left, the caption beside it; an empty icon centres the caption.
engine::Button& pillButton(const std::string& name, engine::Object* parent, engine::Vec2 place,
                           const std::string& colour, const std::string& icon, const std::string& caption);
// A big round button with a counter badge, carrying its script `Booster` (a BoosterButtonScript):
// the badge's label and the fader of the button's face and icon are handed to the script. The badge
// lies outside that fader, so its count stays readable on a greyed face.
template <class Booster>
Booster& booster(const std::string& name, engine::Object* parent, engine::Vec2 place,
                 const std::string& colour, const std::string& icon);

// Binds the click sound, then `action`, to a button's tap.
void clickThen(engine::Button& button, std::function<void()> action);

// A screen-wide dark veil that also keeps taps from reaching what lies behind it.
engine::Image& veil(engine::Object* parent);
// A root for a panel that covers the game: an empty object with a veil as its first child.
engine::Object& veiledPanel(const std::string& name, engine::Object* parent);
// A square panel card with its title on a ribbon across the top edge.
engine::Object& card(const std::string& name, engine::Object* parent, engine::Vec2 place,
                     const std::string& title);

// ---- template definitions ----

template <class Booster>
Booster& booster(const std::string& name, engine::Object* parent, engine::Vec2 place,
                 const std::string& colour, const std::string& icon) {
    engine::Object& object = button(name, parent, place, "", theme::boosterSize).object();
    auto& script = object.add<Booster>();
    engine::Object& face = picture({}, &object, {}, "UI/buttonRound" + colour, theme::boosterSize).object();
    script.canvasGroup = face.add<engine::CanvasGroup>();
    picture({}, &face, {0, 0.06f}, icon, {theme::boosterIconSize, theme::boosterIconSize});
    engine::Object& badge = picture({}, &object, {0.58f, 0.58f}, "UI/counterBadge", {0.62f, 0.62f}).object();
    script.textNumber = label("textNumber", &badge, {0, 0.01f}, "", theme::counterLetters);
    return script;
}

}  // namespace game::ui
