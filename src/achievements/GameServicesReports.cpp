// The six milestones the game mirrors to the game services, each reported as complete (100 %)
// whenever its condition holds while the player is signed in; the service keeps the rest. Nothing
// is read back.
#include "achievements/Achievements.h"

#include <string>

#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "simulation/Build.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

using platform::GameServices;

namespace {

// An achievement of the service: its identifier's name in the settings and the words its result
// is logged with.
struct Milestone {
    const char* constant;
    const char* logPrefix;
};

constexpr Milestone achievement_animal_collector_apprentice{"achievement_animal_collector_apprentice",
                                                            "Species Owned = 5 "};
constexpr Milestone achievement_open_for_business{"achievement_open_for_business", "Open for Business "};
constexpr Milestone achievement_robot_monkey{"achievement_robot_monkey", "RoboMonkey Start "};
constexpr Milestone achievement_boost_apprentice{"achievement_boost_apprentice", "Boost Apprentice "};
constexpr Milestone achievement_trade_apprentice{"achievement_trade_apprentice", "Trade Apprentice "};
constexpr Milestone achievement_sold{"achievement_sold", "Zoos Sold "};

void Report(const Milestone& m) {
    const std::string id = platform::Settings::Get(std::string("gameservices.") + m.constant);
    GameServices::ReportProgress(id, 100.0, [prefix = std::string(m.logPrefix)](bool success) {
        platform::Log::Info(prefix + (success ? "True" : "False"));
    });
}

void ReportWhenSignedIn(bool condition, const Milestone& m) {
    if (GameServices::IsSignedIn() && condition) Report(m);
}

}  // namespace

platform::Routine Achievements::GooglePlayAchievementsCheckFunction() {
    for (;;) {
        if (GameServices::IsSignedIn()) {
            if (Stats::speciesOwned > 4) Report(achievement_animal_collector_apprentice);
            if (OpenZoo::zooIsOpen) Report(achievement_open_for_business);
            if (monkeyApocalypseEndImprovement && monkeyApocalypseEndImprovement->count > 0)
                Report(achievement_robot_monkey);
        }
        co_await platform::Wait(60.0f);
    }
}

void Achievements::BoostApprenticeReport() { ReportWhenSignedIn(Stats::boostCount > 0, achievement_boost_apprentice); }

void Achievements::TradeApprenticeReport() { ReportWhenSignedIn(Stats::tradeCount > 0, achievement_trade_apprentice); }

void Achievements::ZooSoldReport() { ReportWhenSignedIn(Stats::zoosSold > 0, achievement_sold); }

void Achievements::ShowAchievements() {
    // Only where the game services exist.
    if (!GameServices::ServesSystem(platform::System::PlatformName())) return;
    if (GameServices::IsSignedIn()) GameServices::ShowAchievementsUI();
    else platform::Log::Info("Cannot show Achievements, not logged in");
}
