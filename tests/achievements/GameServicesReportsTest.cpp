// The six milestones mirrored to the game services: reported (as complete) while signed in, by the
// 60 s loop or after their checks, each result logged; nothing while signed out; the achievements
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "achievements/Achievements.h"
#include "persistence/SaveLoad.h"
#include "persistence/ServicesSupport.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "simulation/Build.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using platform::GameServices;
using services_support::LogLinesStarting;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// The progress the service holds for an identifier (0 when never reported), and how many reports
// reached it.
GameServices::Achievement Held(const std::string& id) {
    for (const GameServices::Achievement& a : GameServices::Reported())
        if (a.id == id) return a;
    return {id};
}

// A started game whose player is signed in (the start-up's sign-in delivered).
void SignedIn(GameFixture& game) {
    game.Frames(1);
    ASSERT_TRUE(GameServices::IsSignedIn());
}

struct MilestoneCase {
    const char* why;
    std::function<void(GameFixture&)> reach;  // meets the condition and lets the report go out
    const char* id;
    const char* logPrefix;
};

const MilestoneCase kMilestones[] = {
    {"five species, by the loop", [](GameFixture& g) { Stats::speciesOwned = 5; g.Advance(60.0); },
     "CgkIpellbrook_animal_collector_apprentice", "Species Owned = 5 "},
    {"the zoo open, by the loop", [](GameFixture& g) { OpenZoo::zooIsOpen = true; g.Advance(60.0); },
     "CgkIpellbrook_open_for_business", "Open for Business "},
    {"the apocalypse ended, by the loop",
     [](GameFixture& g) { g.scene().improvements.builds[21]->count = 1; g.Advance(60.0); },
     "CgkIpellbrook_robot_monkey", "RoboMonkey Start "},
    {"a boost, after its check",
     [](GameFixture& g) { Stats::boostCount = 1; g.scene().achievements->BoostCountAchievementCheck(); g.Frames(1); },
     "CgkIpellbrook_boost_apprentice", "Boost Apprentice "},
    {"a trade, after its check",
     [](GameFixture& g) { Stats::tradeCount = 1; g.scene().achievements->TradeCountAchievementCheck(); g.Frames(1); },
     "CgkIpellbrook_trade_apprentice", "Trade Apprentice "},
    {"a zoo sold, after its check",
     [](GameFixture& g) { Stats::zoosSold = 1; g.scene().achievements->SellZooAchievementCheck(); g.Frames(1); },
     "CgkIpellbrook_sold", "Zoos Sold "},
};

}  // namespace

TEST(GameServicesReports, EachMilestoneIsReportedCompleteAndLogged) {
    for (const MilestoneCase& c : kMilestones) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        SignedIn(game);
        c.reach(game);
        const GameServices::Achievement a = Held(c.id);
        EXPECT_EQ(a.progress, 100.0);
        EXPECT_NE(a.unlockedUtcTicks, 0);
        EXPECT_TRUE(platform::Log::Contains(std::string(c.logPrefix) + "True"));
        // Only that one: the others' conditions do not hold.
        EXPECT_EQ(GameServices::Reported().size(), 1u);
    }
}

TEST(GameServicesReports, NothingIsReportedOrLoggedWhileSignedOut) {
    for (const MilestoneCase& c : kMilestones) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        SignedIn(game);
        game.scene().saveLoad->GooglePlayManualSignIn();  // signs out
        ASSERT_FALSE(GameServices::IsSignedIn());
        c.reach(game);
        EXPECT_TRUE(GameServices::Reported().empty());
        EXPECT_EQ(LogLinesStarting(c.logPrefix), 0);
    }
}

TEST(GameServicesReports, TheLoopReportsAtOnceThenEverySixtySeconds) {
    TempFolder dir;
    {
        GameFixture first(FixtureOptions{.dataDir = dir.path()});
        Stats::speciesOwned = 5;
        first.Quit();
    }
    // A zoo of five species, its player still signed in when the loop makes its first pass.
    services_support::WriteClientRecord(dir.path(), "Robin", true);
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    ASSERT_EQ(Stats::speciesOwned, 5);
    const std::string id = "CgkIpellbrook_animal_collector_apprentice";
    game.Frames(1);
    EXPECT_EQ(Held(id).reports, 1);
    game.Advance(59.0);
    EXPECT_EQ(Held(id).reports, 1);
    game.Advance(1.1);
    EXPECT_EQ(Held(id).reports, 2);
    // Five species, the zoo closed and the apocalypse not ended: that report only.
    EXPECT_EQ(GameServices::Reported().size(), 1u);
    EXPECT_EQ(LogLinesStarting("Species Owned = 5 True"), 2);
    EXPECT_EQ(LogLinesStarting("Open for Business "), 0);
    EXPECT_EQ(LogLinesStarting("RoboMonkey Start "), 0);
}

TEST(GameServicesReports, EveryBoostReportsAgain) {
    GameFixture game;
    SignedIn(game);
    Stats::boostCount = 1;
    for (int k = 1; k <= 3; ++k) {
        game.scene().achievements->BoostCountAchievementCheck();
        game.Frames(1);
        EXPECT_EQ(Held("CgkIpellbrook_boost_apprentice").reports, k);
        EXPECT_EQ(LogLinesStarting("Boost Apprentice True"), k);
    }
}

TEST(GameServicesReports, AFailedReportIsLoggedFalse) {
    GameFixture game;
    SignedIn(game);
    Stats::tradeCount = 1;
    game.scene().achievements->TradeCountAchievementCheck();
    // The player signs out before the service answers: the report does not count.
    game.scene().saveLoad->GooglePlayManualSignIn();
    game.Frames(1);
    EXPECT_TRUE(platform::Log::Contains("Trade Apprentice False"));
    EXPECT_TRUE(GameServices::Reported().empty());
}

TEST(GameServicesReports, TheReportsOutliveARestartInTheServicesFile) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        SignedIn(game);
        Stats::zoosSold = 1;
        game.scene().achievements->SellZooAchievementCheck();
        game.Frames(1);
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    // Still signed in (the client remembers), the sale still unlocked.
    EXPECT_TRUE(GameServices::IsSignedIn());
    const GameServices::Achievement sold = Held("CgkIpellbrook_sold");
    EXPECT_EQ(sold.progress, 100.0);
    EXPECT_EQ(sold.reports, 1);
    EXPECT_NE(sold.unlockedUtcTicks, 0);
}

TEST(GameServicesReports, TheAchievementsScreenOpensOnlyWhileSignedIn) {
    GameFixture game;
    SignedIn(game);
    ASSERT_TRUE(services_support::OpenGameServices(game));
    game.Frames(1);
    platform::Button* button = game.scene().services.achievementsButton;
    ASSERT_TRUE(game.Press(button));
    const std::string page = game.dataDir() + "/gameservices-achievements.html";
    EXPECT_EQ(platform::System::openedUrls, std::vector<std::string>{"file://" + page});
    EXPECT_TRUE(platform::Files::Exists(page));
    // Signed out, the button is not usable; the operation itself only writes its log line.
    ASSERT_TRUE(game.Press(game.scene().services.signInButton));
    EXPECT_FALSE(game.Press(button));
    game.scene().achievements->ShowAchievements();
    EXPECT_TRUE(platform::Log::Contains("Cannot show Achievements, not logged in"));
    EXPECT_EQ(platform::System::openedUrls.size(), 1u);
}

TEST(GameServicesReports, EveryMirroredIdentifierIsRegisteredWithTheService) {
    GameFixture game;  // the settings and the registration of the shipped game
    std::vector<std::string> registered;
    for (const GameServices::Registered& r : GameServices::Registration()) registered.push_back(r.id);
    ASSERT_EQ(registered.size(), 6u);
    for (const char* constant : {"achievement_open_for_business", "achievement_animal_collector_apprentice",
                                 "achievement_trade_apprentice", "achievement_boost_apprentice", "achievement_sold",
                                 "achievement_robot_monkey"}) {
        const std::string id = platform::Settings::Get(std::string("gameservices.") + constant);
        EXPECT_NE(std::find(registered.begin(), registered.end(), id), registered.end()) << constant;
    }
}
