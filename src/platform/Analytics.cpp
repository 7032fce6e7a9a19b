#include "platform/Analytics.h"

#include <charconv>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/JsonText.h"

namespace platform {

namespace {

template <class F>
void AppendFloating(std::string& out, F v) {
    if (!std::isfinite(v)) {  // JSON has no NaN or infinity
        out += "null";
        return;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);  // shortest round-trip text, locale-free
    out.append(buf, res.ptr);
}

}  // namespace

std::string Analytics::ToJsonLine(const std::string& eventName, const Dictionary& values) {
    std::string out = "{\"event\":";
    JsonText::AppendString(out, eventName);
    out += ",\"time\":" + std::to_string(Clock::Current().UtcTicks());
    out += ",\"values\":{";
    bool first = true;
    for (const auto& [name, value] : values) {
        if (!first) out += ',';
        first = false;
        JsonText::AppendString(out, name);
        out += ':';
        if (const int* i = std::get_if<int>(&value)) {
            out += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            AppendFloating(out, *f);
        } else if (const double* d = std::get_if<double>(&value)) {
            AppendFloating(out, *d);
        } else {
            out += "{\"ticks\":" + std::to_string(std::get<TimeSpan>(value).Ticks()) + "}";
        }
    }
    out += "}}";
    return out;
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
