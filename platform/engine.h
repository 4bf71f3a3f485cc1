// The frame loop and the world it runs: every object, script, routine and pending change lives here.
//
// Frame order, one thread: (1) input, the queued events in order, one press a frame; (2) start of
// scripts new this frame; (3) update; (4) routines whose waits are over; (5) tweens; (6) trigger
// contacts; (7) delayed destroys, removal of destroyed objects and a pending scene change, then the
// layout pass and the focus following its target (platform/focus.h); (8) drawing.
// Game code never uses this class directly: it calls the free functions of the other headers, which
// act on the current engine. Tests make one Engine (without a backend) per test.
//
// Rules the engine keeps, each checked by a test:
// - An idle frame never allocates: a frame in which nothing is created, destroyed, started or
//   pressed reuses the storage of earlier frames (tests/alloc runs a board level to prove it).
// - The tree does not change under a walk: destroy() is always safe (removal waits for step 7), but
//   creating or re-parenting an object from inside a walk() visitor (findByName, findAllWithTag, …)
//   throws std::logic_error naming the fix: collect what you need during the walk, change it after.
// - Tweens and routines belong to their object: both end when it is destroyed; hiding it ends its
//   routines but lets its tweens run on (see tween.h); tween::pause(object) freezes its tweens.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects.h"
#include "platform/timing.h"
#include "platform/types.h"

namespace engine {

class AudioDevice;

// What a platform provides; see platform/sdl and platform/headless.
class Backend {
public:
    virtual ~Backend() = default;
    virtual Vec2 screenSize() const = 0;
    // Hands pending window and input events to input::; false once the user closed the window.
    virtual bool pollEvents() = 0;
    // Draws the current frame (collectDrawItems, then the toast and other overlays).
    virtual void present() = 0;
    virtual bool saveScreenshot(const std::string& pngFile) = 0;
    virtual AudioDevice* audioDevice() = 0;
    virtual void applyScreenSleep(ScreenSleep mode) = 0;
};

class Engine {
public:
    explicit Engine(Backend* backend = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // Runs one frame of `realSeconds` (steps 1 to 8).
    void frame(float realSeconds);
    Backend* backend() const { return backend_; }
    Vec2 screenSize() const;
    std::uint64_t frameCount() const { return frameCount_; }
    // Counts the objects made, moved to another parent, shown, hidden and removed: while it stands
    // still, what the tree holds and shows is unchanged (transforms aside).
    std::uint64_t treeChanges() const { return treeChanges_; }

    // ---- used by the platform's own free functions ----
    Object& create(std::string name, Object* parent);
    // Runs a builder; awake of everything it made waits until the outermost build is done. A
    // template, so that a builder's captures are never copied into a function object.
    template <class Builder>
    void build(Builder&& builder) {
        ++buildDepth_;
        builder();
        endBuild();
    }
    void destroy(Object& object, float delay);
    void keepAcrossLoads(Object& object);
    bool exists(ObjectId id) const {
        return id.index < slots_.size() && slots_[id.index].object &&
               slots_[id.index].generation == id.generation;
    }
    const ObjectList& roots() const { return roots_; }
    void setActive(Object& object, bool active);
    void setParent(Object& object, Object* parent);
    void componentAdded(Object& object, Component& component);
    void scriptEnabledChanged(Script& script);

    void registerScene(const std::string& name, std::function<void()> builder);
    bool hasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // "unknown scene: NAME", the registered names and where a scene is registered.
    std::string unknownSceneMessage(const std::string& name) const;
    void requestScene(const std::string& name);
    // Builds the first scene at once, before the first frame; false for an unknown name (nothing logged).
    bool startWith(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    double gameTime() const { return gameTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    ScreenSleep screenSleep() const { return screenSleep_; }
    void setScreenSleep(ScreenSleep mode);

    RoutineHandle startRoutine(Script& owner, std::coroutine_handle<Routine::promise_type> handle);
    void stopRoutine(RoutineHandle handle);
    bool isRunning(RoutineHandle handle) const;

    // Visits every object in hierarchy order (parents before children); `visit` returns false to
    // skip an object's subtree. `visit` may destroy objects but not create or re-parent any.
    void walk(const std::function<bool(Object&)>& visit) const;

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 0;
    };
    struct RoutineEntry {
        std::coroutine_handle<Routine::promise_type> handle;
        Script* owner;
        ObjectId ownerId;
        std::uint64_t id;
        bool stopped = false;
    };
    struct DelayedDestroy {
        ObjectId id;
        double at;
    };

    void startNewScripts();
    void updateScripts();
    void runRoutines();
    void resume(RoutineEntry& entry);
    void processDestroys();
    void removeObject(Object& object);
    void removeTree(Object& object);
    void freeSlot(std::uint32_t index);
    void changeScene();
    void endBuild();
    void finishBuild(const std::vector<Object*>& made);
    void wake(Object& object);
    void propagateActive(Object& object, bool parentActive);
    void stopRoutinesOf(const Object& object);
    void leaveScriptLists(Script& script);
    void compactScriptLists();
    void compactRoutines();
    void detach(Object& object);
    void refuseWhileWalking(const char* change) const;

    Backend* backend_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    ObjectList roots_;
    mutable int walkDepth_ = 0;
    // Scripts not started yet, and started scripts whose update() is called, each list in creation
    // order; a removed script leaves a null, closed up at the end of the frame. An idle frame walks
    // only these, whatever the number of tiles that have nothing to do each frame.
    std::vector<Script*> starting_;
    std::vector<Script*> updating_;
    bool scriptListsHaveGaps_ = false;
    std::uint64_t nextScriptOrder_ = 0;
    std::vector<Object*> created_;  // objects made since the current build began
    int buildDepth_ = 0;
    std::vector<Object*> pendingRemoval_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<std::uint64_t> runningRoutines_;  // innermost last

    std::map<std::string, std::function<void()>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool quitRequested_ = false;

    double gameTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
    ScreenSleep screenSleep_ = ScreenSleep::SystemSetting;
    std::uint64_t frameCount_ = 0;
    std::uint64_t treeChanges_ = 0;
};

}  // namespace engine
