#pragma once
// Number text with the reference platform's semantics. A float is first rounded to 7 significant
// digits and a double to 15 (halves away from zero), then to the pattern's digits (halves away
// from zero). A negative value that rounds to zero shows no sign. Group and decimal separators
// come from the user's locale (localeconv after setlocale(LC_ALL, "")); under C/POSIX they are
// "," and ".".
//
// Patterns: "#,###0" (grouped whole number), "#,###0.#0" (grouped, two decimals), "f0" to "f3"
// (fixed decimals, no grouping).
#include <string>

namespace platform {

class NumberText {
public:
    static std::string Format(float value, const std::string& pattern);
    static std::string Format(double value, const std::string& pattern);
    static std::string Format(int value, const std::string& pattern);
    // The default text of a float: 7 significant digits, trailing zeros dropped, exponent form
    // ("1E+20", "1E-05") outside 1e-5 .. 1e7.
    static std::string ToText(float value);
    static std::string ToText(double value);  // 15 significant digits

    // Re-reads the locale's separators (call after setlocale).
    static void ReadLocale();
    static std::string groupSeparator;
    static std::string decimalSeparator;
};

}  // namespace platform
