// Tweens: one list of plain entries in creation order, advanced in frame step 5 and compacted after.
#include "platform/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/objects.h"

namespace engine::tween {

namespace {

enum class Kind : std::uint8_t {
    Move,
    MoveX,
    MoveY,
    Path,
    Rotate,
    Scale,
    Fade,
    ImageColor,
    SpriteColor,
    Fill
};

// Up to four channels of a tweened value: positions and scales use three, colours four, the rest one.
using Value = std::array<float, 4>;

Value valueOf(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
Value valueOf(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Value valueOf(float f) {
    return {f, 0, 0, 0};
}
Vec3 vec3Of(const Value& v) {
    return {v[0], v[1], v[2]};
}
Color colorOf(const Value& v) {
    return {v[0], v[1], v[2], v[3]};
}

struct Entry {
    std::uint64_t id = 0;
    Kind kind = Kind::Move;
    Ease ease = Ease::OutQuad;
    RotateMode rotateMode = RotateMode::Fast;
    bool started = false;
    bool paused = false;
    bool finished = false;
    // The tween lives as long as this object; component tweens hold the component's object.
    Ref<Object> owner;
    Component* component = nullptr;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;  // game seconds since creation, delay included
    Value from{};
    Value to{};
    // Path tweens: their points in `pathPoints`; the first is where the object stood at the start.
    std::uint32_t pathStart = 0;
    std::uint32_t pathCount = 0;
};

struct Tweens {
    std::vector<Entry> entries;  // creation order, so ids ascend
    std::vector<Vec3> pathPoints;
    std::uint64_t nextId = 1;
    Ease defaultEase = Ease::OutQuad;
};

Tweens& tweens() {
    static Tweens state;
    return state;
}

constexpr std::size_t minimumToCompact = 16;

// Short path steps are a handful of points each; room for this many per tween keeps them allocation-free.
constexpr int reservedPathPointsPerTween = 4;

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            float u = t - 1;
            return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
        }
    }
    return t;
}

Tween start(Ref<Object> owner, Component* component, Kind kind, Value to, float duration) {
    Tweens& state = tweens();
    Entry& entry = state.entries.emplace_back();
    entry.id = state.nextId++;
    entry.kind = kind;
    entry.ease = state.defaultEase;
    entry.owner = owner;
    entry.component = component;
    entry.duration = duration;
    entry.to = to;
    return Tween(entry.id);
}

Entry* find(std::uint64_t id) {
    auto& entries = tweens().entries;
    // Options are set on a tween right after it starts: the newest entry.
    if (!entries.empty() && entries.back().id == id)
        return &entries.back();
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    return it != entries.end() && it->id == id ? &*it : nullptr;
}

template <class T>
T& componentOf(const Entry& entry) {
    return *static_cast<T*>(entry.component);
}

// Sets the world rotation by way of the local one, so a rotated parent is taken into account.
void setWorldRotation(Object& object, float degrees) {
    object.setLocalRotation(degrees - (object.parent() ? object.parent()->rotation() : 0));
}

// Moves one world axis, the others staying where the object stands now (another tween may move them).
void setWorldAxis(Object& object, float Vec3::*axis, float value) {
    Vec3 position = object.position();
    position.*axis = value;
    object.setPosition(position);
}

// The point at `fraction` of the path's length, so that speed along it is constant.
Vec3 pointAlongPath(const Entry& entry, float fraction) {
    const Vec3* points = tweens().pathPoints.data() + entry.pathStart;
    std::uint32_t segments = entry.pathCount - 1;
    auto lengthOf = [&](std::uint32_t i) {
        Vec3 d = points[i + 1] - points[i];
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    };
    float total = 0;
    for (std::uint32_t i = 0; i < segments; ++i)
        total += lengthOf(i);
    if (total <= 0)
        return points[segments];
    float remaining = fraction * total;
    for (std::uint32_t i = 0; i < segments; ++i) {
        float length = lengthOf(i);
        bool last = i + 1 == segments;
        if (length <= 0 || (remaining > length && !last)) {
            remaining -= length;
            continue;
        }
        return points[i] + (points[i + 1] - points[i]) * (remaining / length);
    }
    return points[segments];
}

void takeStartValue(Entry& entry) {
    Object& object = *entry.owner;
    switch (entry.kind) {
        case Kind::Move:
            entry.from = valueOf(object.position());
            break;
        case Kind::MoveX:
            entry.from = valueOf(object.position().x);
            break;
        case Kind::MoveY:
            entry.from = valueOf(object.position().y);
            break;
        case Kind::Path:
            tweens().pathPoints[entry.pathStart] = object.position();
            break;
        case Kind::Rotate: {
            float current = object.rotation();
            // The short way starts from the turn of the current angle nearest the goal.
            float goal = entry.to[0];
            float begin = entry.rotateMode == RotateMode::Fast ? goal - std::remainder(goal - current, 360.0f)
                                                               : current;
            entry.from = valueOf(begin);
            break;
        }
        case Kind::Scale:
            entry.from = valueOf(object.local().scale);
            break;
        case Kind::Fade:
            entry.from = valueOf(componentOf<CanvasGroup>(entry).alpha);
            break;
        case Kind::ImageColor:
            entry.from = valueOf(componentOf<Image>(entry).color);
            break;
        case Kind::SpriteColor:
            entry.from = valueOf(componentOf<SpriteRenderer>(entry).color);
            break;
        case Kind::Fill:
            entry.from = valueOf(componentOf<Image>(entry).fillAmount);
            break;
    }
}

void apply(Entry& entry, float progress) {
    Value v;
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = entry.from[i] + (entry.to[i] - entry.from[i]) * progress;
    Object& object = *entry.owner;
    switch (entry.kind) {
        case Kind::Move:
            object.setPosition(vec3Of(v));
            break;
        case Kind::MoveX:
            setWorldAxis(object, &Vec3::x, v[0]);
            break;
        case Kind::MoveY:
            setWorldAxis(object, &Vec3::y, v[0]);
            break;
        case Kind::Path:
            object.setPosition(pointAlongPath(entry, progress));
            break;
        case Kind::Rotate:
            setWorldRotation(object, v[0]);
            break;
        case Kind::Scale:
            object.setLocalScale(vec3Of(v));
            break;
        case Kind::Fade:
            componentOf<CanvasGroup>(entry).alpha = v[0];
            break;
        case Kind::ImageColor:
            componentOf<Image>(entry).color = colorOf(v);
            break;
        case Kind::SpriteColor:
            componentOf<SpriteRenderer>(entry).color = colorOf(v);
            break;
        case Kind::Fill:
            componentOf<Image>(entry).fillAmount = v[0];
            break;
    }
}

void step(Entry& entry, float deltaSeconds) {
    entry.elapsed += deltaSeconds;
    if (entry.elapsed < entry.delay)
        return;
    if (!entry.started) {
        takeStartValue(entry);
        entry.started = true;
    }
    float t = entry.duration > 0 ? std::min(1.0f, (entry.elapsed - entry.delay) / entry.duration) : 1.0f;
    // The end is applied exactly, whatever the ease computes at 1.
    apply(entry, t < 1 ? eased(entry.ease, t) : 1.0f);
    entry.finished = t >= 1;
}

// Drops finished entries and closes the gaps they leave in the path store, keeping order.
void compact() {
    Tweens& state = tweens();
    std::size_t kept = 0;
    std::uint32_t pointsKept = 0;
    for (Entry& entry : state.entries) {
        if (entry.finished)
            continue;
        if (entry.pathCount > 0) {
            if (entry.pathStart != pointsKept) {
                auto first = state.pathPoints.begin() + entry.pathStart;
                std::copy(first, first + entry.pathCount, state.pathPoints.begin() + pointsKept);
                entry.pathStart = pointsKept;
            }
            pointsKept += entry.pathCount;
        }
        if (&state.entries[kept] != &entry)
            state.entries[kept] = entry;
        ++kept;
    }
    state.entries.erase(state.entries.begin() + static_cast<std::ptrdiff_t>(kept), state.entries.end());
    state.pathPoints.erase(state.pathPoints.begin() + pointsKept, state.pathPoints.end());
}

}  // namespace

Tween& Tween::delay(float seconds) {
    if (Entry* entry = find(id_))
        entry->delay = seconds;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    if (Entry* entry = find(id_))
        entry->ease = ease;
    return *this;
}

void Tween::stop() {
    if (Entry* entry = find(id_))
        entry->finished = true;
}

bool Tween::running() const {
    const Entry* entry = find(id_);
    return entry && !entry->finished;
}

Tween move(Object& target, Vec3 worldPosition, float duration) {
    return start(target, nullptr, Kind::Move, valueOf(worldPosition), duration);
}

Tween moveX(Object& target, float worldX, float duration) {
    return start(target, nullptr, Kind::MoveX, valueOf(worldX), duration);
}

Tween moveY(Object& target, float worldY, float duration) {
    return start(target, nullptr, Kind::MoveY, valueOf(worldY), duration);
}

Tween movePath(Object& target, std::vector<Vec3> worldPoints, float duration) {
    Tweens& state = tweens();
    auto pathStart = static_cast<std::uint32_t>(state.pathPoints.size());
    state.pathPoints.push_back(target.position());
    state.pathPoints.insert(state.pathPoints.end(), worldPoints.begin(), worldPoints.end());
    Tween tween = start(target, nullptr, Kind::Path, Value{}, duration);
    Entry& entry = state.entries.back();
    entry.pathStart = pathStart;
    entry.pathCount = static_cast<std::uint32_t>(worldPoints.size() + 1);
    return tween;
}

Tween rotate(Object& target, float degrees, float duration, RotateMode mode) {
    Tween tween = start(target, nullptr, Kind::Rotate, valueOf(degrees), duration);
    tweens().entries.back().rotateMode = mode;
    return tween;
}

Tween scale(Object& target, Vec3 localScale, float duration) {
    return start(target, nullptr, Kind::Scale, valueOf(localScale), duration);
}

Tween fade(CanvasGroup& target, float alpha, float duration) {
    return start(target.object(), &target, Kind::Fade, valueOf(alpha), duration);
}

Tween color(Image& target, Color color, float duration) {
    return start(target.object(), &target, Kind::ImageColor, valueOf(color), duration);
}

Tween color(SpriteRenderer& target, Color color, float duration) {
    return start(target.object(), &target, Kind::SpriteColor, valueOf(color), duration);
}

Tween fill(Image& target, float amount, float duration) {
    return start(target.object(), &target, Kind::Fill, valueOf(amount), duration);
}

void pause(Object& target) {
    for (Entry& entry : tweens().entries)
        if (entry.owner.id() == target.id())
            entry.paused = true;
}

void pauseAll() {
    for (Entry& entry : tweens().entries)
        entry.paused = true;
}

void setDefaultEase(Ease ease) {
    tweens().defaultEase = ease;
}

void setCapacity(int tweenCount, int /*sequences: this engine has no sequences*/) {
    Tweens& state = tweens();
    auto count = static_cast<std::size_t>(std::max(0, tweenCount));
    state.entries.reserve(count);
    state.pathPoints.reserve(count * reservedPathPointsPerTween);
}

int activeCount() {
    const auto& entries = tweens().entries;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const Entry& entry) { return !entry.finished; }));
}

void advance(float deltaSeconds) {
    const Engine& engine = Engine::current();
    std::size_t finished = 0;
    for (Entry& entry : tweens().entries) {
        // A gone target ends its tweens, paused or not, so they never pile up.
        if (!entry.finished && !engine.exists(entry.owner.id()))
            entry.finished = true;
        else if (!entry.paused && !entry.finished)
            step(entry, deltaSeconds);
        finished += entry.finished ? 1 : 0;
    }
    // Closing every gap at once shifts all later entries; waiting for a quarter to have finished
    // does it seldom, and finished entries cost only a skip meanwhile.
    if (finished >= std::max<std::size_t>(minimumToCompact, tweens().entries.size() / 4))
        compact();
}

void clear() {
    Tweens& state = tweens();
    state.entries.clear();
    state.pathPoints.clear();
    state.defaultEase = Ease::OutQuad;
}

}  // namespace engine::tween
