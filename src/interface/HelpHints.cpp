// Hints: the loop that points the player to features once they become useful (each hint once),
// the help boxes of opening the zoo and the trading post, the buy multiplier's explanation and
// the lines on unlocking the spiders, the frogs and the monkeys.
#include <array>
#include <string>

#include "achievements/Achievements.h"
#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "progression/Trader.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

using platform::Show;
using platform::Write;

namespace {

constexpr float kPassInterval = 5.0f;
constexpr int kLastSpecies = 14;  // the loop ends once this many species are owned
constexpr float kSlideOutWait = 1.0f;
constexpr float kExplanationPoll = 1.0f;
constexpr float kExplanationLead = 2.0f;
constexpr float kExplanationSeconds = 8.0f;
constexpr float kLineLead = 1.0f;
constexpr float kDroppedLineWait = 7.0f;
constexpr float kMonkeyPoll = 2.0f;

const char* const kExplanation =
    "This is the buy multiplier. It allows you to buy or sell multiple of an animal per click. \n\nTry clicking the "
    "different multipliers and watch how the price of the animals change";

// One hint of the loop: shown once (its flag), when its condition holds and the lock is free.
struct Hint {
    bool* flag;
    bool (*due)(const Help&);
    float lead;  // 0: shown in the step that takes the lock
    Help::Box box;
    float seconds;
    bool slideOutWait;
    std::string (*text)(Help&);
};

// The dung beetles' price, refreshed and kept (their buy price, multiplier included).
std::string BeetlePrice(Help& h) {
    ItemManager& beetle = *h.animal[0];
    beetle.AnimalPriceUpdate();
    h.dungBeetleSellPrice = beetle.cost;
    return "Somehow the sell price of our dung beetles are already $ " +
           NumberConverter::Instance()->GetNumberIntoString(h.dungBeetleSellPrice, false, false) +
           " each. Never would have guessed they could be so valuable";
}

template <const char* Text>
std::string Fixed(Help&) {
    return Text;
}

constexpr char kOpenZoo[] =
    "You have enough money to open your zoo. It could be another source of income for us \n\nUse the button in the "
    "lower left to check it out";
constexpr char kTradingPost[] =
    "You have enough money to open the trading post. We could sell our animals in bulk and earn some gems!";
constexpr char kMultiplier[] =
    "Have to tried the buy multiplier in the bottom right? \n\nIt allows you to buy or sell many animals at once! Try "
    "it and see how the prices on your animals change";
constexpr char kAchievementGems[] =
    "Every 10 achievements you will receive gems. Each time you claim your gems, the next reward will be worth one "
    "additional gem";
constexpr char kBoosts[] = "You have some gems to spend, have you checked out the boosts?";
constexpr char kRareAnimals[] =
    "Rare animals can be purchased with fossils, which are earned by selling your zoo. These animals give huge "
    "overarching benefits to your zoo";

using B = Help::Box;
const std::array<Hint, 7> kHints = {{
    {&Help::comment14Shown, [](const Help& h) { return h.animal[0]->baseCost > 3.8f; }, 0.0f, B::Large, 7.0f, true,
     BeetlePrice},
    {&Help::help2Shown, [](const Help&) { return Money::cash > 300.0f && !OpenZoo::zooIsOpen; }, 0.0f, B::Large,
     7.0f, true, Fixed<kOpenZoo>},
    {&Help::help3Shown, [](const Help&) { return Money::cash > 200000.0f && !Trader::tradePostOpen; }, 5.0f,
     B::Large, 7.0f, false, Fixed<kTradingPost>},
    {&Help::help4Shown, [](const Help&) { return Stats::speciesOwned > 3 && !BuyMultiplier::buyMultiplierUsed; },
     3.0f, B::Large, 8.0f, false, Fixed<kMultiplier>},
    {&Help::help7Shown, [](const Help&) { return Achievements::achievementCount > 11; }, 3.0f, B::Small, 8.0f, false,
     Fixed<kAchievementGems>},
    {&Help::comment10Shown, [](const Help&) { return Money::science > 9 && OpenZoo::zooIsOpen; }, 3.0f, B::Large,
     9.0f, false, Fixed<kBoosts>},
    {&Help::help6Shown,
     [](const Help&) { return Stats::speciesOwned > 5 && OpenZoo::zooIsOpen && Help::comment10Shown; }, 3.0f,
     B::Small, 9.0f, false, Fixed<kRareAnimals>},
}};

}  // namespace

// A line of the small box on a species' unlock. A busy lock drops it (after a wait) or is waited
// for; the comments switch silences it.
struct Help::SpeciesLine {
    bool dropWhenBusy;
    Face face;
    float seconds;
    const char* text;
};

namespace {
const Help::SpeciesLine kSpider{true, Help::Face::Normal, 6.0f,
                                "Do people actually like spiders? I guess it's all we can afford for now"};
const Help::SpeciesLine kFrog{true, Help::Face::Normal, 6.0f, "Frogs are a bit more adorable than spiders, I guess"};
const Help::SpeciesLine kMonkey{false, Help::Face::Happy, 7.0f,
                                "I think we can call ourself an official zoo with the addition of monkeys!"};
}  // namespace

void Help::RegisterHintRoutines() {
    RegisterRoutine("HelpCheck1", [this] { return HelpCheck1(); });
    RegisterRoutine("BuyMultiplierClickedFunction", [this] { return BuyMultiplierClickedFunction(); });
    RegisterRoutine("HelpSpider", [this] { return HelpSpider(); });
    RegisterRoutine("HelpFrog", [this] { return HelpFrog(); });
    RegisterRoutine("HelpMonkey", [this] { return HelpMonkey(); });
}

// ----- The hint loop -----

void Help::HelpCheck1Start() {
    HelpCheck1Stop();
    StartRoutine("HelpCheck1");
}

void Help::HelpCheck1Stop() {
    StopRoutine("HelpCheck1");
    if (!hintShowing) return;
    // A hint cut short ends as its own end would: panel out, idle frame back, lock free. Hints
    // only ever show Zoe's normal face.
    hintShowing = false;
    SlideHelpPanelOut();
    RestoreIdlePanel(Box::Large, Face::Normal);
    RestoreIdlePanel(Box::Small, Face::Normal);
    helpActive = false;
}

platform::Routine Help::HelpCheck1() {
    co_await platform::Wait(kPassInterval);
    for (;;) {
        for (const Hint& hint : kHints) {
            // A busy lock skips the hint for this pass.
            if (*hint.flag || helpActive || !hint.due(*this)) continue;
            helpActive = true;
            hintShowing = true;
            if (hint.lead > 0.0f) co_await platform::Wait(hint.lead);
            ShowMessage(hint.box, Face::Normal, hint.text(*this));
            *hint.flag = true;
            SlideHelpPanelIn();
            co_await platform::Wait(hint.seconds);
            SlideHelpPanelOut();
            if (hint.slideOutWait) co_await platform::Wait(kSlideOutWait);
            RestoreIdlePanel(hint.box, Face::Normal);
            hintShowing = false;
            helpActive = false;
        }
        const bool last = Stats::speciesOwned >= kLastSpecies;
        co_await platform::Wait(kPassInterval);
        if (last) co_return;
    }
}

// ----- The help boxes -----

void Help::ShowHelpBox(Object box) {
    // A hint on the panel gives way to the box at once, rather than sliding the panel away from
    // under the box later.
    HelpCheck1Stop();
    helpActive = true;  // taken whether free or not
    Show(box, true);
    SlideHelpPanelIn();
    Show(textBox12, false);
    Show(textBox13, false);
    HelpCheck1Start();
}

void Help::OpenZooHelp() { ShowHelpBox(textBox3); }

void Help::OpenTraderHelp() { ShowHelpBox(textBox9); }

// ----- The buy multiplier's explanation -----

void Help::BuyMultiplierClicked() {
    if (help4Shown || IsRoutineRunning("BuyMultiplierClickedFunction")) return;
    StartRoutine("BuyMultiplierClickedFunction");
}

platform::Routine Help::BuyMultiplierClickedFunction() {
    while (helpActive) co_await platform::Wait(kExplanationPoll);
    helpActive = true;
    co_await platform::Wait(kExplanationLead);
    help4Shown = true;
    Write(helpDisplayLarge, kExplanation);
    Show(textBox12, true);
    SlideHelpPanelIn();
    co_await platform::Wait(kExplanationSeconds);
    SlideHelpPanelOut();
    Show(textBox12, false);
    helpActive = false;
}

// ----- The species lines -----

void Help::HelpSpiderStart() { StartRoutine("HelpSpider"); }
void Help::HelpFrogStart() { StartRoutine("HelpFrog"); }
void Help::HelpMonkeyStart() { StartRoutine("HelpMonkey"); }

platform::Routine Help::HelpSpider() { return SpeciesLineRoutine(kSpider); }
platform::Routine Help::HelpFrog() { return SpeciesLineRoutine(kFrog); }
platform::Routine Help::HelpMonkey() { return SpeciesLineRoutine(kMonkey); }

platform::Routine Help::SpeciesLineRoutine(const SpeciesLine& line) {
    if (line.dropWhenBusy && helpActive) {
        co_await platform::Wait(kDroppedLineWait);
        co_return;
    }
    while (helpActive) co_await platform::Wait(kMonkeyPoll);
    if (disableComments) co_return;
    helpActive = true;
    co_await platform::Wait(kLineLead);
    ShowMessage(Box::Small, line.face, line.text);
    SlideHelpPanelIn();
    co_await platform::Wait(line.seconds);
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);
    RestoreIdlePanel(Box::Small, line.face);
    helpActive = false;
}
