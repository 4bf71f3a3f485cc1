// Pointer events and the back key: queued by backends, hit-tested and delivered in frame step 1.
#include "platform/input.h"

#include <vector>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/internal.h"

namespace engine {

namespace {

enum class PointerKind { Down, Move, Up };

struct PointerEvent {
    PointerKind kind;
    Vec2 pixel;
};

struct InputState {
    std::vector<PointerEvent> queue;
    bool backKeyQueued = false;
    bool backKeyDown = false;
    Ref<Object> pressed;  // the UI element the current press began on
    Ref<Object> hovered;  // the UI element under the pointer
    Ref<Button> pressedButton;
};

InputState state;

bool contains(Vec2 center, Vec2 size, Vec2 point) {
    return point.x >= center.x - size.x / 2 && point.x <= center.x + size.x / 2 &&
           point.y >= center.y - size.y / 2 && point.y <= center.y + size.y / 2;
}

// The top-most UI element under the point: UI is drawn in hierarchy order, so the last hit wins.
Object* uiElementAt(Vec2 world) {
    Object* hit = nullptr;
    Engine::current().walk([&](Object& object) {
        if (!object.activeInHierarchy())
            return false;
        if (auto* group = object.get<CanvasGroup>(); group && !group->blocksRaycasts)
            return false;
        if (auto* image = object.get<Image>(); image && image->raycastTarget) {
            Vec3 position = object.position();
            Vec3 scale = object.lossyScale();
            if (contains({position.x, position.y}, {image->size.x * scale.x, image->size.y * scale.y}, world))
                hit = &object;
        }
        return true;
    });
    return hit;
}

int sortingOrderOf(const Object& object) {
    auto* sprite = object.get<SpriteRenderer>();
    return sprite ? sprite->sortingOrder : 0;
}

// The top-most enabled world collider under the point: highest sorting order, then latest in hierarchy.
Object* colliderAt(Vec2 world) {
    Object* hit = nullptr;
    Engine::current().walk([&](Object& object) {
        if (!object.activeInHierarchy())
            return false;
        auto* box = object.get<BoxCollider>();
        if (!box || !box->enabled)
            return true;
        Vec3 position = object.position();
        Vec3 scale = object.lossyScale();
        Vec2 center{position.x + box->offset.x * scale.x, position.y + box->offset.y * scale.y};
        if (contains(center, {box->size.x * scale.x, box->size.y * scale.y}, world) &&
            (!hit || sortingOrderOf(object) >= sortingOrderOf(*hit)))
            hit = &object;
        return true;
    });
    return hit;
}

// Pointer events go to the element itself or, failing that, its nearest ancestor with scripts.
Object* scriptHolder(Object* element) {
    for (Object* object = element; object; object = object->parent())
        if (object->get<Script>())
            return object;
    return nullptr;
}

Button* nearestButton(Object* element) {
    for (Object* object = element; object; object = object->parent())
        if (auto* button = object->get<Button>())
            return button;
    return nullptr;
}

template <class Call>
void tellScripts(Object* object, Call call) {
    if (!object)
        return;
    ObjectId id = object->id();
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size() && exists(id); ++i)
        if (auto* script = components[i]->asScript(); script && script->isActiveAndEnabled())
            call(*script);
}

void press(Vec2 pixel) {
    if (detail::advertTakesPress(pixel, screenSize()))
        return;
    // The bars around a letterboxed view show nothing, so nothing can be pressed there.
    if (!viewport().rect.contains(pixel)) {
        state.pressed = {};
        state.pressedButton = {};
        return;
    }
    Vec2 world = screenToWorld(pixel);
    if (Object* element = uiElementAt(world)) {
        state.pressed = Ref<Object>(element);
        state.hovered = Ref<Object>(element);
        state.pressedButton = Ref<Button>(nearestButton(element));
        tellScripts(scriptHolder(element), [](Script& s) { s.onPointerDown(); });
        return;
    }
    state.pressed = {};
    state.pressedButton = {};
    tellScripts(colliderAt(world), [](Script& s) { s.onTap(); });
}

void move(Vec2 pixel) {
    Object* element = uiElementAt(screenToWorld(pixel));
    if (element == state.hovered.get())
        return;
    state.hovered = Ref<Object>(element);
    tellScripts(scriptHolder(element), [](Script& s) { s.onPointerEnter(); });
}

void release(Vec2 pixel) {
    Object* element = uiElementAt(screenToWorld(pixel));
    if (Object* pressed = state.pressed.get())
        tellScripts(scriptHolder(pressed), [](Script& s) { s.onPointerUp(); });
    Button* button = state.pressedButton.get();
    state.pressed = {};
    state.pressedButton = {};
    if (button && element && nearestButton(element) == button && button->isInteractable())
        button->click();
}

}  // namespace

void Button::click() {
    // A binding may load a scene or destroy this button; run the bindings of this moment in order.
    auto bindings = bindings_;
    for (auto& binding : bindings)
        binding();
}

bool Button::isInteractable() const {
    if (!interactable)
        return false;
    for (const Object* object = &this->object(); object; object = object->parent())
        if (auto* group = object->get<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

namespace input {

void pointerDown(Vec2 pixel) {
    state.queue.push_back({PointerKind::Down, pixel});
}
void pointerMove(Vec2 pixel) {
    state.queue.push_back({PointerKind::Move, pixel});
}
void pointerUp(Vec2 pixel) {
    state.queue.push_back({PointerKind::Up, pixel});
}
void backKey() {
    state.backKeyQueued = true;
}
bool backKeyDown() {
    return state.backKeyDown;
}

Object* hitTest(Vec2 pixel) {
    Vec2 world = screenToWorld(pixel);
    if (Object* element = uiElementAt(world))
        return element;
    return colliderAt(world);
}

}  // namespace input

namespace detail {

void handleInput() {
    state.backKeyDown = state.backKeyQueued;
    state.backKeyQueued = false;
    std::vector<PointerEvent> events;
    events.swap(state.queue);
    for (const PointerEvent& event : events) {
        switch (event.kind) {
            case PointerKind::Down:
                press(event.pixel);
                break;
            case PointerKind::Move:
                move(event.pixel);
                break;
            case PointerKind::Up:
                release(event.pixel);
                break;
        }
    }
}

void resetInput() {
    state = InputState{};
}

}  // namespace detail
}  // namespace engine
