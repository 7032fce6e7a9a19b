#include "platform/NumberText.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

std::string NumberText::groupSeparator = ",";
std::string NumberText::decimalSeparator = ".";
std::vector<int> NumberText::groupSizes = {3};

namespace {
constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;
constexpr int kMaxDigits = 20;  // the most significant digits ever kept (a 64-bit integer)

// A decimal number: value = 0.d1 d2 d3 ... * 10^scale, digits without trailing zeros; no digits
// is zero.
struct Decimal {
    char digits[kMaxDigits + 1] = {};
    int count = 0;
    int scale = 0;
    bool negative = false;
};

// Parses printf's "%.Ne" text (any decimal point the C locale puts in) into its digits and the
// exponent of the first one.
int ParseExponentText(const char* text, char* digits, int* count) {
    int n = 0;
    const char* p = text;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    }
    *count = n;
    return *p ? std::atoi(p + 1) : 0;
}

// Significant digits that make the "%e" text of |x| exact: a finite double is m * 2^e, and with m
// odd its decimal expansion has as many digits as m * 5^-e (e < 0) or m * 2^e (e >= 0).
int ExactPrecision(double x) {
    int exp2 = 0;
    const double fraction = std::frexp(x, &exp2);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int e = exp2 - 53;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    const int bits = 64 - __builtin_clzll(m);
    const double digits = e < 0 ? bits * 0.30103 + (-e) * 0.69898 : (bits + e) * 0.30103;
    return static_cast<int>(digits) + 2;
}

// Increments the first n digits (halves away from zero already decided); returns the new count.
int RoundUp(char* digits, int n, int* scale) {
    int i = n;
    while (i > 0 && digits[i - 1] == '9') --i;
    if (i == 0) {
        digits[0] = '1';
        ++*scale;
        return 1;
    }
    ++digits[i - 1];
    return i;
}

// |x| rounded to `precision` significant digits, halves away from zero on its exact decimal
// expansion. A text of precision + 3 digits settles it unless it lands exactly on a half, which
// may be printf's own rounding (1.0004915f is 1.00049149990...); then the exact expansion decides.
Decimal SignificantDigits(double x, int precision) {
    Decimal d;
    d.negative = std::signbit(x);
    x = std::fabs(x);
    if (x == 0) return d;
    char text[1200];
    char digits[1200];
    int n = 0;
    std::snprintf(text, sizeof text, "%.*e", precision + 2, x);
    int exponent = ParseExponentText(text, digits, &n);
    bool tie = digits[precision] == '5';
    for (int i = precision + 1; tie && i < n; ++i) tie = digits[i] == '0';
    if (tie) {
        const int exact = ExactPrecision(x);
        std::snprintf(text, sizeof text, "%.*e", exact > precision + 2 ? exact : precision + 2, x);
        exponent = ParseExponentText(text, digits, &n);
    }
    d.scale = exponent + 1;
    int keep = precision;
    if (digits[precision] >= '5') keep = RoundUp(digits, precision, &d.scale);
    while (keep > 0 && digits[keep - 1] == '0') --keep;
    std::memcpy(d.digits, digits, keep);
    d.count = keep;
    return d;
}

Decimal IntegerDigits(long long value) {
    Decimal d;
    d.negative = value < 0;
    std::uint64_t magnitude = d.negative ? 0ull - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(magnitude));
    if (magnitude == 0) return d;
    d.scale = n;
    int keep = n;
    while (keep > 0 && text[keep - 1] == '0') --keep;
    std::memcpy(d.digits, text, keep);
    d.count = keep;
    return d;
}

// Rounds to `decimals` places after the point, halves away from zero; zero loses its sign.
void RoundToDecimals(Decimal& d, int decimals) {
    const int pos = d.scale + decimals;
    int i = 0;
    while (i < pos && i < d.count) ++i;
    if (i == pos && i < d.count && d.digits[i] >= '5') {
        i = RoundUp(d.digits, i, &d.scale);
    } else {
        while (i > 0 && d.digits[i - 1] == '0') --i;
    }
    d.count = i;
    if (i == 0) {
        d.scale = 0;
        d.negative = false;
    }
}

struct Pattern {
    bool grouped = false;
    int minInteger = 1;  // '0' placeholders before the point
    int maxDecimals = 0;
    int minDecimals = 0;  // decimals up to the last '0' placeholder always show
};

// "fN" / "FN": N fixed decimals, no grouping. Otherwise a custom pattern of '#', '0', ',' and '.'
// ("#,###0", "#,###0.#0"), with the integer and decimal placeholders counted.
Pattern ParsePattern(const std::string& text) {
    Pattern p;
    if (!text.empty() && (text[0] == 'f' || text[0] == 'F')) {
        p.maxDecimals = p.minDecimals = text.size() > 1 ? std::atoi(text.c_str() + 1) : 2;
        return p;
    }
    p.minInteger = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            p.grouped = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++p.maxDecimals;
                if (c == '0') p.minDecimals = p.maxDecimals;
            } else if (c == '0') {
                ++p.minInteger;
            }
        }
    }
    return p;
}

// Whether a group separator follows the integer digit that has `left` digits after it: the group
// sizes count from the point leftwards, the last one repeating; a size of 0 ends the grouping.
bool GroupEndsBefore(int left) {
    const std::vector<int>& sizes = NumberText::groupSizes;
    int at = 0;
    for (int size : sizes) {
        if (size <= 0) return false;
        at += size;
        if (at >= left) return at == left;
    }
    const int last = sizes.empty() ? 0 : sizes.back();
    return last > 0 && (left - at) % last == 0;
}

// The locale's grouping (one char a group, from the point leftwards; the last repeats, CHAR_MAX
// or a negative value groups no further) as group sizes; none or no first group: threes.
std::vector<int> GroupSizesOf(const char* grouping) {
    std::vector<int> sizes;
    for (const char* g = grouping; g && *g; ++g) {
        if (*g < 0 || *g == CHAR_MAX) {
            sizes.push_back(0);
            break;
        }
        sizes.push_back(*g);
    }
    if (sizes.empty() || sizes[0] == 0) return {3};
    return sizes;
}

std::string Render(Decimal d, const Pattern& p) {
    RoundToDecimals(d, p.maxDecimals);
    std::string out;
    if (d.negative) out += '-';
    auto digitAt = [&](int i) { return i >= 0 && i < d.count ? d.digits[i] : '0'; };
    int integerDigits = d.scale > 0 ? d.scale : 0;
    const int shown = integerDigits > p.minInteger ? integerDigits : p.minInteger;
    for (int k = 0; k < shown; ++k) {
        const int i = integerDigits - shown + k;  // negative: a leading zero the pattern asks for
        out += i < 0 ? '0' : digitAt(i);
        const int left = shown - k - 1;
        if (p.grouped && left > 0 && GroupEndsBefore(left)) out += NumberText::groupSeparator;
    }
    int decimals = p.maxDecimals;
    while (decimals > p.minDecimals && digitAt(d.scale + decimals - 1) == '0') --decimals;
    if (decimals > 0) {
        out += NumberText::decimalSeparator;
        for (int j = 0; j < decimals; ++j) out += digitAt(d.scale + j);
    }
    return out;
}

// The default text: the significant digits, trailing zeros dropped, exponent form ("E+XX",
// "E-XX", two digits at least) when the point falls beyond the precision or before 10^-4.
std::string General(const Decimal& d, int precision) {
    if (d.count == 0) return "0";
    std::string out;
    if (d.negative) out += '-';
    int point = d.scale;
    const bool scientific = point > precision || point < -3;
    if (scientific) point = 1;
    int i = 0;
    if (point > 0) {
        for (; point > 0; --point) out += i < d.count ? d.digits[i++] : '0';
    } else {
        out += '0';
    }
    if (i < d.count || point < 0) {
        out += NumberText::decimalSeparator;
        for (; point < 0; ++point) out += '0';
        while (i < d.count) out += d.digits[i++];
    }
    if (scientific) {
        const int e = d.scale - 1;
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        out += buf;
    }
    return out;
}

const char* NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}
}  // namespace

std::string NumberText::Format(float value, const std::string& pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Render(SignificantDigits(value, kFloatPrecision), ParsePattern(pattern));
}

std::string NumberText::Format(double value, const std::string& pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Render(SignificantDigits(value, kDoublePrecision), ParsePattern(pattern));
}

std::string NumberText::Format(int value, const std::string& pattern) {
    return Render(IntegerDigits(value), ParsePattern(pattern));
}

std::string NumberText::ToText(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(SignificantDigits(value, kFloatPrecision), kFloatPrecision);
}

std::string NumberText::ToText(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(SignificantDigits(value, kDoublePrecision), kDoublePrecision);
}

void NumberText::ReadLocale() {
    const std::lconv* conv = std::localeconv();
    const char* group = conv ? conv->thousands_sep : nullptr;
    const char* point = conv ? conv->decimal_point : nullptr;
    groupSeparator = group && *group ? group : ",";
    decimalSeparator = point && *point ? point : ".";
    groupSizes = GroupSizesOf(conv ? conv->grouping : nullptr);
}

}  // namespace platform
