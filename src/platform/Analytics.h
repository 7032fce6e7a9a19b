#pragma once
// The analytics service: a custom event is a name and a dictionary of named values (int, float,
// double or time span). Each event becomes one JSON line appended to "analytics.jsonl" in the data
// folder: {"event":"Zoo Opened","time":<UTC ticks>,"values":{"Animals Unlocked Once":2}}, the values
// in name order. A float or a double is written as a whole number when it is one, otherwise as
// the shortest number that reads back as it (NaN and the infinities as null); a time span as its
// ticks ({"ticks":N}). The game never reads anything back; tests read the file.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/TimeSpan.h"

namespace platform {

class Analytics {
public:
    using Value = std::variant<int, float, double, TimeSpan>;
    using Dictionary = std::map<std::string, Value>;

    static inline std::string fileName = "analytics.jsonl";

    // Sends one custom event; false when the line could not be written (the game ignores it).
    static bool CustomEvent(const std::string& eventName, const Dictionary& values);
    // The JSON line an event is written as.
    static std::string ToJsonLine(const std::string& eventName, const Dictionary& values);
    // Every line written so far to the current data folder's file.
    static std::vector<std::string> ReadLines();
};

}  // namespace platform
