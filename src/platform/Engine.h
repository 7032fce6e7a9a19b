#pragma once
// One running scene: its screen-object tree, its components in scene order, the routine scheduler
// and game time. Frame order: input (a back key first offered to the components' own screens),
// Update of enabled components in scene order, routines that became due (in the order they became
// due, ties by start order), animators and fades, render.
// An engine owns all of its state: the tree (whose objects know their engine), the components
// (each told its engine when added), their routines and the tweens of its widgets. Engines side by
// side share none of it: a frame of one moves nothing in another.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/Scheduler.h"
#include "platform/ScreenObject.h"
#include "platform/Tweens.h"

namespace platform {

class FrameClock;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    ScreenObject& root() { return *root_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }

    // Creates a component of type T in scene order, carried by `object` (may be null; otherwise an
    // object of this engine's tree). From here on the component knows this engine.
    template <class T, class... Args>
    T* Add(ScreenObject* object, Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->engine_ = this;
        raw->gameObject = object;
        if (object) object->Attach(raw);
        components_.push_back(std::move(owned));
        return raw;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Start-up: every Awake, then OnEnable of every enabled component on a shown object, in scene
    // order; one resume notice; every Start. A scene built while the game is already running (the
    // backup restore) is not coming back from a pause: `resumeNotice` false leaves the notice out.
    void StartUp(bool resumeNotice = true);
    bool startedUp() const { return startedUp_; }

    // The order of the start steps by class: components of the listed classes start in the listed
    // order (scene order within a class), then every other component in scene order. Creation,
    // enable and resume steps keep scene order.
    void SetStartOrder(std::vector<std::type_index> order) { startOrder_ = std::move(order); }

    // One frame of dt seconds of game time.
    void Frame(float dt);

    // Pause and Quit then wait for the background writer and deliver its results (FileWriter.h).
    void Pause();   // OnApplicationPause(true) to every component
    void Resume();  // OnApplicationPause(false)
    void Quit();    // OnApplicationQuit

    void SetBackend(Backend* backend) { backend_ = backend ? backend : &nullBackend_; }
    // A frame clock follows game time (the headless mode and tests).
    void SetFrameClock(std::shared_ptr<FrameClock> clock) { frameClock_ = std::move(clock); }

    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    std::uint64_t frameCount() const { return frame_; }

private:
    // Runs the start steps in the start order; components added by a start step start after the
    // ones there were, in the same order.
    void RunStartSteps();
    std::size_t StartRank(const Component& c) const;
    // Offers a back key of this frame to the components' own screens (TakeBackKey).
    bool BackKeyTaken();

    // Declared before the tree and the components, so both are gone before these are.
    Scheduler scheduler_;
    Tweens tweens_;
    std::unique_ptr<ScreenObject> root_;
    std::vector<std::type_index> startOrder_;
    std::vector<std::unique_ptr<Component>> components_;
    NullBackend nullBackend_;
    Backend* backend_ = &nullBackend_;
    std::shared_ptr<FrameClock> frameClock_;
    bool startedUp_ = false;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
