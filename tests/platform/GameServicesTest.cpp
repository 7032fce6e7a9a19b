// The local game-services client: results only at delivery, the record in the data folder across
// runs, an unreadable record, the registration and the achievements screen.
#include "platform/GameServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/GameFixture.h"

using platform::Files;
using platform::GameServices;
using testing_support::TempFolder;

namespace {

// A fresh run of the client in `folder`, as a launch sets it up.
void Launch(const std::string& folder) {
    // Launch is also called in the middle of a test, so the run before it is ended first. The
    // folder and the registration file are in place before the client starts up again, so what the
    // new run knows of a player comes from the record in `folder`.
    GameServices::Shutdown();
    Files::SetDataFolder(folder);
    GameServices::registrationFile = PELLBROOK_ASSET_DIR "/gameservices.json";
    GameServices::Initialize({});
    GameServices::Activate();
}

// Carries one sign-in through to its answer. The callback writes to this function's locals by
// reference, so the results have to be delivered before it returns. `result` stays false if the
// answer never comes, and the check on `called` tells that apart from a refusal.
bool SignInNow(bool silent = false) {
    bool result = false, called = false;
    GameServices::Authenticate(silent, [&](bool ok) { result = ok; called = true; });
    EXPECT_FALSE(called);  // never inside the call
    GameServices::DeliverResults();
    EXPECT_TRUE(called);
    return result;
}

// Each test gets a new empty folder, and so begins with no player and signed out. TearDown runs
// before the members are destroyed, so the client is shut down while its folder still exists.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(dir.path()); }
    void TearDown() override { GameServices::Shutdown(); }
    TempFolder dir;
};

}  // namespace

TEST_F(GameServicesTest, SignInTakesEffectOnlyWhenItsResultIsDelivered) {
    bool ok = false;
    GameServices::Authenticate(false, [&](bool r) { ok = r; });
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_EQ(GameServices::UserName(), "");
    GameServices::DeliverResults();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_FALSE(GameServices::UserName().empty());
    // Signing out, unlike signing in, takes effect within the call: nothing is delivered before
    // the next checks.
    GameServices::SignOut();
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_EQ(GameServices::UserName(), "");
}

TEST_F(GameServicesTest, ASilentSignInOnlyFindsAPlayerAlreadySignedIn) {
    // The order matters: the first silent attempt fails because the new folder holds no signed-in
    // player, and the ordinary sign-in between the two is what lets the second one succeed.
    EXPECT_FALSE(SignInNow(true));
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_TRUE(SignInNow());
    EXPECT_TRUE(SignInNow(true));
}

TEST_F(GameServicesTest, NothingReachesTheClientBeforeItIsActivated) {
    // Undoes the activation made by SetUp, then initializes without activating. Requests are still
    // answered in this state, with false and at delivery.
    GameServices::Shutdown();
    GameServices::Initialize({});
    EXPECT_FALSE(SignInNow());
    // Starts as true so that the final false can only have come from the callback.
    bool reported = true;
    GameServices::ReportProgress("x", 100.0, [&](bool r) { reported = r; });
    GameServices::DeliverResults();
    EXPECT_FALSE(reported);
}

TEST_F(GameServicesTest, ThePlayerTheSignInAndTheAchievementsOutliveTheRun) {
    ASSERT_TRUE(SignInNow());
    const std::string name = GameServices::UserName();
    // Two reports of one id make one entry with a count of 2, not two entries. A null callback is
    // accepted for a caller that does not need the answer.
    GameServices::ReportProgress("CgkIpellbrook_sold", 100.0, nullptr);
    GameServices::ReportProgress("CgkIpellbrook_sold", 100.0, nullptr);
    GameServices::ReportProgress("CgkIpellbrook_boost_apprentice", 40.0, nullptr);
    GameServices::DeliverResults();
    // Read before the second launch, so that the later comparison shows the time came through the
    // record and was not stamped anew on loading.
    const std::int64_t unlocked = GameServices::Reported().at(0).unlockedUtcTicks;
    Launch(dir.path());
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_EQ(GameServices::UserName(), name);
    const std::vector<GameServices::Achievement> held = GameServices::Reported();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].id, "CgkIpellbrook_sold");
    EXPECT_EQ(held[0].progress, 100.0);
    EXPECT_EQ(held[0].reports, 2);
    EXPECT_EQ(held[0].unlockedUtcTicks, unlocked);  // the first report's time, kept
    EXPECT_EQ(held[1].progress, 40.0);
    EXPECT_EQ(held[1].unlockedUtcTicks, 0);         // not complete: locked
}

TEST_F(GameServicesTest, AnUnreadableRecordIsAFreshPlayerSignedOut) {
    // Text that does not parse, an array where an object belongs, a string where a flag belongs, a
    // signed-in player with an empty name, nested objects of no use, and 2 << 20 = 2,097,152
    // spaces. A launch must survive them all.
    const std::vector<std::string> records = {
        "not json", "[1,2]", "{\"player\":\"Robin\",\"signedIn\":\"yes\"}",
        "{\"player\":\"\",\"signedIn\":true}", "{\"a\":{\"b\":{\"c\":{\"d\":{}}}}}",
        std::string(2 << 20, ' '),
    };
    for (const std::string& text : records) {
        SCOPED_TRACE(text.substr(0, 40));
        // SetUp has already launched once, so the bad record is put in place and the client
        // launched again to read it.
        ASSERT_TRUE(Files::WriteAtomic(Files::PathOf(GameServices::kRecordName), text));
        Launch(dir.path());
        EXPECT_FALSE(GameServices::IsSignedIn());
        EXPECT_TRUE(GameServices::Reported().empty());
    }
}

TEST_F(GameServicesTest, AFailedSignInLeavesThePlayerSignedOut) {
    // The flag covers one sign-in: the second attempt below succeeds without it being reset.
    GameServices::failNextSignIn = true;
    EXPECT_FALSE(SignInNow());
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_TRUE(SignInNow());
}

TEST_F(GameServicesTest, TheScreenListsTheSixRegisteredMilestonesWithTheUnlockedOnes) {
    const std::vector<GameServices::Registered> registered = GameServices::Registration();
    ASSERT_EQ(registered.size(), 6u);
    EXPECT_FALSE(GameServices::ShowAchievementsUI());  // signed out
    ASSERT_TRUE(SignInNow());
    GameServices::ReportProgress("CgkIpellbrook_open_for_business", 100.0, nullptr);
    GameServices::DeliverResults();
    const std::string html = GameServices::ScreenHtml();
    EXPECT_NE(html.find(": 1 of 6 unlocked"), std::string::npos);
    for (const GameServices::Registered& r : registered) EXPECT_NE(html.find(r.title), std::string::npos) << r.title;
    // The class and the title are matched as one string, which ties the state to that milestone; a
    // search for the title alone would pass whether it was locked or not.
    EXPECT_NE(html.find("class=\"unlocked\"><b>Open for Business</b>"), std::string::npos);
    EXPECT_NE(html.find("class=\"locked\"><b>Sold!</b>"), std::string::npos);
}

TEST(GameServicesSystems, TheClientServesThePhoneTheEditorAndThisDesktop) {
    struct Case {
        const char* system;
        bool served;
    };
    const Case cases[] = {{"Android", true}, {"Editor", true}, {"Linux", true}, {"IPhonePlayer", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(GameServices::ServesSystem(c.system), c.served) << c.system;
}
