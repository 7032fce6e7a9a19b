/*
 * Checks how numbers become text, both through patterns and in the default form, against tables of
 * exact expected strings. A float is first cut to 7 significant digits and a double to 15, and
 * only then rounded to the pattern, so the same value can print differently by type; integers stay
 * exact. The separators and group sizes are statics of NumberText, which the tests set directly or
 * fill from the C locale through ReadLocale. The fixture sets known values before each test and
 * its guard puts the earlier ones back afterwards.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using platform::NumberText;

// Puts the separators, the group sizes and the C locale back whatever a test did to them.
class SeparatorGuard {
public:
    // Copies the values at construction, so the guard must exist before anything changes them.
    SeparatorGuard()
        : group_(NumberText::groupSeparator), decimal_(NumberText::decimalSeparator), sizes_(NumberText::groupSizes) {}
    ~SeparatorGuard() {
        // Goes back to "C", the locale a program starts in, and not to whichever one was set when
        // the guard was made.
        std::setlocale(LC_ALL, "C");
        NumberText::groupSeparator = group_;
        NumberText::decimalSeparator = decimal_;
        NumberText::groupSizes = sizes_;
    }

private:
    std::string group_, decimal_;
    std::vector<int> sizes_;
};

class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        NumberText::groupSeparator = ",";
        NumberText::decimalSeparator = ".";
        NumberText::groupSizes = {3};
    }
    // As a member it is built before SetUp runs, so it holds the values from before the test, and
    // it restores them even when an ASSERT ends the test early.
    SeparatorGuard guard_;
};

TEST_F(NumberTextTest, FloatPatterns) {
    const float inf = std::numeric_limits<float>::infinity();
    // "#,###0" groups the whole part, ".#0" adds two decimals, and "f" with a digit gives that
    // many decimals without grouping. Rounding twice matters: 654321.46875 becomes 654321.5 at 7
    // digits and then 654,322, though it lies below the half. A value that rounds to zero loses
    // its sign, so -0.4 gives "0" while -0.5 gives "-1".
    struct Case { float value; const char* pattern; const char* text; };
    const Case cases[] = {
        // Rounded to 7 significant digits first, then to the pattern, halves away from zero.
        {654321.46875f, "#,###0", "654,322"},
        {1234567.88f, "#,###0", "1,234,568"},
        {1.005f, "f2", "1.01"},
        {0.125f, "#,###0.#0", "0.13"},
        {2.5f, "#,###0", "3"},
        {-0.001f, "f2", "0.00"},
        {1e20f, "#,###0", "100,000,000,000,000,000,000"},
        {123456789.0f, "f0", "123456800"},
        {123456789.0f, "#,###0", "123,456,800"},
        {16777215.0f, "#,###0", "16,777,220"},       // exactly half at the 8th digit
        {3.4028235e38f, "#,###0", "340,282,300,000,000,000,000,000,000,000,000,000,000"},
        {1.45f, "f1", "1.5"},                          // 1.4500000477 -> 1.450000 -> 1.5
        {0.35f, "f1", "0.4"},                          // 0.3499999940 -> 0.3500000 -> 0.4
        {2.675f, "f2", "2.68"},
        {999.995f, "#,###0.#0", "1,000.00"},
        {999.995f, "f2", "1000.00"},
        {999.995f, "f3", "999.995"},
        {999.995f, "f1", "1000.0"},
        {99999.95f, "f1", "100000.0"},
        {99999.95f, "#,###0.#0", "99,999.95"},
        {12345.678f, "f1", "12345.7"},
        {1.0018785f, "f6", "1.001878"},  // 1.0018784999847..., close below the half
        {12345.678f, "f3", "12345.680"},
        {0.0005f, "f3", "0.001"},
        {-0.0005f, "f3", "-0.001"},
        {0.0004f, "f3", "0.000"},
        {1e-10f, "f3", "0.000"},
        {0.1f, "f3", "0.100"},
        {0.0f, "#,###0", "0"},
        {0.0f, "#,###0.#0", "0.00"},
        {-0.0f, "f1", "0.0"},
        {-0.4f, "#,###0", "0"},
        {-0.5f, "f0", "-1"},
        {-2.5f, "#,###0", "-3"},
        {-1234.5f, "#,###0", "-1,235"},
        {-1234567.0f, "#,###0.#0", "-1,234,567.00"},
        {999.0f, "#,###0", "999"},
        {1000.0f, "#,###0", "1,000"},
        {150.0f, "f2", "150.00"},
        {1e6f, "#,###0.#0", "1,000,000.00"},
        {std::nanf(""), "#,###0", "NaN"},
        {inf, "f2", "Infinity"},
        {-inf, "#,###0", "-Infinity"},
    };
    for (const Case& c : cases) {
        // EXPECT lets the loop go on after a failure, and the value and pattern in the message
        // tell which row it was.
        EXPECT_EQ(NumberText::Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
}

TEST_F(NumberTextTest, DoublePatterns) {
    // At 15 digits 654321.46875 keeps its fraction and rounds down to 654,321, where the float
    // gives 654,322. Digits past the fifteenth turn into zeros, as in 123456789012346000.
    struct Case { double value; const char* pattern; const char* text; };
    const Case cases[] = {
        // 15 significant digits first.
        {654321.46875, "#,###0", "654,321"},
        {1.005, "f2", "1.01"},        // 1.00499999999999989 -> 1.00500000000000
        {2.675, "f2", "2.68"},
        {0.125, "#,###0.#0", "0.13"},
        {0.1 + 0.2, "f3", "0.300"},
        {-2.5, "f0", "-3"},
        {-0.004, "f2", "0.00"},
        {1e15, "#,###0", "1,000,000,000,000,000"},
        {123456789012345678.0, "f0", "123456789012346000"},
        {9999999999999.995, "#,###0.#0", "9,999,999,999,999.99"},  // the double is ...994140625
        {1234.5678, "f3", "1234.568"},
        {5e-324, "f3", "0.000"},
        {std::nan(""), "f1", "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
}

TEST_F(NumberTextTest, IntegerPatterns) {
    // Decimals of an integer are always zeros. INT_MIN is here because its positive counterpart
    // does not fit in an int, so negating it as an int would overflow.
    struct Case { int value; const char* pattern; const char* text; };
    const Case cases[] = {
        {0, "#,###0", "0"},
        {7, "#,###0.#0", "7.00"},
        {-1234567, "#,###0", "-1,234,567"},
        {INT_MAX, "#,###0.#0", "2,147,483,647.00"},
        {INT_MIN, "f0", "-2147483648"},
        {INT_MIN, "#,###0", "-2,147,483,648"},
        {42, "f2", "42.00"},
        {123456789, "f1", "123456789.0"},  // exact, no 7-digit rounding
        {100, "f3", "100.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
}

TEST_F(NumberTextTest, DefaultTextOfAFloat) {
    // Up to 7 significant digits with trailing zeros dropped. Plain notation runs from 0.0001 to
    // below 1E+07; outside that range the text has an exponent with a sign and at least two
    // digits, so 1234567 stays plain and 12345678 becomes 1.234568E+07. Negative zero prints as
    // "0".
    struct Case { float value; const char* text; };
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {-3.25f, "-3.25"},
        {150.0f, "150"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {16777215.0f, "1.677722E+07"},
        {1e7f, "1E+07"},
        {1e20f, "1E+20"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {1.2345e-5f, "1.2345E-05"},
        {3.4028235e38f, "3.402823E+38"},
        {1.401298e-45f, "1.401298E-45"},
        {654321.46875f, "654321.5"},
        {1.005f, "1.005"},
        {0.3f, "0.3"},
        {1.0004915f, "1.000491"},  // 1.00049149990..., close below the half
        {1.0000875f, "1.000087"},
        {std::nanf(""), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ToText(c.value), c.text) << c.value;
}

TEST_F(NumberTextTest, DefaultTextOfADouble) {
    // The same form with 15 digits, so the switch to an exponent comes at 1E+15. The sum 0.1 + 0.2
    // is slightly more than 0.3 as a double, but the difference lies past the fifteenth digit.
    // 5e-324 is the smallest positive double and prints with its nearest 15 digits.
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-1.5e300, "-1.5E+300"},
        {1e-300, "1E-300"},
        {5e-324, "4.94065645841247E-324"},
        {654321.46875, "654321.46875"},
        {12.34567890123515, "12.3456789012351"},  // 12.345678901235149993..., close below the half
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ToText(c.value), c.text) << c.value;
}

TEST_F(NumberTextTest, Separators) {
    NumberText::groupSeparator = ".";
    NumberText::decimalSeparator = ",";
    // The decimals are zeros because 7 digits of 1234567.88 leave only 1234568.
    EXPECT_EQ(NumberText::Format(1234567.88f, "#,###0.#0"), "1.234.568,00");
    EXPECT_EQ(NumberText::Format(-1234, "#,###0"), "-1.234");
    EXPECT_EQ(NumberText::Format(2.5f, "f1"), "2,5");
    EXPECT_EQ(NumberText::ToText(1.2345e-5f), "1,2345E-05");
    // One separator may take several bytes, so it has to be inserted as a whole string and not as
    // a single character.
    NumberText::groupSeparator = "\u202f";  // a multi-byte separator
    EXPECT_EQ(NumberText::Format(1234567, "#,###0"), "1\u202f234\u202f567");

    // Under C/POSIX localeconv has no group separator: "," stands in.
    std::setlocale(LC_ALL, "C");
    // Replaces the separators set by hand above with those of the current C locale.
    NumberText::ReadLocale();
    EXPECT_EQ(NumberText::groupSeparator, ",");
    EXPECT_EQ(NumberText::decimalSeparator, ".");
    EXPECT_EQ(NumberText::groupSizes, std::vector<int>{3});
    EXPECT_EQ(NumberText::Format(1234567.88f, "#,###0.#0"), "1,234,568.00");
}

// Group sizes as the reference platform reads them: from the right, the last size repeats, a last
// 0 groups no further.
TEST_F(NumberTextTest, GroupSizes) {
    // For {3, 4, 0}, 1234567890123 is cut from the right into 123, then 7890, and the 0 leaves
    // 123456 whole. For {2, 3, 4} the cuts are 45, 123, 7890 and 3456, with 12 left over. An empty
    // list means no grouping at all.
    struct Case { std::vector<int> sizes; double value; const char* pattern; const char* text; };
    const Case cases[] = {
        {{3, 2}, 956506923, "#,###0", "95,65,06,923"},
        {{3, 2}, -956506923, "#,###0", "-95,65,06,923"},
        {{3, 2}, 1234567.25, "#,###0.#0", "12,34,567.25"},
        {{3, 2}, 100000, "#,###0", "1,00,000"},
        {{3, 2}, 99999, "#,###0", "99,999"},
        {{3, 2}, 999, "#,###0", "999"},
        {{3, 2}, 1234567, "f0", "1234567"},  // fixed patterns never group
        {{3}, 1234567, "#,###0", "1,234,567"},
        {{3, 0}, 1234567890, "#,###0", "1234567,890"},
        {{3, 4, 0}, 1234567890123, "#,###0", "123456,7890,123"},
        {{2, 3, 4}, 123456789012345, "#,###0", "12,3456,7890,123,45"},
        {{}, 1234567, "#,###0", "1234567"},
    };
    for (const Case& c : cases) {
        NumberText::groupSizes = c.sizes;
        EXPECT_EQ(NumberText::Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
    // Every overload groups alike.
    NumberText::groupSizes = {3, 2};
    // The table goes through the double overload, so the int and float overloads are called here.
    EXPECT_EQ(NumberText::Format(956506923, "#,###0"), "95,65,06,923");
    EXPECT_EQ(NumberText::Format(1234567.0f, "#,###0.#0"), "12,34,567.00");
}

// The group sizes of the locale the game runs under (en_IN comes with locales-all, which
// scripts/setup.sh installs).
TEST_F(NumberTextTest, GroupSizesOfTheLocale) {
    // setlocale returns null when the locale is not installed; the test stops there, since
    // ReadLocale would read the wrong one.
    ASSERT_NE(std::setlocale(LC_ALL, "en_IN.UTF-8"), nullptr) << "the en_IN locale is missing (locales-all)";
    NumberText::ReadLocale();
    EXPECT_EQ(NumberText::groupSizes, (std::vector<int>{3, 2}));
    EXPECT_EQ(NumberText::Format(956506923, "#,###0"), "95,65,06,923");
    // Rounding to 7 digits comes before grouping: 1234567.88 becomes 1234568 and is then split as
    // 12,34,568.
    EXPECT_EQ(NumberText::Format(1234567.88f, "#,###0.#0"), "12,34,568.00");
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE locale is missing (locales-all)";
    NumberText::ReadLocale();
    // A repeated last size makes {3, 3} group just as {3} does, and the dots in the next result
    // come from this locale.
    EXPECT_EQ(NumberText::groupSizes, (std::vector<int>{3, 3}));
    EXPECT_EQ(NumberText::Format(956506923, "#,###0"), "956.506.923");
}

}  // namespace
