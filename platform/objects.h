// Scene objects, their components and scripts, weak references, templates and tags.
//
// Lifecycle contract of a Script, in the order the engine keeps:
//   awake()       once, when its object is first active in the hierarchy; inside a scene build or a
//                 template instantiation it runs after the whole tree exists, so design-time fields
//                 set by the builder are in place. Objects built hidden wake when first shown.
//   onEnable()    right after awake, and every time the object becomes active again (or the script
//                 is re-enabled).
//   start()       once, before the script's first update (frame step 2).
//   update()      every frame while the object is active and the script enabled (frame step 3).
//   onTap()       a tap on the object's BoxCollider (world) landed on it.
//   onPointerDown/Enter/Up()  UI pointer events; the release goes to the object the press began on.
//   onTriggerEnter(other)     a new contact between this object's collider and another's.
//   onDisable()   the object is hidden or the script disabled; also before destruction.
//   onDestroy()   the object is being removed (end of frame, or a scene change).
// Hiding an object or destroying it ends the routines its scripts started; disabling a script only
// stops its update. Tweens end with their object but run on while it is hidden (see tween.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/pool.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace engine {

class Object;
class Script;
class Component;

// The children of an object (and the engine's roots) and its components, stored in pool blocks.
using ObjectList = std::vector<Object*, detail::PoolAllocator<Object*>>;
using ComponentList =
        std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>>;

// Identity of a scene object; stays unique for the whole process, so a stale id never matches.
struct ObjectId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

// True while the object with this id exists (it is removed at the end of the frame it was destroyed in).
bool exists(ObjectId id);

namespace detail {
// One address per component type: the tag a component is found by, without a dynamic_cast.
template <class T>
const void* typeTag() {
    static const char tag = 0;
    return &tag;
}
}  // namespace detail

// Base of everything attached to a scene object.
class Component : public detail::Pooled {
public:
    virtual ~Component() = default;
    Object& object() const { return *object_; }
    // The engine asks every component this many times a frame; cheaper than a dynamic_cast.
    virtual Script* asScript() { return nullptr; }
    // This component as a T, or nullptr, by its type tag; T is one of the engine's final components.
    template <class T>
    T* as() {
        static_assert(std::is_final_v<T>, "as<T>() tells final component types apart; use Object::get<T>()");
        return typeTag_ == detail::typeTag<T>() ? static_cast<T*>(this) : nullptr;
    }

private:
    friend class Object;
    Object* object_ = nullptr;
    const void* typeTag_ = nullptr;  // of the type it was added as
};

// Weak handle to an object or one of its components: `if (ref)` tells whether it still exists.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), id_(target ? idOf(*target) : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}

    explicit operator bool() const { return target_ && exists(id_); }
    T* get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    ObjectId id() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.target_ == b.target_ && a.id_ == b.id_; }

private:
    static ObjectId idOf(T& target);
    T* target_ = nullptr;
    ObjectId id_;
};

// Position, rotation about z (degrees) and scale, relative to the parent.
struct Transform {
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
};

// An object's world position, rotation and scale, worked out from its parent's placement and its own
// local transform.
struct WorldPlacement {
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    // The placement of `child`, whose parent has this placement (the root's parent: the default).
    WorldPlacement of(const Object& child) const;
};

class Object : public detail::Pooled {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // Shown or hidden by itself; activeInHierarchy() also needs every parent shown.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Destroy was called; the object still exists until the end of the frame.
    bool isDestroying() const { return destroying_; }

    Object* parent() const { return parent_; }
    const ObjectList& children() const { return children_; }
    // Moves the object under another parent (nullptr: a root), keeping its local transform.
    void setParent(Object* parent);
    // The same, keeping its world position instead: it stays where it is on screen.
    void setParentKeepingPosition(Object* parent);
    // Leaves the object out of the "shown" list of the scenario dump (board tiles, for example).
    void setListedInDump(bool listed) { listedInDump_ = listed; }
    bool listedInDump() const { return listedInDump_; }

    // The local transform changes only through these setters, so the cached world placement of the
    // object and of everything under it can be marked stale at that moment.
    const Transform& local() const { return local_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 scale);
    // The world placement, cached: worked out again only after this object or a parent moved.
    const WorldPlacement& world() const;
    Vec3 position() const { return world().position; }
    void setPosition(Vec3 world);
    float rotation() const { return world().rotation; }  // about z, degrees
    Vec3 lossyScale() const { return world().scale; }

    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    template <class T>
    T* getInChildren() const;  // this object first, then its subtree in hierarchy order
    const ComponentList& components() const { return components_; }

private:
    friend class Engine;
    Object() = default;
    void attach(std::unique_ptr<Component> component);
    // Marks the cached world placement of this object and its subtree stale.
    void moved();

    ObjectId id_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool keptAcrossLoads_ = false;
    bool awakened_ = false;
    bool listedInDump_ = true;
    Object* parent_ = nullptr;
    ObjectList children_;
    Transform local_;
    // Stale whenever the object or a parent moved; a stale object's whole subtree is stale too.
    mutable WorldPlacement world_;
    mutable bool worldStale_ = true;
    ComponentList components_;
};

// Game behaviour attached to an object; override only what is needed (see the contract above).
class Script : public Component {
public:
    Script* asScript() final { return this; }
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Scripts that keep this default are marked by its first call and not asked again (most board
    // tiles have nothing to do each frame); an override need not call it.
    virtual void update() { hasNoUpdate_ = true; }
    virtual void onTap() {}
    virtual void onPointerDown() {}
    virtual void onPointerEnter() {}
    virtual void onPointerUp() {}
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an active object: update and input reach it.
    bool isActiveAndEnabled() const { return enabled_ && object().activeInHierarchy(); }

    // Starts a routine owned by this script (see timing.h); it runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine) { return engine::startRoutine(*this, std::move(routine)); }
    void stopRoutine(RoutineHandle handle) { engine::stopRoutine(handle); }

private:
    friend class Engine;
    bool enabled_ = true;
    bool awakened_ = false;
    bool hasNoUpdate_ = false;
    // The engine's place for it: waiting to start, then updated each frame, then (with the default
    // update) in neither list. `order` is the creation order, which both lists keep.
    std::uint64_t order_ = 0;
    std::size_t listIndex_ = 0;
    enum class Listed : std::uint8_t { Starting, Updating, Neither } listed_ = Listed::Starting;
};

// A template builds a tree of objects under the given parent (or as a root) and returns its root.
using TemplateBuilder = std::function<Object&(Object* parent)>;

struct Template {
    std::string path;
    const TemplateBuilder* builder = nullptr;
    explicit operator bool() const { return builder != nullptr; }
};

// Creates an empty, active object. Inside a build, awake waits until the build is done.
Object& createObject(std::string name = {}, Object* parent = nullptr);
// Builds the template under parent and runs awake for the new tree.
Object& instantiate(const Template& tpl, Object* parent);
// Builds the template as a root object placed at a world position.
Object& instantiate(const Template& tpl, Vec3 position);
// Removes the object and its subtree at the end of the frame, or after `delay` seconds of game time.
void destroy(Object& object, float delay = 0);
// The object (a root) survives scene loads.
void keepAcrossLoads(Object& object);
// Every active object with the tag, in hierarchy order.
std::vector<Object*> findAllWithTag(const std::string& tag);
// The first active object with the name, in hierarchy order, or nullptr.
Object* findByName(const std::string& name);

// The single-instance rule of the long-lived players: the first instance becomes `instance` and is
// kept across loads; a later copy destroys its own object. Returns whether `self` is the instance.
template <class T>
bool claimSingleInstance(Ref<T>& instance, T& self) {
    if (!instance)
        instance = Ref<T>(self);
    bool isInstance = instance.get() == &self;
    if (!isInstance)
        destroy(self.object());
    keepAcrossLoads(self.object());
    return isInstance;
}

// ---- implementation details of the templates above ----

template <class T>
ObjectId Ref<T>::idOf(T& target) {
    if constexpr (std::is_base_of_v<Object, T>)
        return target.id();
    else
        return target.object().id();
}

namespace detail {
void componentAdded(Object& object, Component& component);
}

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "add<T>() takes a component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    component.typeTag_ = detail::typeTag<T>();
    attach(std::move(owned));
    detail::componentAdded(*this, component);
    return component;
}

// Final types (the engine's own components) by their tag, scripts by asScript(), the rest by cast.
template <class T>
T* Object::get() const {
    for (const auto& component : components_) {
        if constexpr (std::is_final_v<T>) {
            if (auto* found = component->template as<T>())
                return found;
        } else if constexpr (std::is_same_v<T, Script>) {
            if (auto* found = component->asScript())
                return found;
        } else if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Object::getInChildren() const {
    if (auto* found = get<T>())
        return found;
    for (const Object* child : children_)
        if (auto* found = child->getInChildren<T>())
            return found;
    return nullptr;
}

}  // namespace engine
