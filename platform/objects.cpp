// Scene objects: transforms, components and the free functions that create, find and destroy them.
#include "platform/objects.h"

#include <cmath>
#include <numbers>

#include "platform/engine.h"

namespace engine {

namespace {
// Unturned parents, the usual case, need no sine and cosine (the result is the same to the bit).
Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0)
        return v;
    // Positive angles turn from x towards y: (1, 0) by 90 degrees gives (0, 1).
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

WorldPlacement WorldPlacement::of(const Object& child) const {
    const Transform& local = child.local();
    // Scale comes before rotation. Under a parent at (10, 0) with scale 2 and rotation 90, a child
    // at local (3, 0) becomes (6, 0), then (0, 6), and lands at (10, 6). Depth is only added,
    // never scaled.
    const Vec2 offset = rotated({local.position.x * scale.x, local.position.y * scale.y}, rotation);
    return {{position.x + offset.x, position.y + offset.y, position.z + local.position.z},
            rotation + local.rotation,
            {scale.x * local.scale.x, scale.y * local.scale.y, scale.z * local.scale.z}};
}

bool exists(ObjectId id) {
    // The first test lets ids and weak references be checked when there is no engine; they then
    // count as gone.
    return Engine::hasCurrent() && Engine::current().exists(id);
}

Object::~Object() = default;

void Object::setActive(bool active) {
    Engine::current().setActive(*this, active);
}

void Object::setParent(Object* parent) {
    Engine::current().setParent(*this, parent);
}

void Object::setParentKeepingPosition(Object* parent) {
    // Read before the parent changes, since afterwards it would be worked out from the new one.
    // Rotation and scale stay local, so their world values may change.
    const Vec3 world = position();
    setParent(parent);
    setPosition(world);
}

// Room for a tile's few components at once instead of growing one by one.
constexpr std::size_t usualComponentCount = 4;

void Object::attach(std::unique_ptr<Component> component) {
    if (components_.empty())
        components_.reserve(usualComponentCount);
    // Set before the engine hears of the component, because object() dereferences this pointer
    // unchecked.
    component->object_ = this;
    components_.push_back(std::move(component));
}

void Object::setLocalPosition(Vec3 position) {
    local_.position = position;
    moved();
}

void Object::setLocalRotation(float degrees) {
    local_.rotation = degrees;
    moved();
}

void Object::setLocalScale(Vec3 scale) {
    local_.scale = scale;
    moved();
}

// A stale object's subtree is already stale, so the marking stops there.
void Object::moved() {
    if (worldStale_)
        return;
    worldStale_ = true;
    for (Object* child : children_)
        child->moved();
}

const WorldPlacement& Object::world() const {
    if (worldStale_) {
        // Asking the parent first refreshes every stale ancestor up the chain. A fresh object
        // therefore never sits under a stale one, which is what lets moved() stop early.
        world_ = parent_ ? parent_->world().of(*this)
                         : WorldPlacement{local_.position, local_.rotation, local_.scale};
        worldStale_ = false;
    }
    return world_;
}

void Object::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    const WorldPlacement& outer = parent_->world();
    // Undoes WorldPlacement::of in reverse order: subtract the position, turn back, divide by the
    // scale. With the parent at (10, 0), scale 2 and rotation 90, world (10, 6) gives (0, 6), then
    // (6, 0), then local (3, 0). An axis with zero scale cannot be inverted and gets 0 instead of
    // a division by zero.
    Vec2 offset = rotated({world.x - outer.position.x, world.y - outer.position.y}, -outer.rotation);
    setLocalPosition({outer.scale.x != 0 ? offset.x / outer.scale.x : 0,
                      outer.scale.y != 0 ? offset.y / outer.scale.y : 0, world.z - outer.position.z});
}

void Script::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the engine is told, so isActiveAndEnabled() already gives the new answer
    // during that call.
    enabled_ = enabled;
    Engine::current().scriptEnabledChanged(*this);
}

namespace detail {
void componentAdded(Object& object, Component& component) {
    Engine::current().componentAdded(object, component);
}
}  // namespace detail

Object& createObject(std::string name, Object* parent) {
    return Engine::current().create(std::move(name), parent);
}

Object& instantiate(const Template& tpl, Object* parent) {
    Object* root = nullptr;
    Engine::current().build([&] { root = &(*tpl.builder)(parent); });
    return *root;
}

Object& instantiate(const Template& tpl, Vec3 position) {
    Object* root = nullptr;
    Engine::current().build([&] {
        root = &(*tpl.builder)(nullptr);
        // Placed inside the build, so awake() already sees the final position.
        root->setPosition(position);
    });
    return *root;
}

void destroy(Object& object, float delay) {
    Engine::current().destroy(object, delay);
}

void keepAcrossLoads(Object& object) {
    Engine::current().keepAcrossLoads(object);
}

std::vector<Object*> findAllWithTag(const std::string& tag) {
    std::vector<Object*> found;
    Engine::current().walk([&](Object& object) {
        // Everything under a hidden object is hidden too, so its subtree cannot hold a match.
        if (!object.activeInHierarchy())
            return false;
        if (object.tag() == tag)
            found.push_back(&object);
        return true;
    });
    return found;
}

Object* findByName(const std::string& name) {
    Object* found = nullptr;
    Engine::current().walk([&](Object& object) {
        // The test of found keeps the first match even if the walk goes on to other branches.
        if (found || !object.activeInHierarchy())
            return false;
        if (object.name() == name)
            found = &object;
        return !found;
    });
    return found;
}

}  // namespace engine
