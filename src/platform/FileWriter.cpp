#include "platform/FileWriter.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Files.h"

namespace platform {

namespace {

struct Job {
    std::string key;  // the file, as WaitFor compares it
    std::string path;
    std::vector<std::uint8_t> bytes;
    bool crashBeforeRename = false;
    std::function<void()> onFailure;
};

struct State {
    std::mutex mutex;
    std::condition_variable wake;  // the writer: a job queued, or the process ends
    std::condition_variable done;  // the waiters: a job finished
    std::deque<Job> queue;
    std::string running;  // the key of the write in progress, empty when none
    std::vector<std::function<void()>> failures;
    FileWriter::Layer layer;
    std::thread* thread = nullptr;
    bool stopping = false;

    bool Busy(const std::string& key) const {
        return running == key || std::any_of(queue.begin(), queue.end(), [&](const Job& j) { return j.key == key; });
    }
};

State*& Current();

// A fork keeps only the forking thread: the child starts with no writer and an empty queue (the
// parent writes what it handed over), and starts its own writer with its first write.
void BeforeFork() { Current()->mutex.lock(); }
void AfterForkInParent() { Current()->mutex.unlock(); }
void AfterForkInChild() {
    State* inherited = Current();  // locked, with a thread that does not exist here: left as it is
    State* fresh = new State();
    fresh->layer = inherited->layer;
    Current() = fresh;
}

// Ends with the process: what is still queued is written first.
struct Owner {
    State* state = new State();
    Owner() { ::pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); }
    ~Owner() {
        std::thread* thread = nullptr;
        {
            std::lock_guard lock(state->mutex);
            state->stopping = true;
            thread = state->thread;
        }
        state->wake.notify_all();
        if (thread) thread->join();
    }
};

State*& Current() {
    static Owner owner;
    return owner.state;
}

std::string KeyOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : full).lexically_normal().string();
}

void Run(State* s) {
    std::unique_lock lock(s->mutex);
    for (;;) {
        s->wake.wait(lock, [s] { return s->stopping || !s->queue.empty(); });
        if (s->queue.empty()) return;  // the process ends and everything is written
        Job job = std::move(s->queue.front());
        s->queue.pop_front();
        s->running = job.key;
        const FileWriter::Layer layer = s->layer;
        lock.unlock();
        const bool ok = layer ? layer(job.path, job.bytes, job.crashBeforeRename)
                              : Files::ReplaceFile(job.path, job.bytes, job.crashBeforeRename);
        lock.lock();
        s->running.clear();
        if (!ok && job.onFailure) s->failures.push_back(std::move(job.onFailure));
        s->done.notify_all();
    }
}

}  // namespace

void FileWriter::Submit(const std::string& path, std::vector<std::uint8_t> bytes, std::function<void()> onFailure) {
    const bool crash = std::exchange(Files::failNextWriteBeforeRename, false);
    State& s = *Current();
    {
        std::lock_guard lock(s.mutex);
        Job job{KeyOf(path), path, std::move(bytes), crash, std::move(onFailure)};
        auto queued = std::find_if(s.queue.begin(), s.queue.end(), [&](const Job& j) { return j.key == job.key; });
        if (queued != s.queue.end()) {
            // The older bytes are never written; a crash asked of them belongs to this write.
            job.crashBeforeRename = job.crashBeforeRename || queued->crashBeforeRename;
            *queued = std::move(job);
        } else {
            s.queue.push_back(std::move(job));
        }
        if (!s.thread) s.thread = new std::thread(Run, &s);
    }
    s.wake.notify_one();
}

void FileWriter::DeliverResults() {
    std::vector<std::function<void()>> failures;
    {
        State& s = *Current();
        std::lock_guard lock(s.mutex);
        failures.swap(s.failures);
    }
    for (const auto& onFailure : failures) onFailure();
}

void FileWriter::WaitFor(const std::string& path) {
    State& s = *Current();
    std::unique_lock lock(s.mutex);
    if (s.queue.empty() && s.running.empty()) return;
    const std::string key = KeyOf(path);
    s.done.wait(lock, [&] { return !s.Busy(key); });
}

void FileWriter::Wait() {
    State& s = *Current();
    std::unique_lock lock(s.mutex);
    s.done.wait(lock, [&] { return s.queue.empty() && s.running.empty(); });
}

void FileWriter::Settle() {
    Wait();
    DeliverResults();
}

void FileWriter::SetLayer(Layer layer) {
    State& s = *Current();
    std::lock_guard lock(s.mutex);
    s.layer = std::move(layer);
}

}  // namespace platform
