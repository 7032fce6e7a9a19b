/*
 * Turns numbers into short texts by walking a table of thresholds from the top and dividing by the
 * first one reached. Values below the tables fall through to plain formats. Money and weight have
 * separate tables, and the double version repeats the money steps at double precision.
 */
#include "simulation/NumberConverter.h"

#include "platform/NumberText.h"

using platform::NumberText;

namespace {

// Keeps the threshold in both types because 1e33f is not exactly 1e33; each version compares and
// divides in its own precision.
struct Suffix {
    float threshold;
    double thresholdDouble;
    const char* text;
};

// Highest first; the first threshold the value reaches is taken.
constexpr Suffix kMoney[] = {
    {1e33f, 1e33, " D"}, {1e30f, 1e30, " N"}, {1e27f, 1e27, " O"}, {1e24f, 1e24, " S"},
    {1e21f, 1e21, " s"}, {1e18f, 1e18, " Q"}, {1e15f, 1e15, " q"}, {1e12f, 1e12, " Tri"},
    {1e9f, 1e9, " Bil"}, {1e6f, 1e6, " Mil"},
};

struct WeightStep {
    float threshold;
    const char* text;
};

// Also has to run from highest to lowest, since the first match wins.
constexpr WeightStep kWeight[] = {
    {1e30f, " x 10^27 kg"}, {1e27f, " x 10^24 kg"}, {1e24f, " x 10^21 kg"}, {1e21f, " x 10^18 kg"},
    {1e18f, " x 10^15 kg"}, {1e15f, " x 10^12 kg"}, {1e12f, " x 10^9 kg"},  {1e9f, " x 10^6 kg"},
};

// 2500000 reaches 1e6 and becomes 2.5 with " Mil". A negative value reaches no threshold, so it
// gets the last format whatever its size.
std::string MoneyForm(float v) {
    for (const Suffix& s : kMoney)
        if (v >= s.threshold) return NumberText::Format(v / s.threshold, "f2") + s.text;
    if (v >= 1000.0f) return NumberText::Format(v, "#,###0");
    return NumberText::Format(v, "#,###0.#0");
}

// Takes grams, so each text's exponent is three below its threshold's: 5e9 g divides to 5 and
// reads as 5 x 10^6 kg. From 1000 g up to 1e9 g the value is shown in plain kilograms.
std::string WeightForm(float v) {
    for (const WeightStep& s : kWeight)
        if (v >= s.threshold) return NumberText::Format(v / s.threshold, "f2") + s.text;
    if (v >= 1e3f) return NumberText::Format(v / 1e3f, "#,###0") + " kg";
    return NumberText::Format(v, "#,###0.#0") + " g";
}

}  // namespace

std::string NumberConverter::ShortMoney(float value) { return MoneyForm(value); }

void NumberConverter::CreateInstance() {
    if (!instance) instance = this;
}

std::string NumberConverter::GetNumberIntoString(float valueToConvert, bool weightConvert, bool /*doubleValue*/) {
    return weightConvert ? WeightForm(valueToConvert) : MoneyForm(valueToConvert);
}

// Formats only when doubleValue is true, and ignores weightConvert: there is no weight form for
// doubles.
std::string NumberConverter::GetNumberIntoStringDouble(double valueToConvert, bool /*weightConvert*/, bool doubleValue) {
    if (!doubleValue) return "";
    for (const Suffix& s : kMoney)
        if (valueToConvert >= s.thresholdDouble)
            return NumberText::Format(valueToConvert / s.thresholdDouble, "f2") + s.text;
    if (valueToConvert >= 1000.0) return NumberText::Format(valueToConvert, "#,###0");
    return NumberText::Format(valueToConvert, "#,###0.#0");
}
