/*
 * Turns the command line into options in one left-to-right pass that stops at the first bad
 * argument, then checks the combinations. Failures are returned as text in the result's error
 * field, so a caller must look at it before using the options.
 */
#include "app/RunOptions.h"

#include <charconv>
#include <cmath>

#include "platform/Files.h"

namespace app {

namespace {

// A number of seconds as --seconds takes it; false for anything else.
bool ReadSeconds(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    double value = 0.0;
    // from_chars ignores the locale and skips no leading spaces; the general format also takes
    // exponents, so 1e3 is 1000.
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // The end must be reached, so 10s is refused even though its 10 was read.
    if (text.empty() || ec != std::errc() || end != last) return false;
    // from_chars accepts inf and nan, hence the finite test. out is written only on success.
    if (!std::isfinite(value) || value < 0.0 || value > kMaxRunSeconds) return false;
    out = value;
    return true;
}

}  // namespace

ParsedRunOptions ParseRunOptions(const std::vector<std::string>& args) {
    ParsedRunOptions parsed;
    RunOptions& o = parsed.run;
    o.dataDir = platform::DefaultDataFolder();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--data-dir" || a == "--seconds" || a == "--screenshot";
        // Checked once for the three options with a value, so the ++i below cannot run past the
        // end.
        if (takesValue && i + 1 >= args.size()) {
            parsed.error = a + " needs a value";
            return parsed;
        }
        if (a == "--data-dir") {
            o.dataDir = args[++i];
        } else if (a == "--seconds") {
            const std::string& v = args[++i];
            if (!ReadSeconds(v, o.seconds)) {
                parsed.error = "--seconds " + v + ": not a number of seconds from 0 to " +
                               std::to_string(static_cast<long long>(kMaxRunSeconds));
                return parsed;
            }
        } else if (a == "--screenshot") {
            o.screenshot = args[++i];
        } else if (a == "--headless") {
            parsed.headless = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--report-first-frame") {
            o.reportFirstFrame = true;
        } else {
            parsed.error = "unknown option " + a;
            return parsed;
        }
    }
    if (parsed.headless && !o.screenshot.empty()) {
        parsed.error = "--headless and --screenshot exclude each other";
    } else if ((parsed.headless || !o.screenshot.empty()) && o.seconds < 0.0) {
        // ReadSeconds refuses negative numbers, so a negative value here is the default: --seconds
        // was not given.
        parsed.error = std::string(parsed.headless ? "--headless" : "--screenshot") + " needs --seconds N";
    }
    return parsed;
}

}  // namespace app
