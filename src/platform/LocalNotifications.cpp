#include "platform/LocalNotifications.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/JsonText.h"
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

// A small reader for the record's own shape: an object with a "pending" array of flat objects
// whose values are strings or integers.
class Reader {
public:
    explicit Reader(const std::string& t) : t_(t) {}

    bool Record(std::vector<LocalNotifications::Pending>& out) {
        if (!Expect('{')) return false;
        if (Peek('}')) return Expect('}') && End();
        for (;;) {
            std::string key;
            if (!String(key) || !Expect(':')) return false;
            if (key == "pending") {
                if (!Array(out)) return false;
            } else if (!SkipScalar()) {
                return false;
            }
            if (Peek(',')) {
                Expect(',');
                continue;
            }
            return Expect('}') && End();
        }
    }

private:
    bool Array(std::vector<LocalNotifications::Pending>& out) {
        if (!Expect('[')) return false;
        if (Peek(']')) return Expect(']');
        for (;;) {
            LocalNotifications::Pending p;
            if (!Entry(p)) return false;
            out.push_back(p);
            if (Peek(',')) {
                Expect(',');
                continue;
            }
            return Expect(']');
        }
    }

    bool Entry(LocalNotifications::Pending& p) {
        if (!Expect('{')) return false;
        if (Peek('}')) return Expect('}');
        for (;;) {
            std::string key;
            if (!String(key) || !Expect(':')) return false;
            bool ok = true;
            if (key == "identifier") {
                std::int64_t v = 0;
                ok = Integer(v) && v >= INT32_MIN && v <= INT32_MAX;
                p.identifier = static_cast<int>(v);
            } else if (key == "title") {
                ok = String(p.title);
            } else if (key == "text") {
                ok = String(p.text);
            } else if (key == "delaySeconds") {
                ok = Integer(p.delaySeconds);
            } else if (key == "fireAtUtcTicks") {
                ok = Integer(p.fireAtUtcTicks);
            } else if (key == "unit") {
                ok = String(p.unit);
            } else {
                ok = SkipScalar();
            }
            if (!ok) return false;
            if (Peek(',')) {
                Expect(',');
                continue;
            }
            return Expect('}');
        }
    }

    bool SkipScalar() {
        Space();
        if (Peek('"')) {
            std::string ignored;
            return String(ignored);
        }
        std::int64_t ignored = 0;
        return Integer(ignored);
    }

    bool Integer(std::int64_t& v) {
        Space();
        bool negative = false;
        if (i_ < t_.size() && t_[i_] == '-') {
            negative = true;
            ++i_;
        }
        if (i_ >= t_.size() || t_[i_] < '0' || t_[i_] > '9') return false;
        std::uint64_t magnitude = 0;
        while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') {
            std::uint64_t digit = static_cast<std::uint64_t>(t_[i_] - '0');
            if (magnitude > (UINT64_MAX - digit) / 10) return false;
            magnitude = magnitude * 10 + digit;
            ++i_;
        }
        const std::uint64_t limit = negative ? std::uint64_t(INT64_MAX) + 1 : std::uint64_t(INT64_MAX);
        if (magnitude > limit) return false;
        v = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
        return true;
    }

    bool String(std::string& out) {
        if (!Expect('"')) return false;
        out.clear();
        while (i_ < t_.size()) {
            char c = t_[i_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) return false;
            char e = t_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        std::uint32_t low = 0;
                        if (i_ + 1 >= t_.size() || t_[i_] != '\\' || t_[i_ + 1] != 'u') return false;
                        i_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        return false;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    bool Hex4(std::uint32_t& v) {
        if (i_ + 4 > t_.size()) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = t_[i_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    void Space() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
    }
    bool Peek(char c) {
        Space();
        return i_ < t_.size() && t_[i_] == c;
    }
    bool Expect(char c) {
        Space();
        if (i_ >= t_.size() || t_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool End() {
        Space();
        return i_ == t_.size();
    }

    const std::string& t_;
    std::size_t i_ = 0;
};

}  // namespace

std::string LocalNotifications::ToJson(const std::vector<Pending>& pending) {
    std::string out = "{\n  \"pending\": [";
    for (std::size_t k = 0; k < pending.size(); ++k) {
        const Pending& p = pending[k];
        out += k ? ",\n    {" : "\n    {";
        out += "\"identifier\": " + std::to_string(p.identifier) + ", \"title\": ";
        JsonText::AppendString(out, p.title);
        out += ", \"text\": ";
        JsonText::AppendString(out, p.text);
        out += ", \"delaySeconds\": " + std::to_string(p.delaySeconds);
        out += ", \"fireAtUtcTicks\": " + std::to_string(p.fireAtUtcTicks) + ", \"unit\": ";
        JsonText::AppendString(out, p.unit);
        out += "}";
    }
    out += pending.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

bool LocalNotifications::FromJson(const std::string& text, std::vector<Pending>& out) {
    std::vector<Pending> read;
    Reader reader(text);
    if (!reader.Record(read)) return false;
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
