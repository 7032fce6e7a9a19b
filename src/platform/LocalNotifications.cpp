#include "platform/LocalNotifications.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TimeSpan.h"

extern char** environ;

namespace platform {

namespace {

struct State {
    bool initialized = false;
    bool desktop = false;
    std::vector<LocalNotifications::Pending> pending;
};

State& S() {
    static State s;
    return s;
}

// Whether `program` can be run: a path is checked directly, a bare name is looked up on PATH.
bool Findable(const std::string& program) {
    if (program.empty()) return false;
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) dir = ".";
        std::string full = dir + "/" + program;
        if (::access(full.c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool HasUserSession() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return (runtime && *runtime) || (bus && *bus);
}

// Runs the program with the argument vector (no shell), its output discarded, and waits for it for
// at most a few seconds; a program that has not ended by then is killed. True when it exited 0.
bool RunAndWait(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    for (int waited = 0; waited < 600; ++waited) {  // 600 x 5 ms
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (r < 0 && errno != EINTR) return false;
        timespec pause{0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return false;
}

// One unit name per data folder and identifier, so two games with their own folders never stop
// each other's timers. Unit names allow letters, digits and "-".
std::string UnitName(int identifier) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : Files::DataFolder()) {
        h ^= c;
        h *= 16777619u;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", h);
    return std::string("pellbrook-notification-") + hex + "-" + std::to_string(identifier);
}

void StopUnit(const std::string& unit) {
    if (unit.empty()) return;
    RunAndWait({LocalNotifications::timerControl, "--user", "stop", unit + ".timer"});
}

bool WriteRecord(const std::vector<LocalNotifications::Pending>& pending) {
    return Files::WriteAtomic(Files::PathOf(LocalNotifications::kRecordName), LocalNotifications::ToJson(pending));
}

// The record is small and the game's own; a longer text is not one it wrote.
constexpr std::size_t kMaxRecordBytes = 1 << 20;
// The record's containers: the record (depth 0), its "pending" array (1) and the entries (2).
constexpr int kMaxRecordDepth = 2;

// A field of an entry: a missing one keeps `out` as it is; one of another type fails the record.
bool Field(const nlohmann::json& entry, const char* key, std::int64_t& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (it->is_number_unsigned()) {
        const std::uint64_t u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (!it->is_number_integer()) return false;
    out = it->get<std::int64_t>();
    return true;
}

bool Field(const nlohmann::json& entry, const char* key, std::string& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// One entry: a flat object; fields it does not know are skipped.
bool ReadEntry(const nlohmann::json& entry, LocalNotifications::Pending& p) {
    if (!entry.is_object()) return false;
    std::int64_t identifier = p.identifier;
    if (!Field(entry, "identifier", identifier) || identifier < INT32_MIN || identifier > INT32_MAX) return false;
    p.identifier = static_cast<int>(identifier);
    return Field(entry, "title", p.title) && Field(entry, "text", p.text) &&
           Field(entry, "delaySeconds", p.delaySeconds) && Field(entry, "fireAtUtcTicks", p.fireAtUtcTicks) &&
           Field(entry, "unit", p.unit);
}

}  // namespace

std::string LocalNotifications::ToJson(const std::vector<Pending>& pending) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const Pending& p : pending) {
        nlohmann::ordered_json entry;
        entry["identifier"] = p.identifier;
        entry["title"] = p.title;
        entry["text"] = p.text;
        entry["delaySeconds"] = p.delaySeconds;
        entry["fireAtUtcTicks"] = p.fireAtUtcTicks;
        entry["unit"] = p.unit;
        entries.push_back(std::move(entry));
    }
    nlohmann::ordered_json record;
    record["pending"] = std::move(entries);
    // Bytes that are not UTF-8 become U+FFFD: the record is always valid JSON.
    return record.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool LocalNotifications::FromJson(const std::string& text, std::vector<Pending>& out) {
    if (text.size() > kMaxRecordBytes) return false;
    // Containers deeper than the record's own are dropped as they are read and fail the record.
    bool tooDeep = false;
    const auto bound = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth > kMaxRecordDepth) tooDeep = true;
        return !tooDeep;
    };
    const nlohmann::json record = nlohmann::json::parse(text, bound, /*allow_exceptions=*/false);
    if (tooDeep || record.is_discarded() || !record.is_object()) return false;
    std::vector<Pending> read;
    if (auto it = record.find("pending"); it != record.end()) {
        if (!it->is_array()) return false;
        for (const nlohmann::json& e : *it) {
            Pending p;
            if (!ReadEntry(e, p)) return false;
            read.push_back(std::move(p));
        }
    }
    out = std::move(read);
    return true;
}

void LocalNotifications::Initialize() {
    State& s = S();
    if (s.initialized) return;
    s.initialized = true;
    s.pending.clear();
    s.desktop = allowDesktop && HasUserSession() && Findable(timerRunner) && Findable(notifier);
    if (auto text = Files::ReadText(Files::PathOf(kRecordName))) {
        std::vector<Pending> read;
        if (FromJson(*text, read)) {
            const std::int64_t now = Clock::Current().UtcTicks();
            for (Pending& p : read) {
                if (p.fireAtUtcTicks > now) s.pending.push_back(std::move(p));
            }
        } else {
            Log::Warning("Unreadable notifications record ignored");
        }
    }
}

bool LocalNotifications::Initialized() { return S().initialized; }
bool LocalNotifications::DesktopDelivery() { return S().desktop; }
const std::vector<LocalNotifications::Pending>& LocalNotifications::PendingNotifications() { return S().pending; }

void LocalNotifications::Shutdown() {
    State& s = S();
    s.initialized = false;
    s.desktop = false;
    s.pending.clear();
}

bool LocalNotifications::Schedule(std::int64_t delaySeconds, const std::string& title, const std::string& text,
                                  int identifier) {
    State& s = S();
    if (!s.initialized) Initialize();
    std::vector<Pending> next;
    std::string replacedUnit;
    for (const Pending& p : s.pending) {
        if (p.identifier == identifier) replacedUnit = p.unit;
        else next.push_back(p);
    }
    Pending p;
    p.identifier = identifier;
    p.title = title;
    p.text = text;
    p.delaySeconds = delaySeconds;
    p.fireAtUtcTicks = Clock::Current().UtcTicks() + delaySeconds * TimeSpan::TicksPerSecond;
    // The earlier timer of this identifier goes first: the unit name is reused.
    StopUnit(replacedUnit);
    if (s.desktop) {
        const std::string unit = UnitName(identifier);
        StopUnit(unit);  // a timer left behind by an earlier run with the same identifier
        const std::int64_t after = std::max<std::int64_t>(delaySeconds, 1);
        if (RunAndWait({timerRunner, "--user", "--quiet", "--collect", "--unit=" + unit,
                        "--on-active=" + std::to_string(after) + "s", "--timer-property=AccuracySec=1s", notifier,
                        "--app-name=Pellbrook", "--", title, text})) {
            p.unit = unit;
        } else {
            Log::Warning("Desktop notification timer could not be started");
        }
    }
    next.push_back(p);
    if (!WriteRecord(next)) {
        Log::Warning("Notifications record could not be written");
        s.pending = std::move(next);  // the desktop timer (if any) is real; keep it cancellable
        return false;
    }
    s.pending = std::move(next);
    return true;
}

bool LocalNotifications::CancelAll() {
    State& s = S();
    if (!s.initialized) Initialize();
    if (!WriteRecord({})) return false;
    for (const Pending& p : s.pending) StopUnit(p.unit);
    s.pending.clear();
    return true;
}

}  // namespace platform
