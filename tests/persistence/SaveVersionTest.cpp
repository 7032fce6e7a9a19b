// Saves written by older versions of the game (records made by a real .NET binary formatter),
// read through the version gates, and stamped with the current version afterwards.
#include <gtest/gtest.h>

#include <string>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/Species.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"
#include "support/SaveRecordSupport.h"

using namespace testing_support;

namespace {

// "a:" followed by `n` elements, the first `first` and the rest `rest`.
std::string Array(int n, const std::string& first, const std::string& rest) {
    // The first element is written before the loop, so Array(8, "2", "0") gives "a:2" and seven
    // ",0": the count includes `first`, and even an `n` of 0 yields one element.
    std::string s = "a:" + first;
    for (int k = 1; k < n; ++k) s += "," + rest;
    return s;
}

// A record of an established player (four species) as version `version` of the game wrote it,
// with a value in one member behind each gate.
void WriteOldSave(const std::string& file, int version) {
    // The text of values has a folder of its own, so the data folder the game later opens receives
    // the save and not this input.
    TempFolder tmp;
    const std::string values = tmp.path() + "/values.txt";
    std::string text;
    // Every member below is written whatever `version` is. A record stamped 29 therefore still
    // carries the later members, and only the reader's version check can keep them out of the
    // game.
    text += "versionNumber\t" + std::to_string(version) + "\n";
    text += "speciesOwned\t4\n";
    text += "animalsUnlockedOnce\t4\n";
    // Floats are given as the hex of their 32-bit pattern: 447a0000 has exponent 136 - 127 = 9 and
    // fraction 1.953125, so 512 * 1.953125 = 1000.
    text += "cash\t447a0000\n";                                     // 1000
    text += "cheatUsedBool\t" + Array(70, "1", "0") + "\n";          // above 29
    text += "animalBadges\t" + Array(40, "3", "0") + "\n";           // above 31
    text += "challengesCompleted\t6\n";                              // above 31
    text += "challengeEndZooValue\t42280000\n";                      // above 34: 42
    text += "escapedAnimalsFoundCount\t5\n";                         // above 39
    text += "statueLevel\t" + Array(8, "2", "0") + "\n";             // above 45
    text += "animalSpeciesInt\t" + Array(40, "2", "0") + "\n";       // above 67
    WriteText(values, text);
    CommandResult r = RunInterop("write '" + values + "' '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.out;
}

}  // namespace

// Each case writes the same values under another version number, launches the game on that record
// and checks which members were taken over. A member behind a closed gate must keep its zero or
// false.
TEST(VersionGates, OlderSavesReadOnlyWhatTheirVersionWrote) {
    ASSERT_FALSE(InteropCommand().empty()) << "mono was not found when the build was configured";
    struct Case {
        int version;
        bool cheats, challenges, endValue, escaped, statues, skins, updateNotes;
    };
    // The versions sit around the gates: 29 and 30 on either side of the first, 67 and 68 on
    // either side of the last. The gates at 31 and 34 both open between 30 and 35, so these rows
    // do not tell one from the other.
    const Case cases[] = {
        {29, false, false, false, false, false, false, true},
        {30, true, false, false, false, false, false, true},
        {35, true, true, true, false, false, false, true},
        {40, true, true, true, true, false, false, true},
        {46, true, true, true, true, true, false, true},
        {67, true, true, true, true, true, false, true},
        {68, true, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TempFolder dir;
        // The record has to be in the folder before the fixture is built, because the checks below
        // read the loaded state without running a frame.
        WriteOldSave(dir.path() + "/playerInfo.dat", c.version);
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        app::Scene& s = game.scene();
        // A failed load could also leave zeros behind, so this check and the two ungated values
        // after it show that the record was really read before any zero is credited to a gate.
        EXPECT_FALSE(s.savePanels.failedToLoadPanel->activeSelf());
        EXPECT_EQ(Stats::speciesOwned, 4);
        EXPECT_EQ(Money::cash, 1000.0f);
        EXPECT_EQ(s.stats->cheatUsedBool[0], c.cheats);
        EXPECT_EQ(s.challenge->animalBadges[0], c.challenges ? 3 : 0);
        EXPECT_EQ(s.challenge->challengesCompleted, c.challenges ? 6 : 0);
        EXPECT_EQ(s.challenge->endZooValue, c.endValue ? 42.0f : 0.0f);
        EXPECT_EQ(s.events->escapedAnimalsFoundCount, c.escaped ? 5 : 0);
        EXPECT_EQ(s.events->statueLevel[0], c.statues ? 2 : 0);
        EXPECT_EQ(s.species->animalSpeciesInt[0], c.skins ? 2 : 0);
        // Whatever the version: the three extra skins, and the current version from now on.
        EXPECT_TRUE(s.species->speciesUnlocked[0][2]);
        EXPECT_TRUE(s.species->speciesUnlocked[6][3]);
        EXPECT_TRUE(s.species->speciesUnlocked[16][2]);
        EXPECT_TRUE(s.stats->speciesPackPurchasedBool);
        // The record has four species in every case, so here only the version decides: the notes
        // show up to 67 and not at 68.
        EXPECT_EQ(s.savePanels.updateNotesPanel->activeSelf(), c.updateNotes);
        // The number is spelled out, so raising the game's version means changing it here and in
        // the printed text below.
        EXPECT_EQ(s.saveLoad->versionNumber, 88);
        s.saveLoad->Save();
        CommandResult printed = RunInterop("print '" + dir.path() + "/playerInfo.dat'");
        ASSERT_EQ(printed.status, 0);
        // The tab and the newline are part of the search, so a longer number that merely starts
        // with 88 does not match.
        EXPECT_NE(printed.out.find("versionNumber\t88\n"), std::string::npos);
    }
}

// Version 60 is old enough for the notes in every case, which leaves the player's progress to
// decide.
TEST(VersionGates, UpdateNotesOnlyForEstablishedPlayers) {
    ASSERT_FALSE(InteropCommand().empty()) << "mono was not found when the build was configured";
    struct Case {
        int species, zoosSold;
        bool notes;
    };
    // Three species and no zoo sold is too little and a fourth species is enough; one sold zoo is
    // also enough, even with a single species.
    const Case cases[] = {{3, 0, false}, {4, 0, true}, {1, 1, true}};
    for (const Case& c : cases) {
        // The trace packs both inputs into one number: 4 species with 0 zoos sold reads 40, 1 with
        // 1 reads 11.
        SCOPED_TRACE(c.species * 10 + c.zoosSold);
        TempFolder dir;
        const std::string values = dir.path() + "/values.txt";
        // Just four members are given here; 42c80000 is the float pattern of 100.
        WriteText(values, "versionNumber\t60\nspeciesOwned\t" + std::to_string(c.species) + "\nzoosSold\t" +
                              std::to_string(c.zoosSold) + "\ncash\t42c80000\n");
        ASSERT_EQ(RunInterop("write '" + values + "' '" + dir.path() + "/playerInfo.dat'").status, 0);
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_EQ(game.scene().savePanels.updateNotesPanel->activeSelf(), c.notes);
    }
}
