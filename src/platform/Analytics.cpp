#include "platform/Analytics.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;  // fields in the order written

// Whole numbers as whole numbers ("60"), other values as the shortest number that reads back as
// them; JSON has no NaN or infinity: those are null.
Json Number(double v) {
    if (!std::isfinite(v)) return nullptr;
    constexpr double kExactWholes = 9007199254740992.0;  // 2^53: every whole double below it is exact
    if (std::trunc(v) == v && std::fabs(v) < kExactWholes) return static_cast<std::int64_t>(v);
    return v;
}

// A float goes through its own shortest text ("0.1", not the 0.10000000149011612 its double is),
// which reads back as the same float.
Json Number(float v) {
    if (!std::isfinite(v)) return nullptr;
    char buf[64];
    const auto text = std::to_chars(buf, buf + sizeof buf, v);
    double shortest = 0.0;
    std::from_chars(buf, text.ptr, shortest);
    return Number(shortest);
}

Json ValueJson(const Analytics::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return Number(*f);
    if (const double* d = std::get_if<double>(&value)) return Number(*d);
    Json span;
    span["ticks"] = std::get<TimeSpan>(value).Ticks();
    return span;
}

}  // namespace

std::string Analytics::ToJsonLine(const std::string& eventName, const Dictionary& values) {
    Json line;
    line["event"] = eventName;
    line["time"] = Clock::Current().UtcTicks();
    Json& fields = line["values"] = Json::object();
    for (const auto& [name, value] : values) fields[name] = ValueJson(value);
    // Bytes that are not UTF-8 become U+FFFD: the line is always valid JSON.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Analytics::CustomEvent(const std::string& eventName, const Dictionary& values) {
    return Files::AppendLine(Files::PathOf(fileName), ToJsonLine(eventName, values));
}

std::vector<std::string> Analytics::ReadLines() {
    std::vector<std::string> lines;
    auto text = Files::ReadText(Files::PathOf(fileName));
    if (!text) return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        if (end > start) lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace platform
