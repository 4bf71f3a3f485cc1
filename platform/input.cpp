// Pointer events, the wheel, the back key and the other keys: queued by backends, hit-tested and
// delivered in frame step 1, one press a frame (the keys go to the focus, platform/focus.cpp).
#include "platform/input.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/internal.h"

namespace engine {

namespace {

// Everything a backend or the scenario runner hands in, in the order it came. A press (a pointer
// going down, the back key, a key) takes a frame of its own: two that arrive between two frames are
// handled in two frames, so a game reading one press a frame sees both.
enum class EventKind { PointerDown, PointerMove, PointerUp, BackKey, Key };

struct InputEvent {
    EventKind kind;
    Vec2 pixel;
    input::Key key = input::Key::Press;
};

bool isPress(const InputEvent& event) {
    return event.kind == EventKind::PointerDown || event.kind == EventKind::BackKey ||
           event.kind == EventKind::Key;
}

struct InputState {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> thisFrame;  // kept, so that a frame with input reuses its storage
    bool backKeyDown = false;
    float wheelQueued = 0;
    float wheelNotches = 0;
    Vec2 pointer;
    Ref<Object> pressed;  // the UI element the current press began on
    Ref<Object> hovered;  // the UI element under the pointer
    Ref<Button> pressedButton;
    // The UI element found under the last press, kept for a release at the same pixel in the same
    // frame with the tree unchanged, which then needs no second walk.
    struct PressHit {
        Vec2 pixel;
        std::uint64_t frame = 0;
        std::uint64_t treeChanges = 0;
        Ref<Object> element;
        bool valid = false;
    } pressHit;
};

InputState state;

bool contains(Vec2 center, Vec2 size, Vec2 point) {
    return point.x >= center.x - size.x / 2 && point.x <= center.x + size.x / 2 &&
           point.y >= center.y - size.y / 2 && point.y <= center.y + size.y / 2;
}

// The top-most UI element under the point in this subtree. UI is drawn in hierarchy order, so the
// walk goes front to back (the children from the last, then the object itself): the first hit wins.
Object* uiElementAt(Object& object, Vec2 world) {
    if (!object.activeInHierarchy())
        return nullptr;
    if (auto* group = object.get<CanvasGroup>(); group && !group->blocksRaycasts)
        return nullptr;
    const auto& children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Object* hit = uiElementAt(**child, world))
            return hit;
    auto* image = object.get<Image>();
    if (!image || !image->raycastTarget)
        return nullptr;
    const WorldPlacement& placement = object.world();
    return contains({placement.position.x, placement.position.y},
                    {image->size.x * placement.scale.x, image->size.y * placement.scale.y}, world)
                   ? &object
                   : nullptr;
}

Object* uiElementAt(Vec2 world) {
    const auto& roots = Engine::current().roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (Object* hit = uiElementAt(**root, world))
            return hit;
    return nullptr;
}

int sortingOrderOf(const Object& object) {
    auto* sprite = object.get<SpriteRenderer>();
    return sprite ? sprite->sortingOrder : 0;
}

// The top-most enabled world collider under the point in this subtree: highest sorting order, then
// latest in hierarchy.
void colliderAt(Object& object, Vec2 world, Object*& hit) {
    if (!object.activeInHierarchy())
        return;
    if (auto* box = object.get<BoxCollider>(); box && box->enabled) {
        const WorldPlacement& placement = object.world();
        const Vec3& scale = placement.scale;
        Vec2 center{placement.position.x + box->offset.x * scale.x,
                    placement.position.y + box->offset.y * scale.y};
        if (contains(center, {box->size.x * scale.x, box->size.y * scale.y}, world) &&
            (!hit || sortingOrderOf(object) >= sortingOrderOf(*hit)))
            hit = &object;
    }
    for (Object* child : object.children())
        colliderAt(*child, world, hit);
}

Object* colliderAt(Vec2 world) {
    Object* hit = nullptr;
    for (Object* root : Engine::current().roots())
        colliderAt(*root, world, hit);
    return hit;
}

// Pointer events go to the element itself or, failing that, its nearest ancestor with scripts.
Object* scriptHolder(Object* element) {
    for (Object* object = element; object; object = object->parent())
        if (object->get<Script>())
            return object;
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
    state.pressHit.valid = false;
    if (detail::advertTakesPress(pixel, screenSize()))
        return;
    // The bars around a letterboxed view show nothing, so nothing can be pressed there.
    if (!viewport().rect.contains(pixel)) {
        state.pressed = {};
        state.pressedButton = {};
        return;
    }
    Vec2 world = screenToWorld(pixel);
    Object* element = uiElementAt(world);
    const Engine& engine = Engine::current();
    state.pressHit = {pixel, engine.frameCount(), engine.treeChanges(), Ref<Object>(element), true};
    if (element) {
        state.pressed = Ref<Object>(element);
        state.hovered = Ref<Object>(element);
        state.pressedButton = Ref<Button>(detail::nearestButton(element));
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

Object* uiElementAtRelease(Vec2 pixel) {
    const InputState::PressHit& hit = state.pressHit;
    const Engine& engine = Engine::current();
    bool unchanged = hit.valid && hit.pixel.x == pixel.x && hit.pixel.y == pixel.y &&
                     hit.frame == engine.frameCount() && hit.treeChanges == engine.treeChanges();
    if (unchanged)
        return hit.element.get();
    return uiElementAt(screenToWorld(pixel));
}

void release(Vec2 pixel) {
    Object* element = uiElementAtRelease(pixel);
    if (Object* pressed = state.pressed.get())
        tellScripts(scriptHolder(pressed), [](Script& s) { s.onPointerUp(); });
    Button* button = state.pressedButton.get();
    state.pressed = {};
    state.pressedButton = {};
    if (button && element && detail::nearestButton(element) == button && button->isInteractable())
        button->click();
}

}  // namespace

Button* detail::nearestButton(Object* element) {
    for (Object* object = element; object; object = object->parent())
        if (auto* button = object->get<Button>())
            return button;
    return nullptr;
}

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
    state.queue.push_back({EventKind::PointerDown, pixel});
}
void pointerMove(Vec2 pixel) {
    state.queue.push_back({EventKind::PointerMove, pixel});
}
void pointerUp(Vec2 pixel) {
    state.queue.push_back({EventKind::PointerUp, pixel});
}
void wheel(float notches) {
    state.wheelQueued += notches;
}
void backKey() {
    state.queue.push_back({EventKind::BackKey, {}});
}
void keyDown(Key key) {
    state.queue.push_back({EventKind::Key, {}, key});
}
bool backKeyDown() {
    return state.backKeyDown;
}
float wheelNotches() {
    return state.wheelNotches;
}
Vec2 pointerPixel() {
    return state.pointer;
}

Object* hitTest(Vec2 pixel) {
    Vec2 world = screenToWorld(pixel);
    if (Object* element = uiElementAt(world))
        return element;
    return colliderAt(world);
}

}  // namespace input

namespace detail {

// This frame's events: those queued up to the second press, which waits for the next frame.
void takeThisFramesEvents() {
    std::vector<InputEvent>& queue = state.queue;
    auto end = queue.begin();
    bool pressed = false;
    for (; end != queue.end(); ++end) {
        if (!isPress(*end))
            continue;
        if (pressed)
            break;
        pressed = true;
    }
    state.thisFrame.assign(queue.begin(), end);
    queue.erase(queue.begin(), end);
}

void handleInput() {
    takeThisFramesEvents();
    state.backKeyDown = false;
    state.wheelNotches = std::exchange(state.wheelQueued, 0.0f);
    for (const InputEvent& event : state.thisFrame) {
        switch (event.kind) {
            case EventKind::PointerDown:
                state.pointer = event.pixel;
                hideFocusRing();
                press(event.pixel);
                break;
            case EventKind::PointerMove:
                state.pointer = event.pixel;
                move(event.pixel);
                break;
            case EventKind::PointerUp:
                state.pointer = event.pixel;
                release(event.pixel);
                break;
            case EventKind::BackKey:
                state.backKeyDown = true;
                break;
            case EventKind::Key:
                focusKey(event.key);
                break;
        }
    }
}

void tapAt(Vec2 pixel) {
    press(pixel);
    release(pixel);
}

void resetInput() {
    state = InputState{};
}

}  // namespace detail
}  // namespace engine
