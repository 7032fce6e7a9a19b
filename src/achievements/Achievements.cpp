/*
 * Ties each achievement to a flag, a text and a picture through constant tables, and compares the
 * game's values with them. Start launches an endless routine that runs AchievementsPass after each
 * wait; goals that move with an event, such as a trade or a boost, are checked by a call from that
 * event instead. Both routes end in Unlock, which sets the flag, raises achievementCount and
 * starts the toast. Rewards are worked out from achievementCount, so the flags and the count must
 * change together.
 */
#include "achievements/Achievements.h"

#include <array>

#include "interface/Help.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"

namespace {

using A = Achievements;

// ---- The catalogue ------------------------------------------------------------------------------

constexpr std::array<int, 3> kSpeciesThresholds = {100, 1000, 10000};
// Indexed by the same tier as kSpeciesThresholds, so a changed threshold needs its text changed
// too. The trailing space separates the number from the plural that follows.
constexpr std::array<const char*, 3> kSpeciesTextHeads = {"Own 100 ", "Own 1,000 ", "Own 10,000 "};

// The flags are pointers to static members: the table is constant, but writing through it changes
// the game's state, and no Achievements object is needed to reach them.
struct SpeciesEntry {
    const char* plural;
    std::array<bool*, 3> flags;
};

// Pastes the base into three flag names: Meerkat gives achievementMeerkatCount100,
// achievementMeerkatCount1000 and achievementMeerkatCount10000. The row for "Snakes" uses exactly
// these, so changing a base to match its plural would hand one species the flags of another.
#define PELLBROOK_SPECIES(plural, base)                                                                \
    SpeciesEntry {                                                                                     \
        plural, {&A::achievement##base##Count100, &A::achievement##base##Count1000,                    \
                 &A::achievement##base##Count10000}                                                    \
    }

// Species k in species order; the flag names follow an order of their own.
const std::array<SpeciesEntry, 40> kSpecies = {
    PELLBROOK_SPECIES("Dung Beetles", DungBeetle),   PELLBROOK_SPECIES("Spiders", Spider),
    PELLBROOK_SPECIES("Frogs", Frog),                PELLBROOK_SPECIES("Snakes", Meerkat),
    PELLBROOK_SPECIES("Rabbits", Snake),             PELLBROOK_SPECIES("Geckos", Beaver),
    PELLBROOK_SPECIES("Turtles", Flamingo),          PELLBROOK_SPECIES("Crocodiles", Turtle),
    PELLBROOK_SPECIES("Otters", Monkey),             PELLBROOK_SPECIES("Beavers", Fox),
    PELLBROOK_SPECIES("Meerkats", Penguin),          PELLBROOK_SPECIES("Koalas", Toucan),
    PELLBROOK_SPECIES("Kiwis", Crocodile),           PELLBROOK_SPECIES("Platypus", Kiwi),
    PELLBROOK_SPECIES("Kangaroos", MountainGoat),    PELLBROOK_SPECIES("Monkeys", Echidna),
    PELLBROOK_SPECIES("Foxes", Dolphin),             PELLBROOK_SPECIES("Toucans", Bear),
    PELLBROOK_SPECIES("Gorillas", Platypus),         PELLBROOK_SPECIES("Pandas", Shark),
    PELLBROOK_SPECIES("Owls", Wombat),               PELLBROOK_SPECIES("Walrus", Zebra),
    PELLBROOK_SPECIES("Polar Bears", Koala),         PELLBROOK_SPECIES("Wolves", Kangaroo),
    PELLBROOK_SPECIES("Penguins", Hippo),            PELLBROOK_SPECIES("Jaguars", Giraffe),
    PELLBROOK_SPECIES("Giraffes", Jaguar),           PELLBROOK_SPECIES("Tigers", Rhino),
    PELLBROOK_SPECIES("Zebras", Tiger),              PELLBROOK_SPECIES("Rhinos", Whale),
    PELLBROOK_SPECIES("Manatees", Elephant),         PELLBROOK_SPECIES("Dolphins", Gorilla),
    PELLBROOK_SPECIES("Sharks", Lion),               PELLBROOK_SPECIES("Orcas", Orca),
    PELLBROOK_SPECIES("Whales", Panda),              PELLBROOK_SPECIES("Cheetahs", Animal35),
    PELLBROOK_SPECIES("Elephants", Animal36),        PELLBROOK_SPECIES("Lions", Animal37),
    PELLBROOK_SPECIES("Siberian Tigers", Animal38),  PELLBROOK_SPECIES("Humans", Animal39),
};
#undef PELLBROOK_SPECIES

// Where each family's value comes from.
enum class Source {
    // FamilyCheck switches on this to pick the value to compare. A new source needs a case there,
    // otherwise its tiers are never reached.
    ZooValue, Trades, SpeciesOwned, AnimalUpgrades, Improvements, Boosts, ZooAge, AnimalsBorn,
    AnimalsSold, ZoosSold, VisitorIncome, RareAnimalsOwned, FossilsSpent
};

// The three arrays share one tier index, 0 to 6. Thresholds must rise from left to right, because
// FamilyCheck stops at the first one not reached.
struct FamilyEntry {
    Source source;
    // Differs from the family's index: zoo value is family 0 but has row 2. The thirteen families
    // use rows 0 to 12 once each.
    int goalsRow;
    // Picture slot of tier 0; the other six tiers take the slots right after it. The gaps at 127
    // to 135 and 185 to 190 belong to the last five species.
    int firstSlot;
    // Float constants: the single-precision values are compared in single precision, the others
    // (all exact in float) against the value widened to double.
    std::array<float, 7> thresholds;
    std::array<const char*, 7> texts;
    std::array<bool*, 7> flags;
};

#define PELLBROOK_FLAGS7(a, b, c, d, e, f, g) {&A::a, &A::b, &A::c, &A::d, &A::e, &A::f, &A::g}
// Pastes the digits 1 to 7 onto the base. The zoo value flags end in letters instead, so that
// family lists its names in full; there q and Q, and s and S, are different flags.
#define PELLBROOK_FLAGS_N(base) PELLBROOK_FLAGS7(base##1, base##2, base##3, base##4, base##5, base##6, base##7)

// The thirteen families in the order their flags are declared.
const std::array<FamilyEntry, 13> kFamilies = {{
    {Source::ZooValue, 2, 106, {1e6f, 1e9f, 1e12f, 1e15f, 1e18f, 1e21f, 1e24f},
     {"Zoo Value of $1 Million", "Zoo Value of $1 Billion", "Zoo Value of $1 Trillion",
      "Zoo Value of $1 Quadrillion (q)", "Zoo Value of $1 Quintillion (Q)", "Zoo Value of $1 Sextillion (s)",
      "Zoo Value of $1 Septillion (S)"},
     PELLBROOK_FLAGS7(achievementZooValueMil, achievementZooValueBil, achievementZooValueTri, achievementZooValueq,
                      achievementZooValueQ, achievementZooValues, achievementZooValueS)},
    {Source::Trades, 5, 113, {3, 10, 25, 50, 75, 100, 200},
     {"3 Trades Complete", "10 Trades Complete", "25 Trades Complete", "50 Trades Complete", "75 Trades Complete",
      "100 Trades Complete", "200 Trades Complete"},
     PELLBROOK_FLAGS_N(achievementTradeCount)},
    {Source::SpeciesOwned, 0, 120, {5, 10, 15, 20, 25, 30, 35},
     {"Own 5 Different Species", "Own 10 Different Species", "Own 15 Different Species", "Own 20 Different Species",
      "Own 25 Different Species", "Own 30 Different Species", "Own 35 Different Species"},
     PELLBROOK_FLAGS_N(achievementSpeciesOwned)},
    {Source::AnimalUpgrades, 1, 136, {100, 250, 1000, 2500, 5000, 10000, 25000},
     {"Purchase 100 Animal Upgrades", "Purchase 250 Animal Upgrades", "Purchase 1,000 Animal Upgrades",
      "Purchase 2,500 Animal Upgrades", "Purchase 5,000 Animal Upgrades", "Purchase 10,000 Animal Upgrades",
      "Purchase 25,000 Animal Upgrades"},
     PELLBROOK_FLAGS_N(achievementAnimalUpgradeCount)},
    {Source::Improvements, 4, 143, {50, 200, 500, 1000, 2000, 5000, 10000},
     {"Purchase 50 Zoo Improvements", "Purchase 200 Zoo Improvements", "Purchase 500 Zoo Improvements",
      "Purchase 1,000 Zoo Improvements", "Purchase 2,000 Zoo Improvements", "Purchase 5,000 Zoo Improvements",
      "Purchase 10,000 Zoo Improvements"},
     PELLBROOK_FLAGS_N(achievementImprovementCount)},
    {Source::Boosts, 3, 150, {3, 10, 25, 50, 100, 250, 500},
     {"Use 3 Boosts", "Use 10 Boosts", "Use 25 Boosts", "Use 50 Boosts", "Use 100 Boosts", "Use 250 Boosts",
      "Use 500 Boosts"},
     PELLBROOK_FLAGS_N(achievementBoostCount)},
    {Source::ZooAge, 7, 157, {360, 1440, 4320, 10080, 20160, 43200, 129600},
     {"Zoo Age of 6 Hours", "Zoo Age of 1 Day", "Zoo Age of 3 Days", "Zoo Age of 1 Week", "Zoo Age of 2 Weeks",
      "Zoo Age of 1 Month", "Zoo Age of 3 Months"},
     PELLBROOK_FLAGS_N(achievementTime)},
    {Source::AnimalsBorn, 6, 164, {10000, 50000, 250000, 1000000, 2500000, 10000000, 100000000},
     {"10,000 Animals Born", "50,000 Animals Born", "250,000 Animals Born", "1,000,000 Animals Born",
      "2.5 Million Animals Born", "10 Million Animals Born", "100 Million Animals Born"},
     PELLBROOK_FLAGS_N(achievementAnimalsBorn)},
    {Source::AnimalsSold, 8, 171, {1000, 50000, 250000, 1000000, 2000000, 5000000, 10000000},
     {"1,000 Animals Sold", "50,000 Animals Sold", "250,000 Animals Sold", "1 Million Animals Sold",
      "2 Million Animals Sold", "5 Million Animals Sold", "10 Million Animals Sold"},
     PELLBROOK_FLAGS_N(achievementAnimalsSold)},
    {Source::ZoosSold, 9, 178, {1, 2, 3, 5, 10, 20, 50},
     {"Sold a Zoo", "2 Zoos Sold", "3 Zoos Sold", "5 Zoos Sold", "10 Zoos Sold", "20 Zoos Sold", "50 Zoos Sold"},
     PELLBROOK_FLAGS_N(achievementZoosSold)},
    {Source::VisitorIncome, 10, 191, {1e3f, 5e4f, 1e6f, 1e8f, 1e10f, 1e12f, 2e14f},
     {"Have visitor income of $ 1,000 / sec", "Have visitor income of $ 50,000 / sec",
      "Have visitor income of $ 1 Mil / sec", "Have visitor income of $ 100 Mil / sec",
      "Have visitor income of $ 10 Bil / sec", "Have visitor income of $ 1 Tri / sec",
      "Have visitor income of $ 200 Tri / sec"},
     PELLBROOK_FLAGS_N(achievementVisitorIncome)},
    {Source::RareAnimalsOwned, 11, 198, {1, 2, 3, 5, 7, 10, 13},
     {"Purchase 1 Rare Animals", "Purchase 2 Rare Animals", "Purchase 3 Rare Animals", "Purchase 5 Rare Animals",
      "Purchase 7 Rare Animals", "Purchase 10 Rare Animals", "Purchase 13 Rare Animals"},
     PELLBROOK_FLAGS_N(achievementPermImprovementCount)},
    {Source::FossilsSpent, 12, 205, {50, 200, 500, 1000, 2500, 10000, 25000},
     {"50 Fossils Spent", "200 Fossils Spent", "500 Fossils Spent", "1,000 Fossils Spent", "2,500 Fossils Spent",
      "10,000 Fossils Spent", "25,000 Fossils Spent"},
     PELLBROOK_FLAGS_N(achievementFossilsSpent)},
}};
#undef PELLBROOK_FLAGS_N
#undef PELLBROOK_FLAGS7

// Family indices (flag order).
enum FamilyIndex {
    // These values index kFamilies, so both must keep the same order: kTrades is 1 and the trades
    // entry stands second in the table. Moving one without the other would check the wrong family.
    kZooValue, kTrades, kSpeciesOwned, kAnimalUpgrades, kImprovements, kBoosts, kZooAge, kAnimalsBorn,
    kAnimalsSold, kZoosSold, kVisitorIncome, kRareAnimalsOwned, kFossilsSpent
};

struct SpecialEntry {
    bool* flag;
    const char* text;
};

// The position here is the k passed to UnlockSpecial and also the index into the mystery title,
// description, image and sprite lists. Reordering the entries means changing all of these.
const std::array<SpecialEntry, 4> kSpecials = {{
    {&A::achievementRoboMonkeyApocalypse, "End the RoboMonkey Apocalypse"},
    {&A::achievementConquerWorld, "Conquer the World"},
    {&A::achievementDungBeetleParadise, "Dung Beetle Paradise"},
    {&A::achievementNoVisitors, "A Zoo All to Myself"},
}};

// Element k of a catalogue table or a scene list, checked.
template <class C>
auto& At(C& c, int k) {
    // at() throws std::out_of_range for a bad index. A negative k becomes a huge unsigned number
    // in the cast, so it is caught as well.
    return c.at(static_cast<std::size_t>(k));
}

// Passes each flag by reference, so the same walk can count or clear them: 40 * 3 + 13 * 7 + 4 =
// 215 flags. FlagCount and NewGameReset both rely on it, so a new kind of table has to be added
// here.
template <class F>
void ForEachFlag(F f) {
    for (const SpeciesEntry& s : kSpecies)
        for (bool* flag : s.flags) f(*flag);
    for (const FamilyEntry& fam : kFamilies)
        for (bool* flag : fam.flags) f(*flag);
    for (const SpecialEntry& sp : kSpecials) f(*sp.flag);
}

}  // namespace

// ---- Catalogue look-ups -------------------------------------------------------------------------

std::string Achievements::SpeciesAchievementText(int species, int tier) {
    // Species 2 at tier 1 gives "Own 1,000 Frogs".
    return std::string(At(kSpeciesTextHeads, tier)) + At(kSpecies, species).plural;
}

// The species pictures lie in three separate runs: species 0 to 34 in slots 0 to 104, 35 to 37 in
// 127 to 135, and 38 and 39 in 185 to 190. Species 36 at tier 2 gets 127 + 3 * 1 + 2 = 132. The
// arguments are not checked here, unlike in the other look-ups by species.
int Achievements::SpeciesAchievementSlot(int species, int tier) {
    if (species < 35) return 3 * species + tier;
    if (species < 38) return 127 + 3 * (species - 35) + tier;
    return 185 + 3 * (species - 38) + tier;
}

// Returns the live flag, not a copy. Setting it through this reference neither raises
// achievementCount nor starts a toast, as Unlock does.
bool& Achievements::SpeciesAchievementFlag(int species, int tier) {
    return *At(At(kSpecies, species).flags, tier);
}

std::string Achievements::FamilyAchievementText(int family, int tier) {
    return At(At(kFamilies, family).texts, tier);
}

// Family 3 (animal upgrades) at tier 2 gives 136 + 2 = 138. Only the family is range-checked; a
// tier above 6 would run into slots of another group.
int Achievements::FamilyAchievementSlot(int family, int tier) {
    return At(kFamilies, family).firstSlot + tier;
}

bool& Achievements::FamilyAchievementFlag(int family, int tier) {
    return *At(At(kFamilies, family).flags, tier);
}

float Achievements::FamilyAchievementThreshold(int family, int tier) {
    return At(At(kFamilies, family).thresholds, tier);
}

int Achievements::FamilyGoalsRow(int family) { return At(kFamilies, family).goalsRow; }

std::string Achievements::SpecialAchievementText(int k) { return At(kSpecials, k).text; }

bool& Achievements::SpecialAchievementFlag(int k) { return *At(kSpecials, k).flag; }

// Counts from the flags themselves, independently of the running achievementCount that Unlock
// keeps.
int Achievements::FlagCount() {
    int n = 0;
    ForEachFlag([&n](bool& f) { n += f ? 1 : 0; });
    return n;
}

// ---- Component ----------------------------------------------------------------------------------

Achievements::Achievements() {
    // The names must match the strings given to StartRoutine and StopRoutine. Each lambda builds a
    // fresh routine when called, which lets several toasts run at once.
    RegisterRoutine("AchievementDisplay", [this] { return AchievementDisplay(); });
    RegisterRoutine("AchievementDisplayStop", [this] { return AchievementDisplayStop(); });
    RegisterRoutine("GooglePlayAchievementsCheckFunction", [this] { return GooglePlayAchievementsCheckFunction(); });
    RegisterRoutine("AchievementsMethod3", [this] { return AchievementsMethod3(); });
    RegisterRoutine("AchievementsMethod2", [this] { return AchievementsMethod2(); });
    RegisterRoutine("AchievementUIUpdate", [this] { return AchievementUIUpdate(); });
}

// The picture component is fetched before the routines start, as Unlock writes to it and skips the
// picture while it is null.
void Achievements::Start() {
    GetImages();
    // This routine has no registered name, so it is passed as an object.
    StartRoutine(AchievementsMethod());
    StartRoutine("GooglePlayAchievementsCheckFunction");
}

void Achievements::GetImages() {
    if (achievementImage) myImageComponent = achievementImage->image();
}

const std::string& Achievements::SlotSprite(int slot) const {
    return At(achievementSprite, slot);
}

// Does not test the flag: a caller that passes one already set counts the achievement twice and
// brings the next reward closer. The reward marker is not refreshed here either; it follows at the
// next RewardCountUpdate, which AchievementsPass calls at its end.
void Achievements::Unlock(bool& flag, const std::string& text, const std::string& picture) {
    flag = true;
    if (achievementTitleDisplay) achievementTitleDisplay->text = "Achievement";
    if (achievementDescriptionDisplay) achievementDescriptionDisplay->text = text;
    achievementCount += 1;
    if (myImageComponent) myImageComponent->sprite = picture;
    // Toasts already running go on: after several unlocks the panel shows the last one.
    StartRoutine("AchievementDisplay");
}

// Unlocks without testing the flag, so a caller that can run again must test it first. The toast
// and the panel entry show the same sprite.
void Achievements::UnlockSpecial(int k) {
    const SpecialEntry& s = At(kSpecials, k);
    Unlock(*s.flag, s.text, At(mysteryAchievementSprite, k));
    RevealSpecial(k);
}

// Changes the display alone, not the flag or the count, so it can be repeated for an achievement
// already earned. Null entries are skipped, but the lists must be long enough for k or At throws.
void Achievements::RevealSpecial(int k) {
    if (Object title = At(mysteryAchievementTitle, k)) title->SetActive(true);
    if (Object description = At(mysteryAchievementDescription, k)) description->SetActive(true);
    if (platform::Image* image = At(mysteryAchievementImage, k)) image->sprite = At(mysteryAchievementSprite, k);
}

// Climbs the tiers from the lowest, so one call can unlock several. With 30 trades and no flags
// set, tiers 3, 10 and 25 unlock in turn, 50 ends the loop, and the panel is left showing "25
// Trades Complete". Tiers already unlocked are passed over, and a value that falls later takes no
// flag back.
void Achievements::FamilyCheck(int family) {
    const FamilyEntry& f = At(kFamilies, family);
    for (std::size_t t = 0; t < f.thresholds.size(); ++t) {
        const float threshold = f.thresholds[t];
        bool reached = false;
        switch (f.source) {
            case Source::ZooValue: reached = Stats::totalZooValue >= threshold; break;
            case Source::VisitorIncome: reached = Visitors::incomePerSec >= threshold; break;
            case Source::AnimalsBorn: reached = totalAnimalsBorn >= threshold; break;
            case Source::AnimalsSold: reached = totalAnimalsSold >= threshold; break;
            case Source::ZooAge: reached = zooAgeMinutes >= static_cast<double>(threshold); break;
            case Source::Trades: reached = Stats::tradeCount >= static_cast<double>(threshold); break;
            case Source::SpeciesOwned: reached = Stats::speciesOwned >= static_cast<double>(threshold); break;
            case Source::AnimalUpgrades: reached = Stats::upgradesPurchased >= static_cast<double>(threshold); break;
            case Source::Improvements: reached = Stats::improvementsPurchased >= static_cast<double>(threshold); break;
            case Source::Boosts: reached = Stats::boostCount >= static_cast<double>(threshold); break;
            case Source::ZoosSold: reached = Stats::zoosSold >= static_cast<double>(threshold); break;
            // This source and the next read through rareAnimals, which must be set before the
            // first pass.
            case Source::RareAnimalsOwned:
                reached = rareAnimals->rareAnimalsOwned >= static_cast<double>(threshold);
                break;
            case Source::FossilsSpent:
                reached = rareAnimals->totalFossilsSpent >= static_cast<double>(threshold);
                break;
        }
        // Thresholds rise, so the first tier not reached ends the family.
        if (!reached) return;
        // The tier picks the flag, the text and the picture together; the flag test is what stops
        // a tier from counting again on later passes.
        if (!*f.flags[t]) Unlock(*f.flags[t], f.texts[t], SlotSprite(f.firstSlot + static_cast<int>(t)));
    }
}

// ---- The 5 s checker ----------------------------------------------------------------------------

platform::Routine Achievements::AchievementsMethod() {
    // The wait comes first, so the first pass runs one refresh after Start.
    for (;;) {
        co_await achievementRefreshTime;
        AchievementsPass();
    }
}

// Values that need computing are refreshed just before the family that reads them, so the order of
// the steps matters. The families missing here are checked by their own events further down.
void Achievements::AchievementsPass() {
    // Species, owned or not.
    for (i = 0; i < kSpeciesCount && i < static_cast<int>(animal.size()); ++i) {
        // Plain indexing is enough because the loop stops at kSpeciesCount, which must not exceed
        // the table's 40 rows. The counter i is not local, and OwnedSpeciesTotal uses it too, so
        // that method must not be called inside this loop.
        const SpeciesEntry& s = kSpecies[static_cast<std::size_t>(i)];
        // Each tier is tested on its own: 1200 animals with no flags set unlock both the 100 and
        // the 1,000 tier in this pass.
        for (std::size_t t = 0; t < 3; ++t)
            if (animal[i]->count >= kSpeciesThresholds[t] && !*s.flags[t])
                Unlock(*s.flags[t], SpeciesAchievementText(i, static_cast<int>(t)),
                       SlotSprite(SpeciesAchievementSlot(i, static_cast<int>(t))));
    }

    // The zoo value is computed here, from the animals as they are now, not taken from whatever
    // operation computed it last (just after a zoo sale that would still be the sold zoo's value).
    stats->TotalZooValueCalc();
    FamilyCheck(kZooValue);
    FamilyCheck(kImprovements);
    FamilyCheck(kRareAnimalsOwned);
    FamilyCheck(kVisitorIncome);

    // The zoo age runs from the new game, across zoo sales.
    stats->zooAge = platform::DateTime::Now() - stats->zooStart;
    // In minutes, the unit of the thresholds: 6 hours give 360, the first tier.
    zooAgeMinutes = stats->zooAge.TotalMinutes();
    FamilyCheck(kZooAge);

    totalAnimalsBorn = OwnedSpeciesTotal(&ItemManager::animalsBorn, stats->accumulatedAnimalsBorn);
    FamilyCheck(kAnimalsBorn);

    totalAnimalsSold = OwnedSpeciesTotal(&ItemManager::animalsSold, stats->accumulatedAnimalsSold);
    FamilyCheck(kAnimalsSold);

    // Relies on the zoo value computed earlier in this pass. The flag is tested here because the
    // unlock call does not test it.
    if (Stats::totalZooValue >= 1e6f && Stats::speciesOwned == 1 && !achievementDungBeetleParadise)
        DungBeetleParadiseAchievement();
    // A scene without the drinks improvement has never had it bought.
    const int drinksCount = drinks ? drinks->count : 0;
    // Needs at least 36 species owned and no drinks improvement at this moment.
    if (drinksCount < 1 && Stats::speciesOwned > 35 && !achievementNoVisitors) NoVisitorsAchievement();

    for (i = 0; i < Stats::speciesOwned && i < static_cast<int>(animal.size()); ++i) {
        // The comparison is strict: 20,000 animals are not enough, 20,001 are.
        if (animal[i]->count > 20000 && !SaveLoad::bottomPanelLargeActive) {
            // Set before the call, so further species over the limit do not activate the
            // multiplier again in this loop or in later passes.
            SaveLoad::bottomPanelLargeActive = true;
            help->ActivateLargeBuyMultiplier();
        }
    }

    // Comes after all the checks, so the tenth achievement unlocked in this pass already shows its
    // reward.
    RewardCountUpdate();
}

// The member pointer selects the counter, so one loop serves births and sales. Species with 600
// and 500 births plus 9,000 from earlier zoos give 10,100, enough for the first births tier. The
// sum is a float, so above 16,777,216 single animals can be lost to rounding.
float Achievements::OwnedSpeciesTotal(int ItemManager::*counter, int earlierZoos) {
    float total = 0.0f;
    // Stops at the shorter of the owned species and the list, so an owned count larger than the
    // list reads nothing beyond it.
    for (i = 0; i < Stats::speciesOwned && i < static_cast<int>(animal.size()); ++i)
        total += static_cast<float>(animal[i]->*counter);
    return total + static_cast<float>(earlierZoos);
}

// ---- Event-driven checks ------------------------------------------------------------------------

void Achievements::UpgradeCountAchievementCheck() { FamilyCheck(kAnimalUpgrades); }

// AchievementsPass does not check boosts, so this must be called after the boost has been added to
// Stats::boostCount; called earlier, it would test the old number.
void Achievements::BoostCountAchievementCheck() {
    FamilyCheck(kBoosts);
    BoostApprenticeReport();
}

// Like boosts, trades are checked nowhere else, so the trade must be counted before this call.
void Achievements::TradeCountAchievementCheck() {
    FamilyCheck(kTrades);
    TradeApprenticeReport();
}

void Achievements::SpeciesOwnedAchievementCheck() { FamilyCheck(kSpeciesOwned); }

// Reads Stats::zoosSold, so the sale has to be counted first: a count of 1 unlocks "Sold a Zoo".
void Achievements::SellZooAchievementCheck() {
    FamilyCheck(kZoosSold);
    ZooSoldReport();
}

void Achievements::FossilsSpentAchievementCheck() { FamilyCheck(kFossilsSpent); }

// ---- Special achievements -----------------------------------------------------------------------

void Achievements::RoboMonkeyApocalypseAchievement() { UnlockSpecial(0); }

void Achievements::ConquerWorldAchievement() {
    // Bound to a control of the scene: a second press must not count the achievement again.
    if (achievementConquerWorld) return;
    UnlockSpecial(1);
}

// Leaves the test for a repeat to AchievementsPass, which looks at the flag before calling.
void Achievements::DungBeetleParadiseAchievement() { UnlockSpecial(2); }

void Achievements::NoVisitorsAchievement() { UnlockSpecial(3); }

// Brings the panel in line with the flags without a toast or a change to the count. An entry whose
// flag is off is left as it is, not hidden.
void Achievements::MysteryAchievementSetup() {
    for (int k = 0; k < kSpecialCount; ++k) {
        if (*At(kSpecials, k).flag) RevealSpecial(k);
    }
}

// ---- The new game -------------------------------------------------------------------

void Achievements::NewGameReset() {
    // The flags and achievementCount must be cleared together: with the flags alone cleared, goals
    // reached again would be added to the old count.
    ForEachFlag([](bool& f) { f = false; });
    ResetAchievementPanels();
    ResetGoalAchievements();
    achievementCount = 0;
    // With 3 claimed rewards left over, the recount would give 0 / 10 - 3 = -3, and the new game
    // would see no reward before its 40th achievement.
    rewardsClaimed = 0;
    // The waiting rewards go at once, not at the next checker pass.
    RewardCountUpdate();
}
