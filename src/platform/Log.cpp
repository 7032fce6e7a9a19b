/*
 * Sends each message to up to three places: stderr while echo is on, the log file while one is
 * open, and an in-memory queue that the lookups search. The queue, stream and flag are
 * function-local statics, made on first use, so logging works even from another file's static
 * initialisation.
 */
#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace platform {

namespace {
constexpr std::size_t kRecentLines = 2000;
std::deque<Log::Line>& RecentLines() {
    static std::deque<Log::Line> lines;
    return lines;
}
std::ofstream& File() {
    static std::ofstream file;
    return file;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
}  // namespace

void Log::Info(const std::string& text) { Write(Level::Info, text); }
void Log::Warning(const std::string& text) { Write(Level::Warning, text); }

void Log::SetFile(const std::string& path) {
    std::ofstream& f = File();
    if (f.is_open()) f.close();
    if (!path.empty()) f.open(path, std::ios::app);
}

void Log::SetEcho(bool toStderr) { Echo() = toStderr; }

const std::deque<Log::Line>& Log::Recent() { return RecentLines(); }

bool Log::Contains(const std::string& text) {
    for (const Line& l : RecentLines()) {
        if (l.text == text) return true;
    }
    return false;
}

bool Log::ContainsStart(const std::string& start) {
    for (const Line& l : RecentLines()) {
        if (l.text.starts_with(start)) return true;
    }
    return false;
}

void Log::ClearRecent() { RecentLines().clear(); }

void Log::Write(Level level, const std::string& text) {
    const char* tag = level == Level::Info ? "info" : "warning";
    if (Echo()) std::cerr << "[" << tag << "] " << text << "\n";
    std::ofstream& f = File();
    // Flushed per line, so a line already logged does not sit in the stream's buffer if the
    // program dies.
    if (f.is_open()) f << "[" << tag << "] " << text << "\n" << std::flush;
    auto& lines = RecentLines();
    lines.push_back({level, text});
    // One line in, at most one out: the 2001st push drops the oldest.
    if (lines.size() > kRecentLines) lines.pop_front();
}

}  // namespace platform
