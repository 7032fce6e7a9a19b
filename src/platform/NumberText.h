#pragma once
// Number text with the reference platform's semantics. A float is first rounded to 7 significant
// digits and a double to 15 (halves away from zero), then to the pattern's digits (halves away
// from zero). A negative value that rounds to zero shows no sign. Group and decimal separators
// come from the user's locale (localeconv after setlocale(LC_ALL, "")); under C/POSIX they are
// "," and ".". So do the group sizes (the locale's LC_NUMERIC grouping), read as the reference
// platform's group sizes: from the decimal point leftwards, each entry the digits of one group,
// the last entry repeating, a last 0 grouping no further ({3, 2}: 95,65,06,923; {3, 0}:
// 1234567,890). A locale without grouping (C/POSIX) groups in threes.
//
// Patterns: "#,###0" (grouped whole number), "#,###0.#0" (grouped, two decimals), "f0" to "f3"
// (fixed decimals, no grouping).
#include <string>
#include <vector>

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

    // Re-reads the locale's separators and group sizes (call after setlocale).
    static void ReadLocale();
    static std::string groupSeparator;
    static std::string decimalSeparator;
    static std::vector<int> groupSizes;
};

}  // namespace platform
