// The focus: which targets can be pressed now, the move to the nearest one in a direction, the press
// at a target's centre, and where the focus goes when its target can no longer be pressed.
#include "platform/focus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/ads.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/internal.h"
#include "platform/timing.h"

namespace engine {

namespace {

enum class AdvertButton : std::uint8_t { None, Close, Play };

struct Target {
    Ref<Object> object;  // none for an advert's button
    AdvertButton advert = AdvertButton::None;
    Vec2 pixel;  // its centre, where a press reaches it
    Vec2 size;   // on screen, for the ring

    bool is(const Target& other) const { return object == other.object && advert == other.advert; }
    bool first() const {
        return advert == AdvertButton::Close || (object && object->get<FocusFirst>() != nullptr);
    }
    std::string name() const {
        switch (advert) {
            case AdvertButton::Close:
                return "AdvertClose";
            case AdvertButton::Play:
                return "AdvertPlay";
            case AdvertButton::None:
                break;
        }
        return object ? object->name() : std::string();
    }
};

// How the focus came to its target.
enum class Placed : std::uint8_t {
    ByPlayer,  // a key moved it there, or it went on from the player's target, or came back to it
    Settling,  // placed anew while the targets still come and move: chosen again each frame
    Waiting,   // placed anew, the targets at rest: a FocusFirst target that comes into reach takes it
};

constexpr std::size_t keyCount = static_cast<std::size_t>(input::Key::Redo) + 1;
// A direction's cone: a target counts when it lies at most this far across the way for each pixel
// along it (45°). The nearest one in it is taken, a pixel across counting as this many along: a
// target straight that way wins over one as far off to the side, but a tile diagonally next to
// this one still wins over the one two rows on (on a board where tiles stand like a chessboard's
// squares of one colour, every one of them can be reached).
constexpr float coneSlope = 1;
constexpr float acrossWeight = 1.5f;
// Placed anew, the focus chooses again until the same targets stood in reach this long (real seconds).
constexpr float settledSeconds = 0.5f;

struct FocusState {
    bool ringShown = false;
    float ringSeconds = 0;
    std::optional<Target> current;
    Placed placed = Placed::ByPlayer;
    float unchangedSeconds = 0;           // while settling: how long the same targets stood in reach
    std::vector<Target> seen;             // the targets of the last look
    std::vector<Target> found;            // the targets of this look
    std::vector<Ref<Object>> remembered;  // lost to a panel, latest last
    std::array<std::string, keyCount> shortcuts;
    std::function<void(const Object*, const std::string&)> listener;
    std::function<bool()> still;
};

FocusState state;

float pixelsPerUnit() {
    return std::abs(worldToScreen({0, 1, 0}).y - worldToScreen({}).y);
}

Vec2 onScreen(const Object& object, Vec2 size) {
    const Vec3 scale = object.lossyScale();
    const float pixels = pixelsPerUnit();
    return {std::abs(size.x * scale.x) * pixels, std::abs(size.y * scale.y) * pixels};
}

bool isWithin(const Object* element, const Object& object) {
    for (; element; element = element->parent())
        if (element == &object)
            return true;
    return false;
}

// The object as a target when a press at its centre would press it now.
std::optional<Target> asTarget(Object& object) {
    if (!object.activeInHierarchy() || object.isDestroying() || ads::shownHouseAdvert())
        return std::nullopt;
    Target target{Ref<Object>(object), AdvertButton::None, {}, {}};
    auto* button = object.get<Button>();
    auto* image = object.get<Image>();
    auto* collider = object.get<BoxCollider>();
    if (image && ((button && button->isInteractable()) || (!button && object.get<Focusable>()))) {
        const Vec3 at = object.position();
        target.pixel = worldToScreen(at);
        target.size = onScreen(object, image->size);
    } else if (!image && collider && collider->enabled && object.get<Script>()) {
        const Vec3 scale = object.lossyScale();
        const Vec3 at =
                object.position() + Vec3{collider->offset.x * scale.x, collider->offset.y * scale.y, 0};
        target.pixel = worldToScreen(at);
        auto* sprite = object.get<SpriteRenderer>();
        target.size = onScreen(object, sprite ? sprite->size : collider->size);
    } else {
        return std::nullopt;
    }
    if (!viewport().rect.contains(target.pixel))
        return std::nullopt;
    Object* hit = input::hitTest(target.pixel);
    const bool reached = button  ? hit && detail::nearestButton(hit) == button
                         : image ? isWithin(hit, object)
                                 : hit == &object;
    if (!reached)
        return std::nullopt;
    return target;
}

Target advertTarget(AdvertButton button) {
    const ads::HouseAdvertLayout layout = ads::houseAdvertLayout(screenSize());
    if (button == AdvertButton::Play)
        return {{}, button, layout.playCenter, layout.playSize};
    const float width = 2 * layout.closeRadius;
    return {{}, button, layout.closeCenter, {width, width}};
}

// Every target, in hierarchy order (the advert's close button before its play button).
void findTargets(std::vector<Target>& targets) {
    targets.clear();
    if (std::optional<ads::HouseAdvertView> shown = ads::shownHouseAdvert()) {
        if (shown->canClose)
            targets.push_back(advertTarget(AdvertButton::Close));
        targets.push_back(advertTarget(AdvertButton::Play));
        return;
    }
    Engine::current().walk([&targets](Object& object) {
        if (!object.activeInHierarchy())
            return false;
        if (auto* group = object.get<CanvasGroup>(); group && !group->blocksRaycasts)
            return false;  // nothing under it can be hit
        if (std::optional<Target> target = asTarget(object))
            targets.push_back(*target);
        return true;
    });
}

// The target again, where it is now; nothing when it can no longer be pressed.
std::optional<Target> refreshed(const Target& target) {
    if (target.advert == AdvertButton::None)
        return target.object ? asTarget(*target.object) : std::nullopt;
    std::vector<Target>& advert = state.found;
    findTargets(advert);
    for (const Target& button : advert)
        if (button.is(target))
            return button;
    return std::nullopt;
}

bool contains(const std::vector<Target>& targets, const Target& target) {
    for (const Target& other : targets)
        if (other.is(target))
            return true;
    return false;
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

const Target* nearestTo(const std::vector<Target>& targets, Vec2 pixel) {
    const Target* nearest = nullptr;
    for (const Target& target : targets)
        if (!nearest || distance(target.pixel, pixel) < distance(nearest->pixel, pixel))
            nearest = &target;
    return nearest;
}

const Target* firstOf(const std::vector<Target>& targets) {
    for (const Target& target : targets)
        if (target.first())
            return &target;
    return nullptr;
}

Vec2 middleOfView() {
    const PixelRect view = viewport().rect;
    return {view.origin.x + view.size.x / 2, view.origin.y + view.size.y / 2};
}

// Along and across the direction, in screen pixels (y grows downwards).
Vec2 alongAndAcross(input::Key direction, Vec2 from, Vec2 to) {
    const Vec2 d{to.x - from.x, to.y - from.y};
    switch (direction) {
        case input::Key::Left:
            return {-d.x, std::abs(d.y)};
        case input::Key::Right:
            return {d.x, std::abs(d.y)};
        case input::Key::Up:
            return {-d.y, std::abs(d.x)};
        default:
            return {d.y, std::abs(d.x)};
    }
}

// The nearest target within the direction's cone, `slope` pixels across at most for each pixel along.
const Target* nearestWithin(const std::vector<Target>& targets, const Target& from, input::Key direction,
                            float slope) {
    const Target* best = nullptr;
    float bestScore = 0;
    for (const Target& target : targets) {
        const Vec2 way = alongAndAcross(direction, from.pixel, target.pixel);
        if (target.is(from) || way.x <= 0 || way.y > way.x * slope)
            continue;
        const float score = std::hypot(way.x, acrossWeight * way.y);
        if (!best || score < bestScore) {
            best = &target;
            bestScore = score;
        }
    }
    return best;
}

// Within 45° first; a target that lies only further aside (alone in its corner of the board, every
// other one diagonal from it) is still reached from its side.
const Target* nextInDirection(const std::vector<Target>& targets, const Target& from, input::Key direction) {
    const Target* next = nearestWithin(targets, from, direction, coneSlope);
    return next ? next : nearestWithin(targets, from, direction, std::numeric_limits<float>::infinity());
}

void take(const Target& target, Placed placed) {
    const bool moved = !state.current || !state.current->is(target);
    state.current = target;
    if (placed == Placed::Settling && state.placed != Placed::Settling)
        state.unchangedSeconds = 0;
    state.placed = target.first() ? Placed::ByPlayer : placed;
    if (moved && state.listener)
        state.listener(target.object.get(), target.name());
}

void remember(const Target& lost) {
    if (lost.object && !lost.object->isDestroying())
        state.remembered.push_back(lost.object);
}

void forgetRemovedTargets() {
    std::erase_if(state.remembered,
                  [](const Ref<Object>& object) { return !object || object->isDestroying(); });
}

// A remembered target that can be pressed again, the latest first; it and the later ones are forgotten.
bool takeRemembered(const std::vector<Target>& targets) {
    for (std::size_t i = state.remembered.size(); i-- > 0;) {
        for (const Target& target : targets) {
            if (target.object == state.remembered[i]) {
                state.remembered.resize(i);
                take(target, Placed::ByPlayer);
                return true;
            }
        }
    }
    return false;
}

// Whether targets of the last look other than `lost` can still be pressed: then the focus stays
// among them.
bool othersRemain(const Target& lost) {
    for (const Target& target : state.seen)
        if (!target.is(lost) && contains(state.found, target))
            return true;
    return false;
}

// The focus lost its target (or had none): where it goes now, as platform/focus.h tells.
void placeAnew(const std::optional<Target>& lost) {
    findTargets(state.found);
    forgetRemovedTargets();
    if (state.found.empty()) {
        if (lost)
            remember(*lost);
        state.current.reset();
        return;
    }
    if (!takeRemembered(state.found)) {
        if (lost && othersRemain(*lost)) {
            take(*nearestTo(state.found, lost->pixel), Placed::ByPlayer);
        } else {
            if (lost)
                remember(*lost);
            const Target* first = firstOf(state.found);
            take(first ? *first : *nearestTo(state.found, middleOfView()), Placed::Settling);
        }
    }
    state.seen.swap(state.found);
}

bool sameTargets(const std::vector<Target>& a, const std::vector<Target>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Target& x, const Target& y) { return x.is(y); });
}

// While targets come and go (layers sliding in, a card arriving) the focus goes on choosing the
// FocusFirst target, else the one nearest the middle of the view; once the same targets stood in
// reach for a while, it waits.
void chooseAgain() {
    findTargets(state.found);
    if (state.found.empty())
        return;
    state.unchangedSeconds =
            sameTargets(state.found, state.seen) ? state.unchangedSeconds + unscaledDeltaTime() : 0;
    const Target* first = firstOf(state.found);
    take(first ? *first : *nearestTo(state.found, middleOfView()),
         state.unchangedSeconds >= settledSeconds ? Placed::Waiting : Placed::Settling);
    state.seen.swap(state.found);
}

// A FocusFirst target that came into reach (the advert's close button, shown after a moment). Only
// the marked objects are tried, so the look costs little more than a walk of the tree.
void takeFirstInReach() {
    std::optional<Target> first;
    if (std::optional<ads::HouseAdvertView> shown = ads::shownHouseAdvert()) {
        if (shown->canClose)
            first = advertTarget(AdvertButton::Close);
    } else {
        Engine::current().walk([&first](Object& object) {
            if (first || !object.activeInHierarchy())
                return false;
            if (object.get<FocusFirst>())
                first = asTarget(object);
            return true;
        });
    }
    if (first)
        take(*first, Placed::ByPlayer);
}

void showRing() {
    state.ringShown = true;
    state.ringSeconds = 0;
    std::optional<Target> there = state.current ? refreshed(*state.current) : std::nullopt;
    if (!there) {
        placeAnew(std::nullopt);
        return;
    }
    state.current = there;
    if (state.listener)
        state.listener(there->object.get(), there->name());
}

void move(input::Key direction) {
    findTargets(state.found);
    state.seen.swap(state.found);
    if (const Target* next = nextInDirection(state.seen, *state.current, direction))
        take(*next, Placed::ByPlayer);
    else
        state.placed = Placed::ByPlayer;  // the player chose to stay
}

void pressShortcut(input::Key key) {
    const std::string& name = state.shortcuts[static_cast<std::size_t>(key)];
    Object* object = name.empty() ? nullptr : findByName(name);
    if (std::optional<Target> target = object ? asTarget(*object) : std::nullopt)
        detail::tapAt(target->pixel);
}

}  // namespace

namespace focus {

std::optional<Ring> ring() {
    if (!state.ringShown || !state.current)
        return std::nullopt;
    const bool breathing = !state.still || !state.still();
    const float breath =
            breathing ? (1 - std::cos(2 * std::numbers::pi_v<float> * state.ringSeconds / breathSeconds)) / 2 : 0;
    return Ring{state.current->pixel, state.current->size, breath};
}

std::optional<std::string> focusedName() {
    if (!state.ringShown || !state.current)
        return std::nullopt;
    return state.current->name();
}

std::vector<TargetView> targets() {
    std::vector<Target> found;
    findTargets(found);
    std::vector<TargetView> views;
    for (const Target& target : found)
        views.push_back({target.name(), target.object.get(), target.pixel, target.size});
    return views;
}

void bindShortcut(input::Key key, std::string targetName) {
    state.shortcuts[static_cast<std::size_t>(key)] = std::move(targetName);
}

void setListener(std::function<void(const Object*, const std::string&)> listener) {
    state.listener = std::move(listener);
}

void setStillWhen(std::function<bool()> still) {
    state.still = std::move(still);
}

}  // namespace focus

namespace detail {

void focusKey(input::Key key) {
    switch (key) {
        case input::Key::Left:
        case input::Key::Right:
        case input::Key::Up:
        case input::Key::Down:
            if (!state.ringShown || !state.current)
                showRing();
            else
                move(key);
            return;
        case input::Key::Press:
            if (!state.ringShown || !state.current) {
                showRing();
                return;
            }
            if (std::optional<Target> target = refreshed(*state.current))
                tapAt(target->pixel);
            return;
        default:
            pressShortcut(key);
            return;
    }
}

void hideFocusRing() {
    state.ringShown = false;
}

void followFocus() {
    if (!state.ringShown)
        return;
    state.ringSeconds += unscaledDeltaTime();
    std::optional<Target> lost = state.current;
    if (state.current) {
        if (std::optional<Target> there = refreshed(*state.current)) {
            state.current = there;
            if (state.placed == Placed::Settling)
                chooseAgain();
            else if (state.placed == Placed::Waiting)
                takeFirstInReach();
            return;
        }
    }
    placeAnew(lost);
}

void resetFocus() {
    state = FocusState{};
}

}  // namespace detail
}  // namespace engine
