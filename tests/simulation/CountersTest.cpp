// Floats to stored 32-bit whole numbers: NaN, the infinities and values past either end saturate;
// within range the conversion truncates towards zero, and the stored rounding takes halves to even.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "simulation/Counters.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
    float v;
    int expected;
};

TEST(Counters, SaturateFloatToInt) {
    const Case cases[] = {
        {kNaN, 0},
        {-kNaN, 0},
        {kInf, INT_MAX},
        {-kInf, INT_MIN},
        {std::numeric_limits<float>::max(), INT_MAX},
        {std::numeric_limits<float>::lowest(), INT_MIN},
        {1e10f, INT_MAX},
        {-1e10f, INT_MIN},
        {2147483648.0f, INT_MAX},       // 2^31, one past the largest int
        {2147483520.0f, 2147483520},    // the largest float below 2^31
        {-2147483648.0f, INT_MIN},      // -2^31 itself is in range
        {-2147483904.0f, INT_MIN},      // the next float below it
        {0.0f, 0},
        {-0.0f, 0},
        {0.5f, 0},                      // halves truncate towards zero
        {-0.5f, 0},
        {2.5f, 2},
        {-2.5f, -2},
        {7.999f, 7},
        {-7.999f, -7},
        {16777216.0f, 16777216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(SaturateFloatToInt(c.v), c.expected);
    }
}

TEST(Counters, RoundToIntEvenTakesHalvesToEvenAndSaturates) {
    const Case cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {2.4999f, 2}, {2.5001f, 3},
        {kNaN, 0}, {kInf, INT_MAX}, {-kInf, INT_MIN}, {3e9f, INT_MAX}, {-3e9f, INT_MIN},
        {2147483520.0f, 2147483520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(RoundToIntEven(c.v), c.expected);
    }
}

}  // namespace
