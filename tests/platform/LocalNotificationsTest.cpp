// The local-notification scheduler: the pending record, replacing by identifier, cancelling, the
// record surviving a restart, write failures, and the desktop timers started with literal
// arguments and stopped again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "platform/TempDir.h"

namespace {

using platform::LocalNotifications;

// The scheduler, log, files and clock keep their settings in statics, so each test begins with the
// scheduler shut down, its own temporary data folder and a clock set to a fixed instant. SetUp
// leaves Initialize to the tests, because what it finds depends on the programs and record files
// they prepare first.
class Notifier : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Files::SetDataFolder(dir.path());
        clock = std::make_shared<platform::FrameClock>(
            platform::DateTime(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc));
        platform::Clock::Set(clock);
        LocalNotifications::Shutdown();
        // TearDown reads this list back by index: 0 is the timer runner, 1 the timer control, 2
        // the notifier. Both places must keep the same order.
        saved = {LocalNotifications::timerRunner, LocalNotifications::timerControl, LocalNotifications::notifier};
        savedAllow = LocalNotifications::allowDesktop;
        // With desktop delivery off, a test exercises the record alone. Tests that need timers
        // turn this on before they call Initialize.
        LocalNotifications::allowDesktop = false;
    }
    void TearDown() override {
        LocalNotifications::Shutdown();
        LocalNotifications::timerRunner = saved[0];
        LocalNotifications::timerControl = saved[1];
        LocalNotifications::notifier = saved[2];
        LocalNotifications::allowDesktop = savedAllow;
        platform::Clock::Set(nullptr);
        // The flag stays set until a write uses it up, so a test that ended early could otherwise
        // make a write in the next test fail.
        platform::Files::failNextWriteBeforeRename = false;
    }
    // Parses the file on disk instead of asking the scheduler, so a test can tell what was saved
    // from what is held in memory. A missing or unreadable file fails the test, even where an
    // empty record is expected.
    std::vector<LocalNotifications::Pending> Record() {
        std::vector<LocalNotifications::Pending> out;
        auto text = platform::Files::ReadText(dir / "notifications.json");
        EXPECT_TRUE(text.has_value());
        if (text) {
            EXPECT_TRUE(LocalNotifications::FromJson(*text, out)) << *text;
        }
        return out;
    }
    // A script that appends each of its arguments as "[arg]" on its own line, then "--" to `log`.
    std::string Recorder(const std::string& name, const std::string& log) {
        const std::string path = dir / name;
        // "$@" passes each argument on whole, and the brackets make its start and end visible, so
        // an argument split at a space would show up as two lines. The log is opened for
        // appending, so several runs add up in one file.
        EXPECT_TRUE(platform::Files::WriteAtomic(
            path, "#!/bin/sh\n{ for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; echo --; } >> '" + log + "'\n"));
        // The script is started as a program, which needs the execute permission.
        EXPECT_EQ(::chmod(path.c_str(), 0755), 0);
        return path;
    }
    // A file that does not exist gives an empty list, the same as a program that was never run.
    static std::vector<std::string> Lines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    platform_tests::TempDir dir;
    // Shared with platform::Clock, so Jump moves the time that the scheduler sees.
    std::shared_ptr<platform::FrameClock> clock;
    std::vector<std::string> saved;
    bool savedAllow = true;
};

// Identifier 2 is scheduled, then 3, then 2 again. The second use of 2 removes the old entry and
// adds the new one at the end, which is why the record reads 3, 2 and not 2, 3.
TEST_F(Notifier, ScheduleReplacesByIdentifierAndCancelClearsTheRecord) {
    LocalNotifications::Initialize();
    EXPECT_FALSE(LocalNotifications::DesktopDelivery());
    ASSERT_TRUE(LocalNotifications::Schedule(7200, "Pellbrook", "first", 2));
    ASSERT_TRUE(LocalNotifications::Schedule(259200, "Pellbrook", "three days", 3));
    clock->Jump(10);
    ASSERT_TRUE(LocalNotifications::Schedule(60, "Pellbrook", "again", 2));

    auto record = Record();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].identifier, 3);
    EXPECT_EQ(record[0].text, "three days");
    EXPECT_EQ(record[0].delaySeconds, 259200);
    EXPECT_EQ(record[1].identifier, 2);
    EXPECT_EQ(record[1].text, "again");
    const std::int64_t start = platform::DateTime(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc).Ticks();
    // The clock had moved on 10 seconds before the 60-second delay was asked for, so the entry
    // fires 10 + 60 = 70 seconds after the start.
    EXPECT_EQ(record[1].fireAtUtcTicks, start + 70 * platform::TimeSpan::TicksPerSecond);
    EXPECT_EQ(record[1].unit, "");
    EXPECT_EQ(LocalNotifications::PendingNotifications().size(), 2u);

    ASSERT_TRUE(LocalNotifications::CancelAll());
    // Cancelling leaves a readable file with no entries in it; Record would fail if the file had
    // been removed.
    EXPECT_TRUE(Record().empty());
    EXPECT_TRUE(LocalNotifications::PendingNotifications().empty());
}

// Shutdown followed by Initialize plays the part of a restart, with the file as the only link
// between the two. After a jump of 100 seconds the entry with delay 100 is due exactly now and
// counts as fired, while the one with delay 1000 has 900 seconds left.
TEST_F(Notifier, ARestartKeepsWhatIsStillPendingAndDropsWhatHasFired) {
    LocalNotifications::Initialize();
    ASSERT_TRUE(LocalNotifications::Schedule(100, "Pellbrook", "soon", 2));
    ASSERT_TRUE(LocalNotifications::Schedule(1000, "Pellbrook", "later", 3));
    LocalNotifications::Shutdown();
    clock->Jump(100);  // the first is due now: delivered
    LocalNotifications::Initialize();
    ASSERT_EQ(LocalNotifications::PendingNotifications().size(), 1u);
    EXPECT_EQ(LocalNotifications::PendingNotifications()[0].identifier, 3);

    // An unreadable record is ignored with a warning.
    LocalNotifications::Shutdown();
    ASSERT_TRUE(platform::Files::WriteAtomic(dir / "notifications.json", std::string("{\"pending\": [{\"identifier\": ")));
    // Emptied here so that the warning found below can only come from the Initialize that follows.
    platform::Log::ClearRecent();
    LocalNotifications::Initialize();
    EXPECT_TRUE(LocalNotifications::PendingNotifications().empty());
    EXPECT_TRUE(platform::Log::Contains("Unreadable notifications record ignored"));
}

TEST_F(Notifier, AFailedRecordWriteReportsFailureAndKeepsThePreviousRecord) {
    LocalNotifications::Initialize();
    ASSERT_TRUE(LocalNotifications::Schedule(100, "Pellbrook", "kept", 2));
    platform::Files::failNextWriteBeforeRename = true;
    // When the write fails, the entry must remain both in memory and in the file, so that the two
    // still agree and the caller can try again.
    EXPECT_FALSE(LocalNotifications::CancelAll());
    EXPECT_EQ(LocalNotifications::PendingNotifications().size(), 1u);
    ASSERT_EQ(Record().size(), 1u);
    EXPECT_EQ(Record()[0].text, "kept");
    // This succeeds without resetting the flag, since the flag fails a single write.
    EXPECT_TRUE(LocalNotifications::CancelAll());
    EXPECT_TRUE(Record().empty());
}

TEST_F(Notifier, RecordTextRoundTripsAnyStringAndRejectsBrokenText) {
    LocalNotifications::Pending p;
    p.identifier = -7;
    p.title = "quote \" back\\slash\nnew line\ttab \x01 ctl";
    p.text = "caf\xc3\xa9 \xf0\x9f\xa6\x8e $(rm -rf /) `x` ';'";
    p.delaySeconds = 259200;
    p.fireAtUtcTicks = INT64_MIN;
    p.unit = "u";
    std::vector<LocalNotifications::Pending> back;
    // The same entry goes in twice and the second copy is compared, which also covers the
    // separator between entries and the parser's state after the first one.
    ASSERT_TRUE(LocalNotifications::FromJson(LocalNotifications::ToJson({p, p}), back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].identifier, p.identifier);
    EXPECT_EQ(back[1].title, p.title);
    EXPECT_EQ(back[1].text, p.text);
    EXPECT_EQ(back[1].delaySeconds, p.delaySeconds);
    EXPECT_EQ(back[1].fireAtUtcTicks, p.fireAtUtcTicks);
    std::vector<LocalNotifications::Pending> escaped;
    ASSERT_TRUE(LocalNotifications::FromJson(
        "{\"pending\":[{\"title\":\"\\u00e9\\ud83e\\udd8e\\/\"}], \"other\": 1}", escaped));
    EXPECT_EQ(escaped.at(0).title, "\xc3\xa9\xf0\x9f\xa6\x8e/");

    // Besides cut-off text, these cover an identifier too large for 32 bits, half of a surrogate
    // pair on its own, a delay too large for 64 bits, and text after the closing brace.
    const char* broken[] = {
        "", "{", "{\"pending\": [}", "{\"pending\": [{\"identifier\": 99999999999}]}",
        "{\"pending\": [{\"title\": \"\\ud800\"}]}", "{\"pending\": [{\"delaySeconds\": 99999999999999999999}]}",
        "{\"pending\": []} trailing", "{\"pending\": [{\"title\": \"open}]}",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::vector<LocalNotifications::Pending> out;
        EXPECT_FALSE(LocalNotifications::FromJson(text, out));
    }
}

TEST_F(Notifier, HostileRecordsFailWithoutHarmAndTheRecordKeepsWhatItHad) {
    // 200,000 nested arrays would exhaust the stack of a parser that recursed without a depth
    // limit.
    const std::string deep = "{\"pending\": [{\"title\": " + std::string(200000, '[') + std::string(200000, ']') + "}]}";
    // 2 << 20 is 2,097,152 characters, so this text is well-formed JSON that is refused for its
    // length.
    const std::string huge = "{\"pending\": [{\"title\": \"" + std::string(2 << 20, 'x') + "\"}]}";
    // Numbers must be plain integers: 2.0 and 1e3 are refused although their values are whole, and
    // so is "2" in quotes. 2147483648 is one more than a 32-bit identifier can hold.
    const std::string hostile[] = {
        deep,
        "{\"pending\": [{\"unit\": {\"a\": 1}}]}",             // a container inside an entry
        huge,                                                     // far longer than any record
        "[]",                                                     // not an object
        "{\"pending\": {}}",                                      // entries not in an array
        "{\"pending\": [2]}",                                     // an entry not an object
        "{\"pending\": [{\"title\": 5}]}",                        // a field of the wrong type
        "{\"pending\": [{\"identifier\": \"2\"}]}",
        "{\"pending\": [{\"identifier\": 2.0}]}",
        "{\"pending\": [{\"identifier\": 2147483648}]}",
        "{\"pending\": [{\"delaySeconds\": 9223372036854775808}]}",  // past the 64-bit range
        "{\"pending\": [{\"fireAtUtcTicks\": 1e3}]}",
        "{\"pending\": [{\"text\": \"\xff\xfe\"}]}",              // not UTF-8
        "{\"pending\": [{\"text\": \"a\x01b\"}]}",                 // a raw control character
        "{\"pending\": [],}",
        "{\"pending\": [{\"title\": \"a\"}] /* comment */}",
    };
    for (const std::string& text : hostile) {
        SCOPED_TRACE(text.substr(0, 80));
        // The list starts with one entry to show that a failed parse leaves the caller's list
        // untouched, with no half-read entries added.
        std::vector<LocalNotifications::Pending> out(1);
        out[0].title = "kept";
        EXPECT_FALSE(LocalNotifications::FromJson(text, out));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].title, "kept");
    }

    // What the record may hold beside its own fields, and the extremes of its numbers.
    std::vector<LocalNotifications::Pending> read;
    // Unknown keys may hold values of other kinds, nested ones included, both beside "pending" and
    // inside an entry. The empty second entry shows that absent fields keep their defaults.
    ASSERT_TRUE(LocalNotifications::FromJson(
        "{\"version\": [1, {\"x\": null}], \"pending\": [{\"identifier\": -2147483648, \"extra\": true,"
        " \"delaySeconds\": 9223372036854775807, \"fireAtUtcTicks\": -9223372036854775808}, {}]}",
        read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].identifier, INT32_MIN);
    EXPECT_EQ(read[0].delaySeconds, INT64_MAX);
    EXPECT_EQ(read[0].fireAtUtcTicks, INT64_MIN);
    EXPECT_EQ(read[1].identifier, 0);
    EXPECT_EQ(read[1].title, "");
    // A record without "pending" is valid and means no entries. Success replaces the list, so the
    // two entries read above are gone.
    ASSERT_TRUE(LocalNotifications::FromJson("{}", read));
    EXPECT_TRUE(read.empty());

    // A hostile file at start-up is ignored with a warning, as any unreadable record.
    ASSERT_TRUE(platform::Files::WriteAtomic(dir / "notifications.json", deep));
    platform::Log::ClearRecent();
    LocalNotifications::Initialize();
    EXPECT_TRUE(LocalNotifications::PendingNotifications().empty());
    EXPECT_TRUE(platform::Log::Contains("Unreadable notifications record ignored"));
}

// ToJson does the replacing, since FromJson refuses bytes that are not UTF-8. The stray 0xFF and
// the lead byte 0xC3 with nothing after it each become one U+FFFD, the bytes EF BF BD.
TEST_F(Notifier, TextThatIsNotUtf8IsRecordedWithReplacementCharacters) {
    LocalNotifications::Pending p;
    p.title = "bad \xff byte";
    p.text = "cut \xc3";
    std::vector<LocalNotifications::Pending> back;
    ASSERT_TRUE(LocalNotifications::FromJson(LocalNotifications::ToJson({p}), back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].title, "bad \xef\xbf\xbd byte");
    EXPECT_EQ(back[0].text, "cut \xef\xbf\xbd");
}

TEST_F(Notifier, DesktopTimersGetLiteralArgumentsAndCancelStopsThem) {
    const std::string runLog = dir / "run.log";
    const std::string ctlLog = dir / "ctl.log";
    LocalNotifications::timerRunner = Recorder("fake-run", runLog);
    LocalNotifications::timerControl = Recorder("fake-ctl", ctlLog);
    // The fake runner only logs its arguments, so this script is never started; its path is what
    // matters, as it must appear in the runner's argument list.
    LocalNotifications::notifier = Recorder("fake-notify", dir / "notify.log");
    LocalNotifications::allowDesktop = true;
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string keepRuntime = oldRuntime ? oldRuntime : "";
    ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    // The variable points at the temporary folder only while Initialize runs. Delivery is still on
    // after it is put back, so the choice is made here and kept.
    LocalNotifications::Initialize();
    if (oldRuntime) ::setenv("XDG_RUNTIME_DIR", keepRuntime.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(LocalNotifications::DesktopDelivery());

    // This file would appear if a shell ever interpreted the title or text, which both carry
    // commands that create it.
    const std::string marker = dir / "pwned";
    const std::string title = "-x Pellbrook; touch " + marker;
    const std::string text = "$(touch " + marker + ") `touch " + marker + "` \"q\" 'single'";
    ASSERT_TRUE(LocalNotifications::Schedule(7200, title, text, 2));
    ASSERT_EQ(LocalNotifications::PendingNotifications().size(), 1u);
    const std::string unit = LocalNotifications::PendingNotifications()[0].unit;
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix.
    EXPECT_EQ(unit.rfind("pellbrook-notification-", 0), 0u);
    EXPECT_EQ(unit.substr(unit.size() - 2), "-2");
    // The bracketed "--" ends the notifier's options, so a title that begins with "-x" is taken as
    // text. The last "--" has no brackets because it is the script's own end mark; a single one
    // shows that the runner was started once.
    const std::vector<std::string> expectedRun = {
        "[--user]", "[--quiet]", "[--collect]", "[--unit=" + unit + "]", "[--on-active=7200s]",
        "[--timer-property=AccuracySec=1s]", "[" + LocalNotifications::notifier + "]", "[--app-name=Pellbrook]",
        "[--]", "[" + title + "]", "[" + text + "]", "--"};
    EXPECT_EQ(Lines(runLog), expectedRun);
    EXPECT_EQ(Record().at(0).unit, unit);
    // Before starting, any timer left behind under this unit name was stopped.
    EXPECT_EQ(Lines(ctlLog), (std::vector<std::string>{"[--user]", "[stop]", "[" + unit + ".timer]", "--"}));

    // Scheduling identifier 2 again stops the earlier timer first.
    ASSERT_TRUE(platform::Files::Delete(ctlLog));
    ASSERT_TRUE(LocalNotifications::Schedule(60, "Pellbrook", "again", 2));
    const auto stops = Lines(ctlLog);
    ASSERT_FALSE(stops.empty());
    // Each call logs "--user", "stop" and then the unit, so index 2 is the unit named in the first
    // call.
    EXPECT_EQ(stops[2], "[" + unit + ".timer]");

    ASSERT_TRUE(platform::Files::Delete(ctlLog));
    ASSERT_TRUE(LocalNotifications::CancelAll());
    // The name saved from the first timer still matches, so scheduling identifier 2 again reused
    // its unit name. One call is logged because one entry was pending.
    EXPECT_EQ(Lines(ctlLog), (std::vector<std::string>{"[--user]", "[stop]", "[" + unit + ".timer]", "--"}));
    EXPECT_FALSE(platform::Files::Exists(marker));
    EXPECT_TRUE(Record().empty());
}

TEST_F(Notifier, MissingDesktopProgramsMeanRecordOnlyAndAFailingRunnerIsLogged) {
    LocalNotifications::allowDesktop = true;
    // Nothing was created at this path, so delivery stays off even though it is allowed.
    LocalNotifications::timerRunner = dir / "no-such-runner";
    LocalNotifications::notifier = "/bin/true";
    LocalNotifications::Initialize();
    EXPECT_FALSE(LocalNotifications::DesktopDelivery());
    LocalNotifications::Shutdown();

    // A runner that exists but fails: the notification stays recorded, without a unit.
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string keepRuntime = oldRuntime ? oldRuntime : "";
    ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    // /bin/false exists but exits with a failure, so delivery counts as available and the error
    // only shows when a timer is started.
    LocalNotifications::timerRunner = "/bin/false";
    LocalNotifications::timerControl = "/bin/true";
    LocalNotifications::Initialize();
    if (oldRuntime) ::setenv("XDG_RUNTIME_DIR", keepRuntime.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(LocalNotifications::DesktopDelivery());
    platform::Log::ClearRecent();
    // Schedule reports whether the notification was recorded, not whether its timer started. The
    // empty unit tells that no timer belongs to the entry.
    EXPECT_TRUE(LocalNotifications::Schedule(5, "Pellbrook", "t", 3));
    EXPECT_TRUE(platform::Log::Contains("Desktop notification timer could not be started"));
    ASSERT_EQ(Record().size(), 1u);
    EXPECT_EQ(Record()[0].unit, "");
}

}  // namespace
