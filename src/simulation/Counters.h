#pragma once
// 32-bit counters and stored whole numbers never wrap: additions and conversions saturate at the
// ends of the 32-bit range.
#include <climits>
#include <cmath>
#include <cstdint>

inline int SaturateToInt(std::int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

inline void AddSaturating(int& counter, std::int64_t amount) {
    counter = SaturateToInt(static_cast<std::int64_t>(counter) + amount);
}

// A float that is already whole (or about to be truncated) to a 32-bit int; NaN gives 0.
inline int SaturateFloatToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

// The same for a double (a catch-up amount computed over seconds away); NaN gives 0.
inline int SaturateDoubleToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return INT_MAX;
    if (v < -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

// Stored rounding: the nearest whole number, halves to even, saturated into 32 bits.
inline int RoundToIntEven(float v) { return SaturateFloatToInt(std::nearbyint(v)); }
