// The frame loop, the object registry, builds, destruction and scene changes.
#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <stdexcept>

#include "platform/audio.h"
#include "platform/drawing.h"
#include "platform/internal.h"
#include "platform/toast.h"
#include "platform/tween.h"

namespace engine {

namespace {
// Set by the constructor and cleared at the end of the destructor, so scripts taken down with
// their engine can still reach it through current().
Engine* currentEngine = nullptr;
// Process-wide, so that an id from an engine that is gone never matches a new object.
std::uint32_t nextGeneration = 1;
constexpr double waitTolerance = 1e-6;
constexpr Vec2 referenceScreen{1080, 1920};

// A grid lays its children out again whenever one of them comes, goes, shows or hides.
void relayout(Object* parent) {
    // A null parent means the object is a root, and no grid lays out the roots.
    if (!parent)
        return;
    if (auto* grid = parent->get<GridLayout>())
        grid->markDirty();
}

// A child joining at the end, which a grid can place without moving the others.
void relayoutAppended(Object& parent) {
    if (auto* grid = parent.get<GridLayout>())
        grid->childAppended();
}
}  // namespace

// Tweens, input, focus, speech, contacts, audio and resources keep their state outside the engine,
// so it is reset here. Otherwise a second engine in the same process would start with what the
// first one left.
Engine::Engine(Backend* backend) : backend_(backend) {
    assert(!currentEngine && "one engine at a time");
    currentEngine = this;
    tween::clear();
    detail::resetInput();
    detail::resetFocus();
    detail::resetSpeech();
    detail::resetContacts();
    detail::resetAudio();
    detail::resetResources();
    audio::setDevice(backend ? backend->audioDevice() : nullptr);
}

Engine::~Engine() {
    pendingScene_.clear();
    // Ids are collected first because removeObject erases from roots_ and runs script callbacks;
    // each id is checked again before use.
    std::vector<ObjectId> everything;
    for (Object* root : roots_)
        everything.push_back(root->id_);
    for (ObjectId id : everything)
        if (exists(id))
            removeObject(*slots_[id.index].object);
    // Removing the objects has already ended the routines they own and emptied those handles. Only
    // coroutine frames still held are destroyed here.
    for (auto& entry : routines_)
        if (entry.handle)
            entry.handle.destroy();
    routines_.clear();
    tween::clear();
    audio::setDevice(nullptr);
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine: create an engine::Engine first");
    return *currentEngine;
}

bool Engine::hasCurrent() {
    return currentEngine != nullptr;
}

Vec2 Engine::screenSize() const {
    return backend_ ? backend_->screenSize() : referenceScreen;
}

// Routines, tweens and delayed destroys follow scaled time; adverts and the toast follow real
// time. A frame of 0.02 s at time scale 0.5 moves gameTime_ by 0.01. At scale 0 the clock stands
// still, so waits that lie ahead do not come due.
void Engine::frame(float realSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    gameTime_ += deltaTime_;

    detail::advanceAdverts(realSeconds);
    detail::handleInput();
    startNewScripts();
    updateScripts();
    runRoutines();
    tween::advance(deltaTime_);
    detail::reportContacts();
    processDestroys();
    changeScene();
    // Runs after removals and the scene change, so that grids they marked dirty are laid out
    // before this frame is drawn.
    detail::applyLayouts();
    detail::followFocus();
    toast::advance(realSeconds);
    if (backend_)
        backend_->present();
}

// ---- objects ----

Object& Engine::create(std::string name, Object* parent) {
    refuseWhileWalking("create");
    ++treeChanges_;
    std::uint32_t index;
    // Freed slots are reused before the table grows. Growing moves the slots but not the objects,
    // which live on the heap, so Object pointers and references stay valid.
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    // A fresh generation for each use of a slot makes old ids fail exists(): if slot 3 held
    // generation 7 and is reused with generation 12, the id {3, 7} no longer matches.
    slot.generation = nextGeneration++;
    slot.object.reset(new Object());
    Object& object = *slot.object;
    object.id_ = ObjectId{index, slot.generation};
    object.name_ = std::move(name);
    if (parent) {
        object.parent_ = parent;
        // Copied from the parent, so an object made under a hidden one starts hidden and its
        // scripts do not wake until it is shown.
        object.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(&object);
        relayoutAppended(*parent);
    } else {
        roots_.push_back(&object);
    }
    // In a build the object waits on created_ for finishBuild. Outside one, a shown object counts
    // as awake at once, and componentAdded wakes its scripts as they are added. A hidden one stays
    // unawakened until propagateActive first shows it.
    if (buildDepth_ > 0)
        created_.push_back(&object);
    else if (object.activeInHierarchy_)
        object.awakened_ = true;
    return object;
}

// Only the outermost build wakes anything. The depth is already 0 when finishBuild runs, so an
// awake() that creates objects wakes them immediately, and one that starts a build fills the
// emptied created_ without disturbing the list being walked.
void Engine::endBuild() {
    if (--buildDepth_ > 0)
        return;
    std::vector<Object*> made;
    made.swap(created_);
    finishBuild(made);
    // Handed back with its storage, unless the wake-up began a build of its own.
    if (created_.empty()) {
        // clear() keeps the capacity, so the next build can reuse it.
        made.clear();
        created_.swap(made);
    }
}

// Objects are only ever freed in frame step 7, never during a build, so `made` stays valid here.
void Engine::finishBuild(const std::vector<Object*>& made) {
    // Hidden objects are left for their first showing. An object may already be awake here because
    // an earlier awake() in this loop showed it.
    for (Object* object : made)
        if (object->activeInHierarchy_ && !object->awakened_)
            wake(*object);
    detail::applyAnchors();
    detail::applyLayouts();
}

// The flag is set before any callback, so showing the object again from inside awake() does not
// wake it twice. The loop goes by index because awake() may add components and reallocate the
// list; scripts already woken by componentAdded are skipped.
void Engine::wake(Object& object) {
    object.awakened_ = true;
    ObjectId id = object.id_;
    for (std::size_t i = 0; i < object.components_.size() && exists(id); ++i) {
        auto* script = object.components_[i]->asScript();
        if (!script || script->awakened_)
            continue;
        script->awakened_ = true;
        script->awake();
        // Checked after awake(), which may have disabled the script or hidden its object.
        if (exists(id) && script->enabled_ && object.activeInHierarchy_)
            script->onEnable();
    }
}

void Engine::componentAdded(Object& object, Component& component) {
    auto* script = component.asScript();
    if (!script)
        return;
    // This number fixes the script's place among the updated ones, however late it starts.
    script->order_ = nextScriptOrder_++;
    script->listIndex_ = starting_.size();
    starting_.push_back(script);
    // In a build or on a hidden object, awake() is left to wake().
    if (buildDepth_ > 0 || !object.activeInHierarchy_)
        return;
    script->awakened_ = true;
    script->awake();
    if (exists(object.id_) && script->enabled_ && object.activeInHierarchy_)
        script->onEnable();
}

// Expects enabled_ to hold the new value already. Before awake() or on a hidden object no callback
// is due; wake() and propagateActive read the flag when the object is shown.
void Engine::scriptEnabledChanged(Script& script) {
    Object& object = script.object();
    if (!script.awakened_ || !object.activeInHierarchy_)
        return;
    if (script.enabled_)
        script.onEnable();
    else
        script.onDisable();
}

void Engine::setActive(Object& object, bool active) {
    if (object.activeSelf_ == active)
        return;
    ++treeChanges_;
    object.activeSelf_ = active;
    // Grids place shown children only, so a change of this flag moves the siblings.
    relayout(object.parent_);
    propagateActive(object, object.parent_ ? object.parent_->activeInHierarchy_ : true);
}

// An object is shown when its own flag and those of all its ancestors are set. Where the result
// stays the same, the whole subtree is skipped: switching on a child of a hidden parent gives
// false again, so no callback runs.
void Engine::propagateActive(Object& object, bool parentActive) {
    bool nowActive = parentActive && object.activeSelf_;
    if (nowActive == object.activeInHierarchy_)
        return;
    object.activeInHierarchy_ = nowActive;
    ObjectId id = object.id_;
    if (nowActive) {
        if (!object.awakened_) {
            wake(object);
        } else {
            for (std::size_t i = 0; i < object.components_.size() && exists(id); ++i) {
                auto* script = object.components_[i]->asScript();
                if (script && script->awakened_ && script->enabled_)
                    script->onEnable();
            }
        }
    } else {
        // Stopped before onDisable(); a routine that onDisable() tries to start is refused, as the
        // object already counts as hidden.
        stopRoutinesOf(object);
        for (std::size_t i = 0; i < object.components_.size() && exists(id); ++i) {
            auto* script = object.components_[i]->asScript();
            if (script && script->awakened_ && script->enabled_)
                script->onDisable();
        }
    }
    // Passes the current flag, not nowActive, because a callback may have switched the object back
    // meanwhile. The nested call has then dealt with the children, and they return early here.
    for (std::size_t i = 0; i < object.children_.size() && exists(id); ++i)
        propagateActive(*object.children_[i], object.activeInHierarchy_);
}

// Leaves the object in no list at all: the caller must either add it to a new one or free it. The
// object must be in its parent's list, or in roots_ when it has no parent.
void Engine::detach(Object& object) {
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &object));
    relayout(object.parent_);
    object.parent_ = nullptr;
}

void Engine::setParent(Object& object, Object* parent) {
    if (object.parent_ == parent)
        return;
    refuseWhileWalking("re-parent");
    ++treeChanges_;
    detach(object);
    object.parent_ = parent;
    object.moved();
    if (parent) {
        parent->children_.push_back(&object);
        relayoutAppended(*parent);
    } else {
        roots_.push_back(&object);
    }
    // Comes after the move, so callbacks see the new parent. A shown object put under a hidden one
    // gets onDisable() and loses its routines.
    propagateActive(object, parent ? parent->activeInHierarchy_ : true);
}

// The mark goes on the root because changeScene looks at roots only; the whole tree around the
// object is kept with it.
void Engine::keepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->parent_)
        root = root->parent_;
    root->keptAcrossLoads_ = true;
}

// A delayed destroy is stored by id, since the object may be gone when it falls due. An immediate
// one is queued once, however often it is asked for, and removed by processDestroys.
void Engine::destroy(Object& object, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({object.id_, gameTime_ + delay});
        return;
    }
    if (object.destroying_)
        return;
    object.destroying_ = true;
    pendingRemoval_.push_back(&object);
}

void Engine::processDestroys() {
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].at <= gameTime_ + waitTolerance) {
            ObjectId id = delayedDestroys_[i].id;
            // The next entry moves into place i, so i advances only when nothing is erased.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            if (exists(id))
                destroy(*slots_[id.index].object, 0);
        } else {
            ++i;
        }
    }
    // Repeats because onDisable() or onDestroy() may destroy further objects. Pointers become ids
    // before anything is removed: if a parent and its child are both in the batch, the child goes
    // with the parent and its id is then skipped.
    while (!pendingRemoval_.empty()) {
        std::vector<ObjectId> batch;
        for (Object* object : pendingRemoval_)
            batch.push_back(object->id_);
        pendingRemoval_.clear();
        for (ObjectId id : batch)
            if (exists(id))
                removeObject(*slots_[id.index].object);
    }
    compactScriptLists();
}

void Engine::removeObject(Object& object) {
    ++treeChanges_;
    ObjectId id = object.id_;
    // Hiding comes first, so onDisable() runs and routines end while the whole tree still exists.
    // An object already hidden gets no second onDisable().
    if (object.activeInHierarchy_) {
        object.activeSelf_ = false;
        propagateActive(object, false);
    }
    if (!exists(id))
        return;
    removeTree(object);
    detach(object);
    freeSlot(id.index);
}

// Children leave from the back of the list, so a large panel goes in one pass.
void Engine::removeTree(Object& object) {
    while (!object.children_.empty()) {
        Object& child = *object.children_.back();
        removeTree(child);
        object.children_.pop_back();
        freeSlot(child.id_.index);
    }
    for (auto& component : object.components_) {
        auto* script = component->asScript();
        if (!script)
            continue;
        // A script whose object was never shown had no awake(), so it gets no onDestroy() either.
        if (script->awakened_)
            script->onDestroy();
        leaveScriptLists(*script);
    }
    stopRoutinesOf(object);
}

void Engine::freeSlot(std::uint32_t index) {
    slots_[index].object.reset();
    freeSlots_.push_back(index);
}

void Engine::leaveScriptLists(Script& script) {
    if (script.listed_ == Script::Listed::Neither)
        return;
    auto& list = script.listed_ == Script::Listed::Starting ? starting_ : updating_;
    // Nulled, not erased, because startNewScripts or updateScripts may be stepping through the
    // list and the other scripts' listIndex_ must stay right.
    list[script.listIndex_] = nullptr;
    script.listed_ = Script::Listed::Neither;
    scriptListsHaveGaps_ = true;
}

// Must not run while a list is being stepped through: closing [A, null, C] moves C from index 2 to
// 1, and listIndex_ is renumbered to match.
void Engine::compactScriptLists() {
    if (!scriptListsHaveGaps_)
        return;
    scriptListsHaveGaps_ = false;
    for (auto* list : {&starting_, &updating_}) {
        std::erase(*list, nullptr);
        for (std::size_t i = 0; i < list->size(); ++i)
            (*list)[i]->listIndex_ = i;
    }
}

void Engine::walk(const std::function<bool(Object&)>& visit) const {
    // Restores the depth even when the visitor throws; a counter, not a flag, lets walks nest.
    struct Walking {
        int& depth;
        explicit Walking(int& d) : depth(d) { ++depth; }
        ~Walking() { --depth; }
    } walking(walkDepth_);
    std::function<void(Object&)> visitTree = [&](Object& object) {
        if (!visit(object))
            return;
        for (Object* child : object.children_)
            visitTree(*child);
    };
    for (Object* root : roots_)
        visitTree(*root);
}

// A new or moved child would shift the very lists the walk is stepping through.
void Engine::refuseWhileWalking(const char* change) const {
    if (walkDepth_ == 0)
        return;
    throw std::logic_error(std::string("cannot ") + change +
                           " an object while the engine walks its tree (inside a findByName, findAllWithTag "
                           "or walk visitor): collect the objects during the walk and " +
                           change + " after it returns; destroy() is allowed");
}

// ---- scripts ----

// Scripts made during this step wait for the next frame: only the first `n` are looked at. A started
// script joins the updated ones at its place in creation order (the list has no gaps in this step:
// removals wait for step 7).
void Engine::startNewScripts() {
    // The search below reads order_ through every pointer it meets in updating_, so no null may
    // remain there.
    compactScriptLists();
    for (std::size_t i = 0, n = starting_.size(); i < n; ++i) {
        Script* script = starting_[i];
        // Scripts that are asleep, disabled or hidden stay in starting_ and are tried again next
        // frame.
        if (!script || !script->awakened_ || !script->isActiveAndEnabled())
            continue;
        starting_[i] = nullptr;
        scriptListsHaveGaps_ = true;
        const auto at = std::upper_bound(updating_.begin(), updating_.end(), script->order_,
                                         [](std::uint64_t order, const Script* other) {
                                             return order < other->order_;
                                         });
        script->listed_ = Script::Listed::Updating;
        // Taken before insert(), which may invalidate the iterator. With orders 2, 5, 9 in the
        // list, a script of order 7 goes to index 2 and the one of order 9 moves from 2 to 3.
        script->listIndex_ = static_cast<std::size_t>(at - updating_.begin());
        for (auto later = updating_.insert(at, script) + 1; later != updating_.end(); ++later)
            ++(*later)->listIndex_;
        script->start();
    }
    compactScriptLists();
}

// A script that keeps the default update() marks itself on its first call and leaves the list.
void Engine::updateScripts() {
    for (std::size_t i = 0, n = updating_.size(); i < n; ++i) {
        Script* script = updating_[i];
        if (!script || !script->isActiveAndEnabled())
            continue;
        script->update();
        if (script->hasNoUpdate_ && script->listed_ == Script::Listed::Updating)
            leaveScriptLists(*script);
    }
}

// ---- scenes ----

void Engine::registerScene(const std::string& name, std::function<void()> builder) {
    scenes_[name] = std::move(builder);
}

std::string Engine::unknownSceneMessage(const std::string& name) const {
    std::string registered;
    for (const auto& [known, builder] : scenes_)
        registered += (registered.empty() ? "" : ", ") + known;
    return "unknown scene: " + name + " (registered: " + (registered.empty() ? "none" : registered) +
           "; a scene is registered with engine::registerScene, the game's in game::registerGameContent)";
}

// Only records the name; the change happens at the end of the frame. The last valid request wins,
// and an unknown name leaves an earlier one standing.
void Engine::requestScene(const std::string& name) {
    if (!hasScene(name)) {
        std::fprintf(stderr, "%s\n", unknownSceneMessage(name).c_str());
        return;
    }
    pendingScene_ = name;
}

bool Engine::startWith(const std::string& name) {
    if (!hasScene(name))
        return false;
    pendingScene_ = name;
    changeScene();
    return true;
}

void Engine::changeScene() {
    if (pendingScene_.empty())
        return;
    // Emptied before anything is removed or built, so a scene requested by onDestroy(), awake() or
    // the builder is kept for the next change.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    // Listed first because removeObject erases from roots_.
    std::vector<Object*> leaving;
    for (Object* root : roots_)
        if (!root->keptAcrossLoads_)
            leaving.push_back(root);
    for (Object* root : leaving)
        removeObject(*root);
    compactScriptLists();
    activeScene_ = name;
    build(scenes_.at(name));
}

// ---- routines ----

void Engine::setScreenSleep(ScreenSleep mode) {
    screenSleep_ = mode;
    if (backend_)
        backend_->applyScreenSleep(mode);
}

// Takes over the coroutine handle: a hidden owner means it is destroyed at once. Otherwise the
// routine runs up to its first wait before this returns, so the returned handle may belong to one
// already finished.
RoutineHandle Engine::startRoutine(Script& owner, std::coroutine_handle<Routine::promise_type> handle) {
    if (!owner.object().activeInHierarchy()) {
        std::fprintf(stderr, "routine not started: object \"%s\" is hidden\n", owner.object().name().c_str());
        handle.destroy();
        return {};
    }
    std::uint64_t id = nextRoutineId_++;
    routines_.push_back({handle, &owner, owner.object().id(), id});
    resume(routines_.back());
    return RoutineHandle{id};
}

// The id and handle are copied because the routine may start others, and the growing routines_
// would leave entry dangling. That is why the entry is looked up again afterwards.
void Engine::resume(RoutineEntry& entry) {
    std::uint64_t id = entry.id;
    auto handle = entry.handle;
    runningRoutines_.push_back(id);
    handle.resume();
    runningRoutines_.pop_back();
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [id](const RoutineEntry& e) { return e.id == id; });
    if (it != routines_.end() && (handle.done() || it->stopped)) {
        it->stopped = true;
        if (it->handle)
            it->handle.destroy();
        it->handle = {};
    }
}

void Engine::runRoutines() {
    // Routines started during this loop have already run their first part and lie beyond n, so
    // they wait for the next frame.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& entry = routines_[i];
        if (entry.stopped || !entry.handle)
            continue;
        if (gameTime_ + waitTolerance >= entry.handle.promise().wakeAt)
            resume(routines_[i]);
    }
    compactRoutines();
}

void Engine::compactRoutines() {
    // A stopped entry that still has its handle is in the middle of running; resume() must find it
    // to destroy the frame.
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped && !e.handle; });
}

void Engine::stopRoutine(RoutineHandle handle) {
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [&](const RoutineEntry& e) { return e.id == handle.id; });
    if (it == routines_.end() || it->stopped)
        return;
    // Set first, so isRunning() is false at once, even for a routine that still runs on to its
    // next suspension.
    it->stopped = true;
    // A routine that stops itself is destroyed once it has suspended (see resume).
    if (std::find(runningRoutines_.begin(), runningRoutines_.end(), it->id) != runningRoutines_.end())
        return;
    if (it->handle)
        it->handle.destroy();
    it->handle = {};
}

bool Engine::isRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineEntry& e) { return e.id == handle.id && !e.stopped; });
}

void Engine::stopRoutinesOf(const Object& object) {
    // stopRoutine only marks entries and empties handles, without erasing, so this loop stays
    // valid.
    for (auto& entry : routines_)
        if (entry.ownerId == object.id() && !entry.stopped)
            stopRoutine(RoutineHandle{entry.id});
}

}  // namespace engine
