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
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

WorldPlacement WorldPlacement::of(const Object& child) const {
    const Transform& local = child.local();
    const Vec2 offset = rotated({local.position.x * scale.x, local.position.y * scale.y}, rotation);
    return {{position.x + offset.x, position.y + offset.y, position.z + local.position.z},
            rotation + local.rotation,
            {scale.x * local.scale.x, scale.y * local.scale.y, scale.z * local.scale.z}};
}

bool exists(ObjectId id) {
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
    const Vec3 world = position();
    setParent(parent);
    setPosition(world);
}

// Room for a tile's few components at once instead of growing one by one.
constexpr std::size_t usualComponentCount = 4;

void Object::attach(std::unique_ptr<Component> component) {
    if (components_.empty())
        components_.reserve(usualComponentCount);
    component->object_ = this;
    components_.push_back(std::move(component));
}

Vec3 Object::position() const {
    if (!parent_)
        return local_.position;
    Vec3 origin = parent_->position();
    Vec3 scale = parent_->lossyScale();
    Vec2 offset = rotated({local_.position.x * scale.x, local_.position.y * scale.y}, parent_->rotation());
    return {origin.x + offset.x, origin.y + offset.y, origin.z + local_.position.z};
}

void Object::setPosition(Vec3 world) {
    if (!parent_) {
        local_.position = world;
        return;
    }
    Vec3 origin = parent_->position();
    Vec3 scale = parent_->lossyScale();
    Vec2 offset = rotated({world.x - origin.x, world.y - origin.y}, -parent_->rotation());
    local_.position = {scale.x != 0 ? offset.x / scale.x : 0, scale.y != 0 ? offset.y / scale.y : 0,
                       world.z - origin.z};
}

float Object::rotation() const {
    return local_.rotation + (parent_ ? parent_->rotation() : 0);
}

Vec3 Object::lossyScale() const {
    if (!parent_)
        return local_.scale;
    Vec3 outer = parent_->lossyScale();
    return {outer.x * local_.scale.x, outer.y * local_.scale.y, outer.z * local_.scale.z};
}

void Script::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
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
        if (found || !object.activeInHierarchy())
            return false;
        if (object.name() == name)
            found = &object;
        return !found;
    });
    return found;
}

}  // namespace engine
