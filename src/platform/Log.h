#pragma once
// Log: information and warning lines to stderr and to pellbrook.log in the data folder.
// The last lines are kept in memory so tests can read what was logged.
#include <deque>
#include <string>

namespace platform {

class Log {
public:
    enum class Level { Info, Warning };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(const std::string& text);
    static void Warning(const std::string& text);

    // Opens (appends to) the log file; an empty path logs to stderr only.
    static void SetFile(const std::string& path);
    static void SetEcho(bool toStderr);  // tests keep stderr quiet
    static const std::deque<Line>& Recent();
    static bool Contains(const std::string& text);  // any recent line equal to text
    static bool ContainsStart(const std::string& start);  // any recent line beginning with start
    static void ClearRecent();

private:
    static void Write(Level level, const std::string& text);
};

}  // namespace platform
