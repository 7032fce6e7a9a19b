#pragma once
// The base of every game component. The scene calls, in scene order: every Awake, then every
// OnEnable, then one OnApplicationPause(false) (the resume notice), then every Start; then frames
// (Update of enabled components whose object is active). Pause, resume and quit reach every
// component. Components own their timed routines: started by name through the name table that
// the component fills with RegisterRoutine, or given directly; stopped by name, by handle or all.
// A component knows its engine from the moment the engine adds it, and its routines run on that
// engine's scheduler; one that no engine has added (yet) starts none.
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/Routine.h"

namespace platform {

class Engine;
class ScreenObject;
class Scheduler;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A screen of the component's own in front of the game (an outside service's) takes the back
    // key in the input phase: true when it did, and then no Update of this frame sees the key.
    virtual bool TakeBackKey() { return false; }

    // The screen object that carries this component (scene data; may be null).
    ScreenObject* gameObject = nullptr;
    // The engine that added this component (null before it is added).
    Engine* engine() const { return engine_; }

    bool enabled() const { return enabled_; }
    // Once its enable step has run, switching a component on or off runs OnEnable / OnDisable.
    void SetEnabled(bool on);
    // Enabled, and its object (if any) active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Timed routines.
    RoutineHandle StartRoutine(const std::string& name);              // by the name table
    RoutineHandle StartRoutine(const std::string& name, Routine body);  // a body given by name
    RoutineHandle StartRoutine(Routine body);                          // unnamed; stop by handle
    // The guard for loops that run at most once: starts `name` only when it is not running.
    bool StartRoutineOnce(const std::string& name);
    void StopRoutine(const std::string& name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;
    bool IsRoutineRunning(RoutineHandle handle) const;

    bool started() const { return started_; }
    // The engine has run this component's enable step: from then on, switches notify.
    bool enableStepDone() const { return enableStepDone_; }

protected:
    void RegisterRoutine(const std::string& name, std::function<Routine()> body);

private:
    friend class Engine;
    Scheduler* scheduler() const;
    Engine* engine_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool enableStepDone_ = false;
    std::unordered_map<std::string, std::function<Routine()>> routineTable_;
};

}  // namespace platform
