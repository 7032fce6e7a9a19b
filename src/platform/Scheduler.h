#pragma once
// The timed-routine scheduler of one engine. Routines are owned by components (for stop-by-name and
// StopAllRoutines); every frame the routines whose wait is over run in the order they became due
// (ties: start order).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Component;

struct RoutineEntry {
    std::uint64_t id = 0;
    std::uint64_t startSeq = 0;
    Component* owner = nullptr;
    std::string name;
    std::coroutine_handle<Routine::promise_type> handle;
    Scheduler* scheduler = nullptr;
    bool running = false;    // inside resume() right now
    bool stopped = false;    // stopped; destroyed once it is not running
    bool nextFrame = false;  // waiting for the next frame only
    double waitStart = 0.0;  // game time at which the current wait began
    double waitSeconds = 0.0;
    std::uint64_t waitFrame = 0;  // frame on which the current wait began
};

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Registers the routine and runs it up to its first wait.
    RoutineHandle Start(Component* owner, const std::string& name, Routine routine);
    void Stop(RoutineHandle handle);
    void StopByName(const Component* owner, const std::string& name);
    void StopAll(const Component* owner);
    bool IsRunning(const Component* owner, const std::string& name) const;
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;
    // How many routines of that name run on that component.
    std::size_t RunningCount(const Component* owner, const std::string& name) const;
    // The start order of the owner's running routine of that name (earlier starts are smaller);
    // 0 when none runs.
    std::uint64_t StartSequence(const Component* owner, const std::string& name) const;

    // One frame's routine step: game time is `now`, the frame number `frame`.
    void RunDue(double now, std::uint64_t frame);

    // Called by the awaitables from inside a running routine.
    void BeginWait(RoutineEntry* entry, double seconds, bool nextFrame);

    double Now() const { return now_; }
    std::uint64_t Frame() const { return frame_; }
    void SetClock(double now, std::uint64_t frame) { now_ = now; frame_ = frame; }

private:
    void Resume(RoutineEntry* entry);
    void Collect();
    bool Live(const RoutineEntry& e) const { return !e.stopped; }
    void MarkStopped(RoutineEntry& e) {
        e.stopped = true;
        pendingCollect_ = true;
    }

    struct Due {
        double at;           // game time at which the wait was over
        std::uint64_t seq;   // start order, for ties
        RoutineEntry* entry;
    };

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    double now_ = 0.0;
    std::uint64_t frame_ = 0;
    int depth_ = 0;   // nesting of Resume calls; collection waits for the outermost
    bool pendingCollect_ = false;  // some entry was stopped since the last collection
    std::vector<Due> dueBuffer_;
};

}  // namespace platform
