/*
 * Turns enable switches into OnEnable and OnDisable calls and passes routine requests on to the
 * engine's scheduler. Named routines come from a table of functions, called anew for each start by
 * name. Without an engine there is no scheduler: starts return an empty handle, stops do nothing
 * and running checks answer false.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScreenObject.h"

namespace platform {

Component::~Component() = default;

Scheduler* Component::scheduler() const { return engine_ ? &engine_->scheduler() : nullptr; }

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    // Taken before the flag changes, because a notice follows a change of the combined state:
    // under an inactive object, switching sends neither.
    bool wasActive = IsActiveAndEnabled();
    enabled_ = on;
    if (!enableStepDone_) return;
    bool isActive = IsActiveAndEnabled();
    if (isActive && !wasActive) OnEnable();
    if (!isActive && wasActive) OnDisable();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && (!gameObject || gameObject->ActiveInHierarchy());
}

void Component::RegisterRoutine(const std::string& name, std::function<Routine()> body) {
    // Registering a name again replaces its earlier function.
    routineTable_[name] = std::move(body);
}

RoutineHandle Component::StartRoutine(const std::string& name) {
    auto it = routineTable_.find(name);
    if (it == routineTable_.end()) {
        Log::Warning("Routine " + name + " could not be started: no routine of that name");
        return {};
    }
    // The registered function runs before the scheduler is looked up, so without an engine the new
    // Routine is made and then dropped.
    return StartRoutine(name, it->second());
}

RoutineHandle Component::StartRoutine(const std::string& name, Routine body) {
    Scheduler* s = scheduler();
    return s ? s->Start(this, name, std::move(body)) : RoutineHandle{};
}

RoutineHandle Component::StartRoutine(Routine body) { return StartRoutine(std::string(), std::move(body)); }

bool Component::StartRoutineOnce(const std::string& name) {
    if (IsRoutineRunning(name)) return false;
    return static_cast<bool>(StartRoutine(name));
}

void Component::StopRoutine(const std::string& name) {
    if (Scheduler* s = scheduler()) s->StopByName(this, name);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Scheduler* s = scheduler()) s->Stop(handle);
}

void Component::StopAllRoutines() {
    if (Scheduler* s = scheduler()) s->StopAll(this);
}

bool Component::IsRoutineRunning(const std::string& name) const {
    Scheduler* s = scheduler();
    return s && s->IsRunning(this, name);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    Scheduler* s = scheduler();
    return s && s->IsRunning(handle);
}

}  // namespace platform
