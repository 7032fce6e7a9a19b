/*
 * Keeps one heap entry per started coroutine and resumes it when its wait is over. A co_await
 * finds its entry through the promise and records the clock in BeginWait; once a frame RunDue
 * lists the entries that are due, sorts them and resumes each. Stopping only marks an entry, and
 * Collect destroys marked ones when depth_ is back at 0, so no frame is destroyed while it runs.
 * Raw entry pointers stay good as entries_ grows, because the vector holds owning pointers and not
 * the entries themselves.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/Log.h"

namespace platform {

namespace {
// Summed frame deltas are not exact (6 frames of 1/60 s fall a hair short of 0.1f); a wait counts
// as over once it is within a microsecond of its length.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    RoutineEntry* e = h.promise().entry;
    if (e) e->scheduler->BeginWait(e, seconds, false);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    RoutineEntry* e = h.promise().entry;
    if (e) e->scheduler->BeginWait(e, 0.0, true);
}

// Rethrows the current exception to learn its type. The coroutine then goes to its final suspend,
// so Resume sees it as done and collects it like one that returned.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Warning(std::string("Routine ended by an exception: ") + ex.what());
    } catch (...) {
        Log::Warning("Routine ended by an exception");
    }
}

// A coroutine handle does not free its frame, so the frames of routines still waiting are
// destroyed by hand.
Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
    }
}

RoutineHandle Scheduler::Start(Component* owner, const std::string& name, Routine routine) {
    if (!routine) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->startSeq = nextSeq_++;
    entry->owner = owner;
    entry->name = name;
    entry->handle = routine.Release();
    entry->scheduler = this;
    // Must be set before the first resume: the body has not begun yet, and its first co_await
    // looks the entry up here.
    entry->handle.promise().entry = entry.get();
    RoutineEntry* raw = entry.get();
    entries_.push_back(std::move(entry));
    // The handle is copied out first, since a routine that ends without waiting may be collected
    // inside Resume, leaving raw dangling.
    RoutineHandle h{raw->id};
    Resume(raw);
    return h;
}

void Scheduler::BeginWait(RoutineEntry* entry, double seconds, bool nextFrame) {
    entry->nextFrame = nextFrame;
    entry->waitStart = now_;
    entry->waitSeconds = seconds;
    // RunDue passes over entries whose wait began on its own frame, so a routine that waits 0
    // seconds in a loop runs once per frame and cannot hold the frame up.
    entry->waitFrame = frame_;
}

void Scheduler::Resume(RoutineEntry* entry) {
    entry->running = true;
    ++depth_;
    entry->handle.resume();
    --depth_;
    entry->running = false;
    if (entry->handle.done() || entry->stopped) MarkStopped(*entry);  // stopped while it ran: collect now
    // The entry may be destroyed here, so nothing may use it afterwards.
    if (depth_ == 0) Collect();
}

void Scheduler::Collect() {
    // Dead entries leave the list before their frames are destroyed: a frame's locals may stop or
    // start routines from their destructors, which must not see half-removed entries.
    while (pendingCollect_) {
        pendingCollect_ = false;
        auto dead = [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->running; };
        // The stable order keeps the surviving entries in start order, which StartSequence relies
        // on.
        auto firstDead = std::stable_partition(entries_.begin(), entries_.end(),
                                               [&](const std::unique_ptr<RoutineEntry>& e) { return !dead(e); });
        if (firstDead == entries_.end()) return;
        std::vector<std::unique_ptr<RoutineEntry>> gone(std::make_move_iterator(firstDead),
                                                        std::make_move_iterator(entries_.end()));
        entries_.erase(firstDead, entries_.end());
        // With the depth raised, a Stop called from a local's destructor only marks its entry and
        // does not enter Collect again; the outer loop then makes another round for it.
        ++depth_;
        for (auto& e : gone) {
            if (e->handle) e->handle.destroy();
            e->handle = {};
        }
        --depth_;
    }
}

// Ids start at 1, so an empty handle matches nothing, and neither does that of a routine already
// collected.
void Scheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e->id == handle.id) MarkStopped(*e);
    }
    if (depth_ == 0) Collect();
}

void Scheduler::StopByName(const Component* owner, const std::string& name) {
    for (auto& e : entries_) {
        if (e->owner == owner && e->name == name) MarkStopped(*e);
    }
    if (depth_ == 0) Collect();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) MarkStopped(*e);
    }
    if (depth_ == 0) Collect();
}

// A routine that was stopped but is still executing up to its next suspension already counts as
// not running.
bool Scheduler::IsRunning(const Component* owner, const std::string& name) const {
    for (const auto& e : entries_) {
        if (e->owner == owner && e->name == name && Live(*e)) return true;
    }
    return false;
}

// Gives the earliest start when several routines share the name. Sequence numbers begin at 1, so 0
// can stand for none.
std::uint64_t Scheduler::StartSequence(const Component* owner, const std::string& name) const {
    for (const auto& e : entries_) {
        if (e->owner == owner && e->name == name && Live(*e)) return e->startSeq;
    }
    return 0;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries_) {
        if (e->id == handle.id && Live(*e)) return true;
    }
    return false;
}

std::size_t Scheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += Live(*e) ? 1 : 0;
    return n;
}

std::size_t Scheduler::RunningCount(const Component* owner, const std::string& name) const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e->owner == owner && e->name == name && Live(*e) ? 1 : 0;
    return n;
}

void Scheduler::RunDue(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
    // The buffer is kept between frames (no allocation per frame); a nested call gets its own.
    std::vector<Due> due;
    due.swap(dueBuffer_);
    due.clear();
    for (const auto& e : entries_) {
        if (!Live(*e) || e->running || e->waitFrame >= frame) continue;
        if (e->nextFrame) {
            due.push_back({e->waitStart, e->startSeq, e.get()});
        } else if (now - e->waitStart + kWaitTolerance >= e->waitSeconds) {
            // Sorted by when the wait ended, not by the frame's time: if a frame moves from 1.0 to
            // 1.1, a wait of 0.02 begun at 1.0 (due 1.02) runs before one of 0.05 (due 1.05), even
            // if its routine started later.
            due.push_back({e->waitStart + e->waitSeconds, e->startSeq, e.get()});
        }
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.seq < b.seq;
    });
    ++depth_;
    for (const Due& d : due) {
        // An earlier routine of this frame may have stopped this one (entries stay valid: nothing
        // is collected while depth_ > 0).
        if (d.entry->stopped || d.entry->waitFrame >= frame) continue;
        Resume(d.entry);
    }
    --depth_;
    // The list may still name entries that are destroyed next; it is cleared before it is read
    // again.
    due.swap(dueBuffer_);
    if (depth_ == 0) Collect();
}

}  // namespace platform
