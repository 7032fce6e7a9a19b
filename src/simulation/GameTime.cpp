/*
 * Works out how long the game was away and credits that time to the zoo. A pause clears the
 * catch-up flags, saves and schedules notifications; a resume or a load then goes through
 * ResumeSteps. IdleCalculations runs first there, because the time it finds decides on the
 * welcome-back panel and the music restart. It credits side-game gems, births, deaths and visitor
 * income, each limited or saturated. Flags shared with SaveLoad keep the resume and the load from
 * crediting the same absence twice.
 */
#include "simulation/GameTime.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/Notifications.h"
#include "persistence/SaveLoad.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/TextColorChanger.h"
#include "simulation/Visitors.h"

namespace {
// The low 62 bits of the stored value hold the ticks; the two bits above them tell which kind of
// time it is.
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
constexpr std::uint64_t kLocalFlag = 0x8000000000000000ull;

// An integer as the reference platform parses one: white space (tab to carriage return, space)
// around it, an optional sign, decimal digits, and the trailing NULs it also passes over;
// anything else, or a value beyond 64 bits, is unreadable.
bool ParseInt64(const std::string& text, std::int64_t& value) {
    const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t i = 0;
    while (i < text.size() && white(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // A negative number may be one larger in size, as the signed 64-bit range reaches one further
    // below zero.
    const std::uint64_t limit = negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    const std::size_t firstDigit = i;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        // Tested before multiplying, so the product cannot overflow. For a positive number at
        // 922337203685477580, a next digit of 7 passes and 8 is refused.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // A text with only white space or a sign has no digits and is unreadable.
    if (i == firstDigit) return false;
    while (i < text.size() && white(text[i])) ++i;
    while (i < text.size() && text[i] == '\0') ++i;
    if (i != text.size()) return false;
    // The negation is done unsigned, where wrapping is defined, so the lowest 64-bit value also
    // comes out right.
    value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}
}  // namespace

void GameTime::Start() {
    // The start step runs after the load at start-up: a loaded cheat mark keeps its notice.
    if (cheater) CheaterTextActivate();
    else CheaterTextDeactivate();
}

// Reads the stored save time and turns it into UTC ticks. On failure it returns false and leaves
// utcTicks as it was, so the caller must test the result.
bool GameTime::ReadLastSaveUtcTicks(std::int64_t& utcTicks) {
    std::int64_t value = 0;
    if (!ParseInt64(platform::Prefs::GetString("sysString", ""), value)) return false;
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    const std::int64_t ticks = static_cast<std::int64_t>(bits) & kTicksMask;
    // Masking can leave more ticks than a date can hold, so such a value is refused before a
    // DateTime is built from it.
    if (ticks > platform::DateTime::MaxTicks) return false;
    if (bits & kLocalFlag) {
        // A local time is stored as its UTC instant: the instant itself, whatever the zone is now.
        utcTicks = ticks;
    } else if ((bits >> 62) == 1) {
        utcTicks = ticks;  // UTC
    } else {
        // With neither kind bit set, the ticks are taken as local clock time and need converting.
        utcTicks = platform::DateTime(ticks, platform::DateTimeKind::Local).ToUniversalTime().Ticks();
    }
    return true;
}

void GameTime::OnApplicationPause(bool pause) {
    if (pause) {
        if (saveLoad) {
            // Cleared on each pause so that the coming absence can be credited again, by whichever
            // of load and resume gets there first.
            saveLoad->idleLoadFromLoadScript = false;
            saveLoad->cthulhuLoadFromLoadScript = false;
        }
        cthulhuLoadGameTime = false;
        idleGameTime = false;
        // A zoo spent down to exactly 0 is still saved; the time is recorded even without a save.
        if (saveLoad) {
            if (Money::cash >= 0.0f) saveLoad->Save();
            else SaveLoad::WriteSaveTime();
        }
        PushNotifications();
        return;
    }
    // The load has already credited this absence; going on would grant it a second time.
    if (saveLoad && saveLoad->idleLoadFromLoadScript) return;
    // Set so that CatchUpSave::CatchUp leaves this absence alone if a load follows before the next
    // pause.
    idleGameTime = true;
    ResumeSteps(false);
}

void GameTime::IdleStarterFromSaveLoad() { ResumeSteps(true); }

// The steps shared by a resume and a load. Only the handling of a failed notification cancel
// depends on fromLoad.
void GameTime::ResumeSteps(bool fromLoad) {
    IdleCalculations();
    gameWasPaused = false;
    // The panel appears after more than five minutes away, or when the clock went backwards, and
    // only with the zoo open. An absence of exactly 300 seconds shows nothing.
    if ((secondsSinceClose > 300.0 || secondsSinceClose < 0.0) && OpenZoo::zooIsOpen) {
        UIManager::welcomeBackPanelOpen = true;
        if (idlePanel) {
            idlePanel->SetActive(true);
            idlePanel->SetAsLastSibling();
        }
        if (idlePanelBackground) idlePanelBackground->SetActive(true);
        if (uiManager) uiManager->panelIsHiddenFalse7();
        WelcomeBackIdlePanelText();
    }
    if (help) {
        // Stopped in either case but started again only outside the apocalypse, so comments stay
        // silent during it.
        help->HelpCommentTimerStopper();
        if (!Help::monkeyApocalypse) help->HelpCommentTimerStart();
    }
    if (events) {
        events->EventStopper();
        events->EventStarter();
        events->GiftEventStopper();
        events->GiftEventStarter();
    }
    // Covers the owned species only, and the second bound protects against a shorter list. The
    // colour changers have their own length check, as that list may be shorter still.
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k) {
        animal[k]->StopMyMethod();
        animal[k]->StartMyMethod();
        if (k < static_cast<int>(textColorChanger.size()) && textColorChanger[k])
            textColorChanger[k]->TextColorChangerStop();
    }
    // Music restarts only after more than three minutes away; a shorter break leaves it as it is.
    if (secondsSinceClose > 180.0 && audioUnit) {
        audioUnit->StopAllMusic();
        audioUnit->MusicStart();
    }
    if (!notifications) return;
    if (fromLoad) {
        if (!notifications->CancelNotifications()) platform::Log::Info("Notifications Cancel Fail");
    } else {
        notifications->CancelNotifications();
    }
}

// Settles one absence: time away, gems, reduction factor, animals, then income and the panel
// texts. The order matters, since each later part uses the time, and the animals and income also
// use the factor. Cash and counts are added to, so a second run for the same absence would pay
// again.
void GameTime::IdleCalculations() {
    // 1. Time away, between UTC instants.
    if (timeWarpActiveBool) {
        // A time warp counts as exactly one hour and skips the saved time; the factor below also
        // stays at 1 for it.
        secondsSinceClose = 3600.0;
    } else {
        currentDate = platform::DateTime::Now();
        std::int64_t saved = 0;
        if (ReadLastSaveUtcTicks(saved)) {
            // Negative when the clock now stands before the save. The parts below test for that
            // separately.
            const std::int64_t now = platform::Clock::Current().UtcTicks();
            secondsSinceClose = platform::TimeSpan(now - saved).TotalSeconds();
        } else {
            // An unreadable save time counts as no time away, never as the last absence again.
            platform::Log::Info("Error in idle time!");
            secondsSinceClose = 0.0;
        }
    }
    // 2.
    SpeedControl::gameSpeed = 1.0f;
    // 3. Side-game gems for the whole absence.
    if (stats) {
        const double toNextGem = stats->timeUntilNextGem.TotalSeconds();
        const double rate = stats->gemProductionRate;
        // Besides needing enough time for one gem, this keeps a zero or negative rate out of the
        // divisions. With 1000 seconds away, 100 to the next gem and a rate of 300, the gain is 1
        // + 900 / 300 = 4 gems.
        if (secondsSinceClose >= toNextGem && toNextGem > 0.0 && rate > 0.0) {
            // A tiny rate read from a save gives a huge gem count: saturate it.
            const int gems = SaturateToInt(
                static_cast<std::int64_t>(stats->cthulhuGemsAvailable) + 1 +
                SaturateDoubleToInt(std::nearbyint((secondsSinceClose - toNextGem) / rate)));
            stats->cthulhuGemsAvailable = gems < 0 ? 0 : gems;
            // Moves the start by the absence, rounded through the rate: with a rate of 300 and
            // 1000 seconds away it is 300 + 700 = 1000 seconds.
            const double move = rate + std::nearbyint(rate * ((secondsSinceClose - rate) / rate));
            stats->gemTimeStart = stats->gemTimeStart.AddSeconds(move);
            stats->timeUntilNextGem = stats->gemTimeStart.AddSeconds(rate) - platform::DateTime::Now();
            // Skipped when the load has already run the side game. Otherwise the flag is set
            // before the call, and the next pause clears it.
            if (!(saveLoad && saveLoad->cthulhuLoadFromLoadScript)) {
                cthulhuLoadGameTime = true;
                stats->CthulhuLoad();
            }
        }
    }
    // 4. The catch-up factor.
    if (timeWarpActiveBool || secondsSinceClose <= 45.0) idleReducer = 1.0f;
    else if (secondsSinceClose < 600.0) idleReducer = 0.7f;
    else idleReducer = 0.55f;
    // The same factor reduces growth, births, deaths and income. An absence of 40 seconds counts
    // in full, 500 seconds count as 350, and 1000 as 550.
    const float r = idleReducer;
    // 5. Breeding and deaths; a clock set back grants nothing and takes nothing.
    const bool capped = secondsSinceClose > Build::maxIdleTime;
    // The counter i is not a local variable, so nothing called inside the loop may change it.
    for (i = 0; i < Stats::speciesOwned && i < static_cast<int>(animal.size()); ++i) {
        ItemManager& row = *animal[i];
        row.MatingSpeedCalc();
        // Fewer than two animals neither breed nor die while away.
        if (row.count >= 2) {
            if (row.deathRate < 0.0f) row.deathRate = 0.0f;
            if (row.birthRate < 0.0f) row.birthRate = 0.0f;
            if (row.birthRate > 100.0f) row.birthRate = 100.0f;
            // Percent per second, scaled by the mating speed. With a birth rate of 4, a death rate
            // of 1 and a mating speed of 1.5, births are 0.04 * 0.5 = 0.02 and deaths 0.005,
            // leaving 0.015 per second. The herd's size does not enter, so growth is linear over
            // the absence.
            deadWhileAwayPerSec = row.deathRate / 100.0f * (2.0f - row.matingSpeed);
            bornWhileAwayPerSec = row.birthRate / 100.0f * (2.0f - row.matingSpeed);
            popPerSec = bornWhileAwayPerSec - deadWhileAwayPerSec;
        } else {
            popPerSec = bornWhileAwayPerSec = deadWhileAwayPerSec = 0.0f;
        }
        // Placed after the rate clamps, so a clock set back still refreshes the rates but changes
        // no counts.
        if (secondsSinceClose < 0.0) continue;
        double grown, born, dead;
        if (capped) {
            // Beyond the cap the time counted is the cap itself, whatever the real absence was.
            const float t = static_cast<float>(Build::maxIdleTime);
            grown = popPerSec * t * r;
            born = r * (bornWhileAwayPerSec * t);
            dead = r * (deadWhileAwayPerSec * t);
        } else {
            const double t = secondsSinceClose;
            grown = popPerSec * t * r;
            born = r * (bornWhileAwayPerSec * t);
            dead = r * (deadWhileAwayPerSec * t);
        }
        // However long the absence, the counters saturate instead of wrapping.
        const int k = SaturateDoubleToInt(std::nearbyint(dead));
        // Growth is rounded on its own rather than taken as births minus deaths, so the three
        // figures can differ by a rounding step.
        AddSaturating(row.count, SaturateDoubleToInt(std::nearbyint(grown)));
        AddSaturating(row.animalsBorn, SaturateDoubleToInt(std::nearbyint(born)));
        AddSaturating(row.animalsDead, k);
        if (rareAnimals && rareAnimals->animalUnlockedBool[8]) {
            // Deaths while away pay a share of the single sell price: 10 deaths at 50 with a
            // benefit of 0.2 earn 100.
            const float cashEarned = row.sellPriceWithoutMult * static_cast<float>(k) * rareAnimals->currentBenefit[8];
            rareAnimals->cashEarnedFromShinigami[i] += cashEarned;
            Money::cash += cashEarned;
        }
        // Limited only after the totals are added, so births beyond the capacity still count in
        // animalsBorn.
        if (row.count > row.maxCount) row.count = row.maxCount;
        if (row.count < 0) row.count = 0;
    }
    // 6.
    for (int k = 0; k < Stats::speciesOwned && k < static_cast<int>(animal.size()); ++k) animal[k]->WriteCountDisplay();

    auto setTime = [this](const std::string& s) {
        if (idleTimeDisplay) idleTimeDisplay->text = s;
    };
    auto setIncome = [this](const std::string& s) {
        if (visitorIdleIncomeText) visitorIdleIncomeText->text = s;
    };
    // The fraction is cut off, so 119 seconds reads as 1 minute in the texts below.
    const long long wholeSeconds = static_cast<long long>(secondsSinceClose);
    idleMinutes = static_cast<double>(wholeSeconds / 60);
    // 7. Zoo closed.
    if (!OpenZoo::zooIsOpen) {
        // A closed zoo earns no visitor income, though the animals above have already changed.
        if (secondsSinceClose <= 60.0) {
            // A clock up to 5 seconds behind is tolerated; only a larger step back sets the mark.
            if (secondsSinceClose < -5.0) {
                setTime("Seems you time traveled backwards... Interesting");
                cheater = true;
                if (stats) stats->CheaterAnalytic();
            } else {
                setTime("You were gone for less than a minute earning");
            }
        } else if (secondsSinceClose >= Build::maxIdleTime) {
            setTime("You were gone for greater than 120 minutes earning");
        } else {
            setTime("You were gone for " + std::to_string(wholeSeconds / 60) + " minutes earning");
        }
        setIncome("$ 0");
        return;
    }
    // 8. Zoo open.
    float income = 0.0f;
    if (secondsSinceClose >= Build::maxIdleTime) {
        // Whole minutes for the text: a cap of 7200 seconds reads as 120.
        Stats::idleTimeConverted = Build::maxIdleTime / 60;
        setTime("You were gone for greater than " + std::to_string(Stats::idleTimeConverted) + " minutes earning");
        income = r * (Visitors::incomePerSec * static_cast<float>(Build::maxIdleTime));
    } else {
        if (secondsSinceClose < 0.0) setTime("Seems you time traveled backwards... Interesting");
        else if (secondsSinceClose <= 60.0) setTime("You were gone for less than a minute earning");
        else setTime("You were gone for " + std::to_string(wholeSeconds / 60) + " minutes earning");
        // Leaves before any income is added, so a negative time cannot take cash away.
        if (secondsSinceClose < 0.0) {
            setIncome("$ 0");
            return;
        }
        // Income per second times the rounded seconds and the factor: 10 per second over 1000
        // seconds pays 10 * 1000 * 0.55 = 5500.
        income = Visitors::incomePerSec * static_cast<float>(std::nearbyint(secondsSinceClose)) * r;
    }
    visitorIdleIncome = income;
    Money::cash += income;
    Stats::visitorsTotalIncome += income;
    setIncome("$ " + NumberConverter::ShortMoney(income));
}

void GameTime::WelcomeBackIdlePanelText() {
    idlePanelButtonString = {"Fantastic!", "Excellent!", "WooHoo!", "Splendid", "Hooray!", "Wonderful!", "Superb!",
                             "Dazzling!"};
    // The upper bound has to match the eight strings above, as the pick indexes the list directly.
    const int pick = platform::Random::Range(0, 8);
    if (idlePanelButtonText) idlePanelButtonText->text = idlePanelButtonString[static_cast<std::size_t>(pick)];
    if (idlePanelIdleTimeText)
        idlePanelIdleTimeText->text = "Max Idle Time: " + std::to_string(Build::maxIdleTime / 60) + " Minutes";
}

// Runs on each pause; ResumeSteps cancels the notifications once the player is back.
void GameTime::PushNotifications() {
    if (!notifications) return;
    notifications->NewPushNotificationScheduled();
    notifications->NewPushNotificationScheduledExtended();
}

void GameTime::CheaterTextActivate() {
    if (cheaterText) cheaterText->SetActive(true);
}

void GameTime::CheaterTextDeactivate() {
    if (cheaterText) cheaterText->SetActive(false);
}
