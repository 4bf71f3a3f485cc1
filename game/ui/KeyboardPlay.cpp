// The shortcut bindings and the words said for the focused target.
#include "game/ui/KeyboardPlay.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "game/state/Motion.h"
#include "game/ui/PictureNames.h"
#include "game/ui/Spoken.h"
#include "platform/drawing.h"
#include "platform/focus.h"
#include "platform/speech.h"

namespace game::ui {

namespace {

using engine::Object;

// Visits the target and its shown parts, in hierarchy order.
void forShown(const Object& object, const std::function<void(const Object&)>& visit) {
    // A hidden part ends the visit for its whole branch, so its children are not said either.
    if (!object.activeInHierarchy())
        return;
    visit(object);
    for (const Object* child : object.children())
        forShown(*child, visit);
}

bool hasLetter(const std::string& text) {
    // isalpha is defined only for unsigned char values and EOF; a byte above 127 may be negative
    // as a plain char, hence the parameter's type.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// A part is left out when it says what the one before it said (a shadowed title's two labels).
void add(std::vector<std::string>& parts, const std::string& part) {
    if (!part.empty() && (parts.empty() || parts.back() != part))
        parts.push_back(part);
}

// The comma goes before each part but the first: "Music" and "on" give "Music, on", and no parts
// give an empty string.
std::string joined(const std::vector<std::string>& parts) {
    std::string words;
    for (const std::string& part : parts)
        words += (words.empty() ? "" : ", ") + part;
    return words;
}

// Looks for a UI picture first, then for one in the world; a part with neither gives an empty
// sprite.
engine::Sprite animalOf(const Object& part) {
    if (auto* image = part.get<engine::Image>())
        return image->sprite;
    auto* sprite = part.get<engine::SpriteRenderer>();
    return sprite ? sprite->sprite : engine::Sprite();
}

}  // namespace

// Prefers the labels on show: one with a letter in it is enough, and then all of them are said, so
// "Level" and "7" give "Level, 7". With only numbers, or no labels, the words come from the object
// names and the animal's picture, and the numbers follow at the end. A null target leaves only the
// name to go by.
std::string targetWords(const Object* target, const std::string& name) {
    std::vector<std::string> texts;
    if (target)
        forShown(*target, [&texts](const Object& part) {
            if (auto* label = part.get<engine::Text>())
                add(texts, label->text);
        });
    if (std::any_of(texts.begin(), texts.end(), hasLetter))
        return joined(texts);
    std::vector<std::string> parts;
    add(parts, wordsFor(name));
    if (target)
        forShown(*target, [&parts, target](const Object& part) {
            // The target itself is already spoken for by `name` above; only the parts below it add
            // words here.
            if (&part == target)
                return;
            add(parts, wordsFor(part.name()));
            if (part.name() == "spriteAnimal")
                add(parts, pictureName(animalOf(part)));
        });
    for (const std::string& number : texts)
        add(parts, number);
    // When nothing yields a word the bare name is said, so the focus does not move in silence
    // unless the name is empty too.
    return parts.empty() ? name : joined(parts);
}

void registerKeyboardPlay() {
    using engine::input::Key;
    engine::focus::bindShortcut(Key::Pause, "clickButtonPause");
    engine::focus::bindShortcut(Key::Hint, "ButtonHint");
    engine::focus::bindShortcut(Key::Undo, "ButtonUndo");
    engine::focus::bindShortcut(Key::Redo, "ButtonRedo");
    engine::focus::setListener([](const Object* target, const std::string& name) {
        engine::speech::say(targetWords(target, name));
    });
    // Hands over the function and not its present answer, so a later change of the motion setting
    // can count without registering again.
    engine::focus::setStillWhen(motion::reduced);
}

}  // namespace game::ui
