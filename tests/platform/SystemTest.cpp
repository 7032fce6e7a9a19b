// Opening URLs: the opener gets the URL as one literal argument (no shell), a missing opener is a
// logged failure, and ended openers are reaped.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/TempDir.h"

namespace {

using platform::System;

// Blocks until the opener has ended, leaving it for System to reap.
void WaitUntilEnded(int pid) {
    // WNOWAIT leaves the ended child waitable, so System can still collect it; a plain wait here
    // would take it away. Only an interrupted call is repeated.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
}

// Signal 0 sends nothing and just tests the pid. An ended but unreaped child still counts as
// existing, so false means it was reaped; an errno other than ESRCH is taken as existing.
bool ProcessExists(int pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

TEST(System, OpenUrlPassesTheUrlAsOneLiteralArgumentAndReapsOpeners) {
    platform_tests::TempDir dir;
    const std::string script = dir / "opener.sh";
    const std::string out = dir / "args.txt";
    // The script appends the argument count and each argument in brackets. A URL split at its
    // spaces would give a higher argc and several bracketed lines instead of one.
    ASSERT_TRUE(platform::Files::WriteAtomic(
        script, "#!/bin/sh\n{ echo \"argc=$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } >> '" + out +
                    "'\n"));
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    const std::string savedOpener = System::urlOpener;
    System::urlOpener = script;
    System::openedUrls.clear();

    // Appears on disk only if a shell ran the touch or the redirect written inside one of the
    // URLs.
    const std::string marker = dir / "pwned";
    const std::string urls[] = {
        "market://details?id=com.example.zoo&x=1",
        "https://example.org/a b; rm -rf x",
        "$(touch " + marker + ")",
        "`touch " + marker + "` | cat > " + marker + " \"quoted\" 'single'",
    };
    std::string expected;
    int previousPid = 0;
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        ASSERT_TRUE(System::OpenUrl(url));
        // The previous opener had ended: this call reaped it, only the new one is pending.
        ASSERT_EQ(System::openerPids.size(), 1u);
        if (previousPid) {
            EXPECT_FALSE(ProcessExists(previousPid));
        }
        previousPid = System::openerPids.back();
        // Also lets the script finish writing before the next one appends, so the entries in out
        // keep the order of urls.
        WaitUntilEnded(previousPid);
        expected += "argc=1\n[" + url + "]\n";
    }
    EXPECT_EQ(platform::Files::ReadText(out), expected);
    EXPECT_FALSE(platform::Files::Exists(marker));
    System::ReapOpeners();
    EXPECT_TRUE(System::openerPids.empty());
    EXPECT_FALSE(ProcessExists(previousPid));
    EXPECT_EQ(System::openedUrls.size(), 4u);

    platform::Log::SetEcho(false);
    platform::Log::ClearRecent();
    System::urlOpener = dir / "no-such-opener";
    EXPECT_FALSE(System::OpenUrl("https://example.org"));
    EXPECT_TRUE(platform::Log::Contains("Could not open https://example.org: no " + System::urlOpener));
    EXPECT_EQ(platform::Log::Recent().back().level, platform::Log::Level::Warning);
    // No slash this time, so the name is one to look up on the PATH rather than a file's location.
    System::urlOpener = "pellbrook-opener-that-is-not-on-the-path";
    EXPECT_FALSE(System::OpenUrl("https://example.org"));
    EXPECT_TRUE(System::openerPids.empty());
    platform::Log::SetEcho(true);
    // The opener and the URL list are static, so they are put back for later tests.
    System::urlOpener = savedOpener;
    System::openedUrls.clear();
}

}  // namespace
