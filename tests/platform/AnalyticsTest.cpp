// The analytics lines: the fields in their order, the numbers as the game's values read back, the
// names escaped, and one line a call in the data folder's file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/TempDir.h"

namespace {

using platform::Analytics;

// Checks the text that Analytics builds for an event and the file it appends it to. The fixture
// points the data folder at a temporary one and puts in a clock set to a given time, so a test can
// work out the exact line, time included. Most tests compare the result of ToJsonLine directly;
// the last sends events through CustomEvent and reads the file back.
class AnalyticsLines : public ::testing::Test {
protected:
    void SetUp() override {
        previous = platform::Files::DataFolder();
        platform::Files::SetDataFolder(dir.path());
        platform::Clock::Set(std::make_shared<platform::FrameClock>(
            platform::DateTime(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc)));
    }
    // Runs before the fixture's members are destroyed, so the data folder no longer points into
    // dir when dir goes.
    void TearDown() override {
        platform::Clock::Set(nullptr);
        platform::Files::SetDataFolder(previous);
    }
    // Read separately from the line under test; the two agree because no frame moves the clock in
    // between.
    static std::int64_t Now() { return platform::Clock::Current().UtcTicks(); }

    platform_tests::TempDir dir;
    std::string previous;
};

TEST_F(AnalyticsLines, EachValueKindAsItsText) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* why;
        Analytics::Value value;
        const char* text;
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // literal would take a wider type. A time span is written in ticks of 100 ns: 2 s gives
    // 20000000.
    const Case cases[] = {
        {"int", 3, "3"},
        {"negative int", -2147483647 - 1, "-2147483648"},
        {"whole float", 60.0f, "60"},
        {"float", 0.1f, "0.1"},
        {"float of many digits", 3.3333333f, "3.3333333"},
        {"negative float", -1.5f, "-1.5"},
        {"whole double", 36.0, "36"},
        {"double", 2.5, "2.5"},
        {"a third", 1.0 / 3.0, "0.3333333333333333"},
        {"float NaN", kNaN, "null"},
        {"double infinity", -kInfinity, "null"},
        {"time span", platform::TimeSpan(0, 0, 2), "{\"ticks\":20000000}"},
        {"negative time span", platform::TimeSpan(-1), "{\"ticks\":-1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Analytics::ToJsonLine("E", {{"v", c.value}}),
                  "{\"event\":\"E\",\"time\":" + std::to_string(Now()) + ",\"values\":{\"v\":" + c.text + "}}");
    }
}

// 16777217 is 2^24 + 1, which a float cannot hold, so the array already stores 16777216 and that
// is what must come back.
TEST_F(AnalyticsLines, FloatsReadBackAsTheSameFloat) {
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 4294967296.0f, 1e-7f, 1e30f, -3.4028235e38f,
                            1.17549435e-38f};
    for (float f : floats) {
        SCOPED_TRACE(f);
        const auto line = nlohmann::json::parse(Analytics::ToJsonLine("E", {{"v", f}}));
        EXPECT_EQ(line["values"]["v"].get<float>(), f);
    }
}

TEST_F(AnalyticsLines, NamesAreEscapedAndValuesComeInNameOrder) {
    Analytics::Dictionary values;
    values["b"] = 2;
    // The quote, backslash, newline, tab and control byte each need an escape in JSON, while the
    // valid UTF-8 of the next name passes through unchanged.
    values["a \"quoted\" \\ name\n\t\x01"] = 1;
    values["caf\xc3\xa9"] = 3;
    values["bad \xff"] = 4;  // not UTF-8: a replacement character, the line stays valid JSON
    const std::string line = Analytics::ToJsonLine("Zoo \"Opened\"", values);
    // "b" was inserted first but comes second, and the byte ff has become ef bf bd, the UTF-8 form
    // of U+FFFD.
    EXPECT_EQ(line, "{\"event\":\"Zoo \\\"Opened\\\"\",\"time\":" + std::to_string(Now()) +
                        ",\"values\":{\"a \\\"quoted\\\" \\\\ name\\n\\t\\u0001\":1,\"b\":2,\"bad \xef\xbf\xbd\":4,"
                        "\"caf\xc3\xa9\":3}}");
    EXPECT_EQ(Analytics::ToJsonLine("E", {}), "{\"event\":\"E\",\"time\":" + std::to_string(Now()) + ",\"values\":{}}");
}

TEST_F(AnalyticsLines, EveryEventIsOneLineOfTheFile) {
    EXPECT_TRUE(Analytics::ReadLines().empty());
    ASSERT_TRUE(Analytics::CustomEvent("First", {{"n", 1}}));
    // Unescaped, the newline in this name would split the event in two and ReadLines would return
    // three lines.
    ASSERT_TRUE(Analytics::CustomEvent("Second\nline", {}));
    const auto lines = Analytics::ReadLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Analytics::ToJsonLine("First", {{"n", 1}}));
    EXPECT_EQ(lines[1], Analytics::ToJsonLine("Second\nline", {}));
    // The raw text also shows that the last line ends with a newline, which the split lines cannot
    // tell.
    EXPECT_EQ(platform::Files::ReadText(dir / Analytics::fileName), lines[0] + "\n" + lines[1] + "\n");
}

}  // namespace
