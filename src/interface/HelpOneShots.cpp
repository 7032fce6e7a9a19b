// The mascot's one-shot remarks: the bathrooms, the burger stand and the bug exhibit at their
// levels, the boosts' rising prices, the large buy-multiplier bar, an escaped animal, humans
// sacrificed, the unicorn, the human and species 36 unlocked, the stegosaurus deal, and the first
// zoo sale's two pages.
#include <array>
#include <string>

#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "progression/Events.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

constexpr float kLockPoll = 2.0f;
constexpr float kSlideOutWait = 1.0f;
constexpr float kSaleLead = 5.0f;
constexpr float kSalePage1Seconds = 9.0f;
constexpr float kSalePage2Seconds = 10.0f;

// Goes with improvement -1: Holds then skips the count test, so this value is not compared with
// anything.
constexpr int kAnyCount = -1;

// One remark of a routine. A routine with several remarks (the three levels of an improvement)
// shows the first whose trigger holds when it starts.
struct OneShotRemark {
    // The name the routine is registered and started under. Rows that share it are alternatives,
    // of which one start shows at most one.
    const char* routine;
    int improvement;             // whose count must equal `count`; -1: none
    int count;
    // Points to a static member of Help, so the flag is shared by all Help objects and its address
    // can stand in a constexpr table.
    bool* flag;                  // null: shown every time
    bool testsCommentSwitch;
    bool (*extra)();             // a further condition; null: none
    // Both in seconds: `lead` runs from taking the lock to showing the text, `shown` from the
    // slide in to the slide out.
    float lead, shown;
    Help::Face face;
    const char* text;
    bool namesEscapedAnimal = false;  // "A " + the escaped species' name + text, read when shown
    bool flagUntested = false;        // the flag is only set, never asked
};

// True from the second boost on: a count of 1 gives no remark, a count of 2 does.
bool FurtherBoostBought() { return Stats::boostCount > 1; }

using F = Help::Face;
// The array size must equal the number of rows. With a larger size the spare entries would have a
// null `routine`, which DueRemark compares with a string. Rows of one improvement ask for
// different counts, so their order does not affect which one is picked.
constexpr std::array<OneShotRemark, 17> kRemarks = {{
    {"BathroomComment", 0, 5, &Help::comment38Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "I was pretty happy when I was able to have the porter john's removed from the zoo. These bathrooms, while "
     "nothing fancy, are a nice upgrade"},
    {"BathroomComment", 0, 25, &Help::comment39Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "These bathrooms are getting so nice, I swear visitors come to the zoo just to use our lush toilet paper"},
    {"BathroomComment", 0, 100, &Help::comment40Shown, true, nullptr, 1.0f, 7.0f, F::Frustrated,
     "Our toilets are essentially thrones now. Maybe we should rethink what we're investing our money into."},
    {"BurgerComment", 2, 1, &Help::comment41Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "With that bit of money I guess we can build a decent grilling area. Should be able to keep the visitors fed "
     "at least"},
    {"BurgerComment", 2, 25, &Help::comment42Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "People are coming to our zoo just to try our burgers!"},
    {"BurgerComment", 2, 100, &Help::comment43Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "When you go to a zoo you don't expect fancy food. These truffle oil burgers are ridiculously good though"},
    {"BugExhibitComment", 3, 1, &Help::comment44Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "Upgrading our forest biome should help the value of our bugs!"},
    {"BugExhibitComment", 3, 25, &Help::comment45Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "I'm sure the Dung Beetles appreciate all the hard work you put into making them a nice home"},
    {"BugExhibitComment", 3, 100, &Help::comment46Shown, true, nullptr, 1.0f, 7.0f, F::Happy,
     "I swear I would rather live in the bug exhibit than my own home. It has become beyond extravagant at this "
     "point"},
    {"BoostPriceIncreaseComment", -1, kAnyCount, &Help::comment53Shown, false, &FurtherBoostBought, 2.0f, 7.0f,
     F::Normal,
     "The price of boosts increase each time you purchase them. When you sell your zoo, the price will go back down "
     "to where it was originally"},
    {"LargeBuyMultiplierComment", -1, kAnyCount, &Help::comment62Shown, false, nullptr, 2.0f, 7.0f, F::Normal,
     "Seems you have too many animals to count, guess we should get a larger sell multiplier!", false, true},
    {"EscapeAnimalComment", -1, kAnyCount, nullptr, false, nullptr, 1.0f, 8.0f, F::Normal,
     " escaped from its enclosure. Find it for a reward.", true},
    {"SacrificeHumanComment", -1, kAnyCount, &Help::comment37Shown, true, nullptr, 1.0f, 7.0f, F::Normal,
     "We.... We just sacrificed Humans to Cthulhu. There's no turning back at this point"},
    {"UnlockUnicornComment", -1, kAnyCount, &Help::comment47Shown, true, nullptr, 1.0f, 5.0f, F::Normal,
     "I always knew they were real..."},
    {"UnlockHumanComment", -1, kAnyCount, &Help::comment48Shown, true, nullptr, 1.0f, 5.0f, F::Normal,
     "What could be more valuable than a human? It had to be done, this is what we've become"},
    {"UnlockLionComment", -1, kAnyCount, &Help::comment49Shown, true, nullptr, 1.0f, 5.0f, F::Normal,
     "ROARRRRRRRrrrrrr!!!"},
    {"UnlockStegComment", -1, kAnyCount, &Help::comment50Shown, true, nullptr, 1.0f, 5.0f, F::Happy,
     "I Found a sweet deal from this guy running a... What did he call it? Jurassic Zoo? Time to get prehistoric!"},
}};

// The count must match exactly. With improvement 0 at 25, BathroomComment fails its row for 5,
// then takes the row for 25 if comment39Shown is still false; at 26 no row holds and nothing is
// shown. An improvement missing from `build`, or null there, counts as not holding.
bool Holds(const OneShotRemark& r, const Help& help) {
    if (r.improvement >= 0) {
        const std::size_t k = static_cast<std::size_t>(r.improvement);
        if (k >= help.build.size() || !help.build[k] || help.build[k]->count != r.count) return false;
    }
    // A row with flagUntested passes here even after its flag is set, so LargeBuyMultiplierComment
    // can be shown again on a later start.
    if (r.flag && !r.flagUntested && *r.flag) return false;
    if (r.testsCommentSwitch && help.disableComments) return false;
    return !r.extra || r.extra();
}

// The result points into the constant table, so OneShotComment can keep it across its waits. Null
// means that no row of this routine holds now.
const OneShotRemark* DueRemark(const std::string& routine, const Help& help) {
    for (const OneShotRemark& r : kRemarks)
        if (routine == r.routine && Holds(r, help)) return &r;
    return nullptr;
}

// Gives an empty name when there is no events object, the index is out of range or the animal slot
// is null; -1 stands for the missing events object.
std::string EscapedAnimalName(const Help& help) {
    const int k = help.events ? help.events->escapeAnimalSpeciesRandomInt : -1;
    if (k < 0 || static_cast<std::size_t>(k) >= help.animal.size() || !help.animal[static_cast<std::size_t>(k)])
        return "";
    return help.animal[static_cast<std::size_t>(k)]->animalName;
}

}  // namespace

// The lambda keeps its own copy of the name and not the row, because the row is chosen by the
// counts and flags at the time the routine starts. A name with three rows is registered three
// times, each time with an equivalent lambda.
void Help::RegisterStoryRoutines() {
    for (const OneShotRemark& r : kRemarks)
        RegisterRoutine(r.routine, [this, name = std::string(r.routine)] { return OneShotComment(name); });
    RegisterRoutine("SellZooComments", [this] { return SellZooComments(); });
    RegisterRobotMonkeyRoutines();
    RegisterCthulhuRoutines();
}

void Help::BathroomCommentStart() { StartRoutine("BathroomComment"); }
void Help::BurgerCommentStart() { StartRoutine("BurgerComment"); }
void Help::BugExhibitCommentStart() { StartRoutine("BugExhibitComment"); }
void Help::BoostPriceIncreaseCommentStart() { StartRoutine("BoostPriceIncreaseComment"); }
void Help::EscapeAnimalCommentStart() { StartRoutine("EscapeAnimalComment"); }
void Help::UnlockUnicornCommentStart() { StartRoutine("UnlockUnicornComment"); }
void Help::UnlockHumanCommentStart() { StartRoutine("UnlockHumanComment"); }
void Help::UnlockLionCommentStart() { StartRoutine("UnlockLionComment"); }
void Help::UnlockStegCommentStart() { StartRoutine("UnlockStegComment"); }
void Help::SellZooCommentsStart() { StartRoutine("SellZooComments"); }

// Needs level 10 or higher as well as the sacrifice toggle; otherwise the routine is not started
// and comment37Shown stays as it is.
void Help::SacrificeHumanCommentStart() {
    if (Stats::level > 9 && Stats::sacrificeToggleOn) StartRoutine("SacrificeHumanComment");
}

// The trigger is tested once, here; the remark is marked shown at once, so a second start while
// this one waits for the lock finds it shown and ends.
platform::Routine Help::OneShotComment(const std::string& routine) {
    // `routine` is a reference to the caller's string, so it is used here, ahead of the first
    // co_await, and not after it.
    const OneShotRemark* r = DueRemark(routine, *this);
    if (!r) co_return;
    if (r->flag) *r->flag = true;
    while (helpActive) co_await platform::Wait(kLockPoll);
    // Taken straight after the loop sees it free, with no co_await between. A wait placed here
    // would let two routines both find the lock free and write over each other's message.
    helpActive = true;
    co_await platform::Wait(r->lead);

    // Built after the waits, so an escaped animal is named by the species index that events holds
    // now, not the one it held when the routine was started.
    const std::string text = r->namesEscapedAnimal ? "A " + EscapedAnimalName(*this) + r->text : r->text;
    ShowMessage(Box::Small, r->face, text);
    SlideHelpPanelIn();
    co_await platform::Wait(r->shown);
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);
    // Runs once the panel has slid out, so the swap back to the large panel does not happen in
    // view, and before the lock is released, so the next message starts from the idle layout.
    RestoreIdlePanel(Box::Small, r->face);
    helpActive = false;
}

platform::Routine Help::SellZooComments() {
    // Exactly one sale: a start with zoosSold at 0, or at 2 and above, ends here without touching
    // the lock.
    if (Stats::zoosSold != 1) co_return;
    while (helpActive) co_await platform::Wait(kLockPoll);
    helpActive = true;
    co_await platform::Wait(kSaleLead);

    // Switched off for both pages and switched on again after RestoreIdlePanel, which does not
    // touch this button.
    Interactable(textBox12Button, false);
    ShowMessage(Box::Large, Face::Happy,
                "Congratulations on selling the zoo! Looks like you earned yourself some fossils. \n\nDon't worry, I "
                "made sure our zoo is in good hands");
    SlideHelpPanelIn();
    co_await platform::Wait(kSalePage1Seconds);
    // The second page replaces just the text; the box and the happy face stay from ShowMessage.
    // The lock is held for about 25 s in all: 5 lead, 9 and 10 for the pages, 1 to slide out.
    Write(helpDisplayLarge,
          "The zoo is open right from the beginning this time, so go spend the fossils you just earned. \n\nNow that "
          "we have some experience and a rare animal, we should be able to get this zoo off the ground a whole lot "
          "faster!");
    co_await platform::Wait(kSalePage2Seconds);
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);
    RestoreIdlePanel(Box::Large, Face::Happy);
    Interactable(textBox12Button, true);
    helpActive = false;
    nextCommentTime = platform::DateTime::Now();
    HelpCommentTimerStart();
}
