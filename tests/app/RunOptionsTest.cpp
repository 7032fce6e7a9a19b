// The game binary's command line: what each argument vector runs, and the one-line reason a bad
// one is refused (the binary prints it and exits 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "platform/Files.h"

// Each row gives the arguments and the complete result expected, so an option that disturbs
// another's field fails too.
TEST(RunOptions, UsableCommandLinesGiveTheirRun) {
    struct Case {
        const char* why;
        std::vector<std::string> args;
        bool headless;
        // -1 when the command line gives no length.
        double seconds;
        std::string dataDir;  // empty: the default data folder
        std::string screenshot;
        bool developer;
        // The default lets rows that do not ask for the report leave this last member out.
        bool reportFirstFrame = false;
    };
    // The options may come in any order: the third row puts --headless last.
    const Case cases[] = {
        {"the window, no options", {}, false, -1.0, "", "", false},
        {"headless", {"--headless", "--seconds", "5", "--data-dir", "/tmp/d"}, true, 5.0, "/tmp/d", "", false},
        {"a fraction, the developer options", {"--developer", "--seconds", "0.25", "--headless"}, true, 0.25, "", "", true},
        {"zero seconds", {"--headless", "--seconds", "0"}, true, 0.0, "", "", false},
        {"the longest run", {"--headless", "--seconds", "1e9"}, true, 1e9, "", "", false},
        {"a screenshot", {"--screenshot", "a.png", "--seconds", "3"}, false, 3.0, "", "a.png", false},
        {"a window with a length", {"--seconds", "10"}, false, 10.0, "", "", false},
        {"a window reporting its first frame", {"--report-first-frame", "--seconds", "2"}, false, 2.0, "", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const app::ParsedRunOptions p = app::ParseRunOptions(c.args);
        EXPECT_EQ(p.error, "");
        EXPECT_EQ(p.headless, c.headless);
        // Exact comparison holds because values such as 0.25, 5 and 1e9 have exact double forms.
        EXPECT_EQ(p.run.seconds, c.seconds);
        // An empty dataDir in the row stands for the platform's default, asked for here because it
        // is not a fixed string.
        EXPECT_EQ(p.run.dataDir, c.dataDir.empty() ? platform::DefaultDataFolder() : c.dataDir);
        EXPECT_EQ(p.run.screenshot, c.screenshot);
        EXPECT_EQ(p.run.developer, c.developer);
        EXPECT_EQ(p.run.reportFirstFrame, c.reportFirstFrame);
    }
}

TEST(RunOptions, BadCommandLinesAreRefusedNamingTheOptionAndTheValue) {
    // The common tail of the refusals for a bad length. The option and the value as typed go in
    // front of it.
    const std::string range = ": not a number of seconds from 0 to 1000000000";
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Both ends of the range are allowed: 0 and 1e9 pass in the test above, while -1 and
    // 1000000001 are refused here. 1e400 is too large for a double, and "5x" and "5 " have
    // characters left after the number. An empty value is a bad number, but an absent one "needs a
    // value". A window may run without a length; --headless and --screenshot may not.
    const Case cases[] = {
        {{"--headless", "--seconds", "-1"}, "--seconds -1" + range},
        {{"--headless", "--seconds", "nan"}, "--seconds nan" + range},
        {{"--headless", "--seconds", "NaN"}, "--seconds NaN" + range},
        {{"--headless", "--seconds", "inf"}, "--seconds inf" + range},
        {{"--headless", "--seconds", "-inf"}, "--seconds -inf" + range},
        {{"--headless", "--seconds", "1e300"}, "--seconds 1e300" + range},
        {{"--headless", "--seconds", "1e400"}, "--seconds 1e400" + range},
        {{"--headless", "--seconds", "1000000001"}, "--seconds 1000000001" + range},
        {{"--headless", "--seconds", "5x"}, "--seconds 5x" + range},
        {{"--headless", "--seconds", "5 "}, "--seconds 5 " + range},
        {{"--headless", "--seconds", ""}, "--seconds " + range},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--headless", "--seconds", "5", "--data-dir"}, "--data-dir needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--headless", "--seconds", "5", "--fast"}, "unknown option --fast"},
        {{"--headless"}, "--headless needs --seconds N"},
        {{"--screenshot", "a.png"}, "--screenshot needs --seconds N"},
        {{"--headless", "--screenshot", "a.png", "--seconds", "5"}, "--headless and --screenshot exclude each other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The whole text is compared, so the value must come back as typed: "nan" and "NaN" give
        // different messages.
        EXPECT_EQ(app::ParseRunOptions(c.args).error, c.error);
    }
}
