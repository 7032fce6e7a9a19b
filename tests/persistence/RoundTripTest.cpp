// Every member of a save goes through the game and back: load a record in which each member holds
// its own distinctive value, save again and compare member by member.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "support/GameFixture.h"
#include "support/SaveRecordSupport.h"

using namespace testing_support;

namespace {

// The distinctive record with every whole number made positive and every level, count, index and
// selection moved into its range (still distinctive), so the load keeps it as it is.
persistence::PlayerData ValidDistinctiveRecord() {
    std::vector<nrbf::Value> values = DistinctiveRecord().ToValues();
    for (nrbf::Value& v : values) {
        if (auto* x = std::get_if<std::int32_t>(&v)) *x = *x < 0 ? -*x : *x;
        if (auto* a = std::get_if<nrbf::Array<std::int32_t>>(&v); a && *a)
            for (std::int32_t& e : **a) e = e < 0 ? -e : e;
    }
    persistence::PlayerData d = persistence::PlayerData::FromValues(std::move(values));
    d.versionNumber = 88;
    d.speciesOwned = 40;
    d.animalsUnlockedOnce = 40;
    for (int k = 0; k < 40; ++k) {
        (*d.animCount)[k] = 50 + k;
        (*d.animbrBoostLevel)[k] = k % 21;
        (*d.animdrBoostLevel)[k] = (k + 7) % 21;
        (*d.animspBoostLevel)[k] = (k + 13) % 21;
        (*d.animencBoostLevel)[k] = k % 9;
        // A shown look the species has unlocked (below), else its standard look.
        (*d.animalSpeciesInt)[k] = Species::TierExists(k, k % 4) ? k % 4 : 0;
    }
    d.animalBoostAnimal = 17;
    // The boosts in force still run when the game starts (a boost whose end has passed ends at its
    // timer's first step).
    d.visitorBoostEventEndTime = GameFixture::StartLocal().AddHours(2.0);
    d.animalBoostEventEndTime = GameFixture::StartLocal().AddMinutes(1.0);
    d.randomTradeAnimal1 = 11;
    d.randomTradeAnimal2 = 12;
    d.randomTradeAnimal3 = 13;
    d.improvementsDifferentPurchased = 21;
    d.level = 7;
    // The side-game at level 7 with its gem cap (5) reached: its rate is the level's, no gem is
    // added and the interval stays; the gem timer's first step writes the time left as of start-up.
    d.gemProductionRate = 21600.0;
    d.cthulhuGemsAvailable = 5;
    d.timeUntilNextGem = d.gemTimeStart.AddSeconds(21600.0) - GameFixture::StartLocal();
    (*d.pickRareAnimalInt) = {3, 9, 12};
    for (int k = 0; k < 20; ++k) {
        const bool owned = RareAnimals::InCatalogue(k) && (k % 3 != 1 || k >= 18);
        (*d.animalUnlockedBool)[k] = owned;
        (*d.rareAnimalLevel)[k] = owned ? 1 + k % RareAnimals::MaxLevelOf(k) : 1;
    }
    d.rareAnimalsOwned = 11;
    d.maxRareAnimals = 5;
    d.bestChallengeTier = 13;
    // A running challenge whose 24 hours have not yet passed, so that the load does not end it.
    d.challengeEndTime = GameFixture::StartLocal().AddHours(12.0);
    d.escapeAnimalSpeciesRandomInt = 23;
    d.escapeAnimalRandomInt = 9;
    for (int k = 0; k < 8; ++k) (*d.statueLevel)[k] = k % 7;
    // Skins: column 0 (the standard look) is neither saved nor read; three extra skins are always
    // unlocked; only skins that exist can be unlocked.
    for (int k = 0; k < 40; ++k) {
        d.speciesUnlocked->at(k, 0) = false;
        for (int t = 1; t < 4; ++t) d.speciesUnlocked->at(k, t) = Species::TierExists(k, t) && (k + t) % 2 == 0;
        if (const int shown = (*d.animalSpeciesInt)[k]; shown > 0) d.speciesUnlocked->at(k, shown) = true;
    }
    d.speciesUnlocked->at(0, 2) = d.speciesUnlocked->at(6, 3) = d.speciesUnlocked->at(16, 2) = true;
    // The trading post open with three slots showing their offers, so every slot's rewards are read.
    d.tradePostOpen = d.trade2Unlocked = d.trade3Unlocked = true;
    d.tradeTimerActive1 = d.tradeTimerActive2 = d.tradeTimerActive3 = false;
    return d;
}

TEST(SaveRoundTrip, EveryMemberThroughTheGame) {
    persistence::PlayerData d = ValidDistinctiveRecord();
    TempFolder dir;
    ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", persistence::WritePlayerData(d)));
    GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
    game.random().fallback = 100;  // live breeding ticks change nothing
    game.StartUp();
    ASSERT_FALSE(platform::Log::ContainsStart("Load Exception Error, Attempting to load backup"));
    game.scene().saveLoad->Save();
    auto bytes = platform::Files::Read(dir.path() + "/playerInfo.dat");
    ASSERT_TRUE(bytes);
    auto read = persistence::ReadPlayerData(*bytes);
    ASSERT_TRUE(read);
    const auto& members = persistence::PlayerData::Shape().members();
    ASSERT_EQ(members.size(), 573u);
    const auto before = d.ToValues();
    const auto after = read.value().data.ToValues();
    const std::map<std::string, std::string> excluded = {
        {"yesSaveFile", "never read: the save stores whether this run has saved before"},
        {"animCost", "never written and never read: always zeros"},
        {"weightMax", "never written and never read"},
        {"TrexUnlocked", "never written and never read"},
        {"randomDif1", "written, never read"},
        {"randomDif2", "written, never read"},
        {"randomDif3", "written, never read"},
        {"animBR", "recomputed on load from the base divisor and the birth-rate upgrade level"},
        {"animDR", "recomputed on load from the base divisor and the death-rate upgrade level"},
        {"animMaxCount", "recomputed on load from the enclosure level and the rare-animal capacity factor"},
        {"visitorsBoost", "set on load from whether the visitor boost is in force (4 or 1)"},
    };
    int differing = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (excluded.count(members[i].name)) continue;
        const std::string a = ValueText(before[i]), b = ValueText(after[i]);
        if (a != b) {
            ++differing;
            ADD_FAILURE() << members[i].name << "\n  loaded " << a.substr(0, 200) << "\n  saved  " << b.substr(0, 200);
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
