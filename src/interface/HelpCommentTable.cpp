/*
 * Holds the mascot's timed comments as one ordered table and picks the next one to show.
 * FirstDueComment walks the rows from the top and returns the first whose shown flag is clear and
 * whose condition holds, so a row's place in the table is its priority. A row carries its text, or
 * a function that builds it, with the face, the display time and the hooks that run around it.
 * Conditions read species, improvements and zoo totals through the small helpers, and the later
 * rows of a series also test the flag of an earlier one.
 */
#include "interface/HelpCommentTable.h"

#include <array>

#include "achievements/Achievements.h"
#include "interface/AnimalToolTips.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

namespace {

using Box = Help::Box;
using Face = Help::Face;
using Flag = HelpCommentRow::FlagSet;
using platform::Interactable;
using platform::Show;

// What the rows read.
const ItemManager& Species(const Help& h, int k) { return *h.animal[static_cast<std::size_t>(k)]; }
// The index is not checked: the species row must exist and its pointer must be set. The table goes
// up to 24, within the 40 rows. The texts show which row is which, for example 0 for the dung
// beetles, 10 for the meerkats and 17 for the toucans.
int Count(const Help& h, int k) { return Species(h, k).count; }
// Counts are whole numbers, so a test such as "> 3" first holds at 4. The index is unchecked here
// too; the table uses 1, 4, 7 and 8.
int Improvement(const Help& h, int k) { return h.build[static_cast<std::size_t>(k)]->count; }
int Owned() { return Stats::speciesOwned; }
// Reads the stored total and calculates nothing. Rows 14, 15 and 16 use it, and FirstDueComment
// has it brought up to date just before row 14.
float Value() { return Stats::totalZooValue; }
// Rare animals have a numbering of their own: 0 is the unicorn here, while species 0 is the dung
// beetle.
bool Rare(const Help& h, int k) { return h.rareAnimals->animalUnlockedBool[static_cast<std::size_t>(k)]; }
std::string Grouped(int n) { return platform::NumberText::Format(n, "#,###0"); }

// The intern's dung-beetle count, kept for the comments that quote it.
std::string BeetleCount(Help& h) {
    // Overwritten on each call, so the stored text is the count last quoted, not the current one.
    // Rows 1 and 8 both go through here and each quotes the number of its own moment.
    h.dungBeetleCount = Grouped(Count(h, 0));
    return h.dungBeetleCount;
}

// A row's face is a function because row 6 can only choose when it is shown. This one and the next
// serve the rows whose face is fixed.
Face Happy(const Help&) { return Face::Happy; }
Face Frustrated(const Help&) { return Face::Frustrated; }

// A prompt: the large box's button waits, the answers show.
void AskWith(Help& h, std::initializer_list<Help::Object> answers) {
    // With the large box's button blocked, the prompt waits for one of its answers; the reply
    // routines in HelpChoices.cpp make the button usable again. A button shown here has to be
    // hidden by its reply as well, or it would stay on the panel. The rows that call this are the
    // four with FlagSet ByAnswer: 3, 5, 7 and 12.
    Interactable(h.textBox12Button, false);
    for (Help::Object answer : answers) Show(answer, true);
}

// Opens the offer of row 9 when its text appears. DisarmSettingsGift ends it when the display time
// is over: 11 s, one more than the ten seconds the text promises.
void ArmSettingsGift(Help& h) {
    h.settingsGiftBool = true;
    Interactable(h.textBox12Button, false);
}

// Has to undo both changes of ArmSettingsGift. Without it the large box's button would stay
// blocked and the gift would stay on offer after the comment is gone.
void DisarmSettingsGift(Help& h) {
    Interactable(h.textBox12Button, true);
    h.settingsGiftBool = false;
}

// Puts the sheep in the improvement picture when row 27 appears; the background follows in that
// row's onRestore, once the comment is over. The timer routine brings the chosen costume back
// after 600 s.
void SheepPrank(Help& h) {
    if (h.entertainerImage) h.entertainerImage->sprite = h.entertainerSheep;
    h.StartRoutine("EntertainerSheepTimer");
    // Keeps the sheep on when EntertainerImageChange refreshes the picture in the meantime.
    // Setting it after the start is fine, because the timer clears it only after its wait.
    h.entertainerSheepActive = true;
}

// Each row names only what differs from a row's defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::array<HelpCommentRow, 43> kRows = {{
    {.number = 1, .flag = &Help::comment1Shown, .due = [](Help& h) { return Count(h, 0) > 1200; },
     .page = {.makeText = [](Help& h) {
                  // A text that depends on the game is given as a makeText function, while a fixed
                  // one stands directly in the page. Row 1 is due from 1,201 beetles on, but the
                  // number quoted is the count when the text is built, which can be higher.
                  return "I had our new intern count how many dung beetles we have in the exhibit, he counted " +
                         BeetleCount(h) + ". He somehow has not quit yet";
              },
              .seconds = 8.0f}},
    {.number = 2, .flag = &Help::comment2Shown, .due = [](Help& h) { return Count(h, 9) > 20; },
     .page = {"A guest got a nice scare today when he approached the beaver enclosure and one of our beavers "
              "slapped its tail down. It sounded like a gun shot!",
              nullptr, 8.0f}},
    {.number = 3, .flag = &Help::comment34Shown, .due = [](Help& h) { return Improvement(h, 1) > 3; },
     .page = {"I'm looking to add a new drink for our drink stalls. Which is your favorite?"},
     .flagSet = Flag::ByAnswer, .prompt = true,
     .onShow = [](Help& h) { AskWith(h, {h.buttonDrinkOrange, h.buttonDrinkGreen, h.buttonDrinkPink}); }},
    {.number = 4, .flag = &Help::comment3Shown,
     .due = [](Help& h) { return Improvement(h, 4) > 5 && Help::comment6Shown; },
     .page = {.makeText = [](Help&) {
                  // comment6Shown is set by the costume answer together with costumeChoice, so the
                  // sentence has a costume to name: with "Bear" it reads "the Bear one". Row 7,
                  // which asks the question, stands below this row, so it is the flag test and not
                  // the order of the table that keeps this text after the answer.
                  return "Chad, our entertainer, made his own spider costume. I told him just to wear the " +
                         Help::costumeChoice + " one, but no. He terrified some poor little girl";
              },
              .seconds = 8.0f}},
    {.number = 5, .flag = &Help::comment4Shown, .due = [](Help& h) { return Improvement(h, 7) > 1; },
     .page = {"I'm looking into adding a new animal for the petting zoo. Which would you prefer?"},
     .flagSet = Flag::ByAnswer, .prompt = true, .onShow = [](Help& h) { AskWith(h, {h.Goat, h.Llama}); }},
    {.number = 6, .flag = &Help::comment5Shown, .due = [](Help& h) { return Improvement(h, 7) > 5; },
     .face = [](const Help&) { return Help::llamaPicked ? Face::Happy : Face::Frustrated; },
     .page = {.makeText = [](Help&) -> std::string {
                  // The condition asks only for more than 5 of improvement 7, not for an answer.
                  // That is enough because of the order: row 5 asks its question from 2 on and
                  // stands above, so while it is unanswered it is found first. Moving this row
                  // above row 5 would let it speak before the choice. The face function tests
                  // llamaPicked in the same way, so face and text have to be changed together.
                  if (Help::llamaPicked)
                      return "Today I witnessed a little girl get beyond excited when she found out there were "
                             "llamas in our petting zoo";
                  // Reached when the goat was kept, since that reply stores false.
                  return "I heard a girl asking her mom why there were no llamas in our petting zoo. She began to "
                         "cry.";
              },
              .seconds = 8.0f},
     .slideOutWait = true},
    {.number = 7, .flag = &Help::comment6Shown, .due = [](Help& h) { return Improvement(h, 4) > 2; },
     .page = {"We were looking at some different costumes for our entertainers. Which is your favorite?"},
     .flagSet = Flag::ByAnswer, .prompt = true,
     .onShow = [](Help& h) { AskWith(h, {h.buttonFox, h.buttonBear, h.buttonTiger}); }},
    {.number = 8, .flag = &Help::comment7Shown,
     .due = [](Help& h) { return Count(h, 0) > 12000 && Help::comment1Shown; },
     .page = {.makeText = [](Help& h) {
                  // The second count, due from 12,001 beetles on and only after the first was
                  // shown. If the zoo has 13,000 beetles and neither comment was shown, row 1 is
                  // found first and this one waits for a later round, so "again" stays true.
                  return "I jokingly asked our intern to count the dung beetles again. He spent all night doing just "
                         "that. Turns out we have " +
                         BeetleCount(h) + " of them";
              },
              .seconds = 8.0f}},
    {.number = 9, .flag = &Help::comment8Shown, .due = [](Help&) { return Owned() > 5; },
     .page = {"I'm curious if you're even reading any of this. If you are, tap settings within the next 10 seconds "
              "for a gift!",
              nullptr, 11.0f},
     .onShow = ArmSettingsGift, .onDisplayEnd = DisarmSettingsGift},
    {.number = 10, .flag = &Help::comment9Shown,
     .due = [](Help& h) { return Count(h, 0) > 40000 && Help::comment5Shown; },
     .page = {"Our intern showed me a device he created to automatically count the number of dung beetles in the "
              "exhibit. Where's the fun in that?",
              nullptr, 8.0f}},
    {.number = 11, .flag = &Help::comment11Shown, .due = [](Help&) { return Achievements::rewardAvailableCount > 0; },
     .page = {"You have an achievement reward waiting for you! Go to the achievements panel to collect it", nullptr,
              8.0f}},
    {.number = 12, .flag = &Help::comment12Shown,
     .due = [](Help& h) { return Improvement(h, 8) > 0 && Owned() > 11 && Count(h, 8) > 1 && Count(h, 11) > 1; },
     .page = {"I'm putting a commercial together for our zoo. Which animal would you like to feature?"},
     .flagSet = Flag::ByAnswer, .prompt = true,
     .onShow = [](Help& h) { AskWith(h, {h.buttonCommercialMonkey, h.buttonCommercialToucan}); }},
    {.number = 13, .flag = &Help::comment13Shown,
     .due = [](Help& h) { return Improvement(h, 8) > 3 && Help::comment12Shown && !Boosts::visitorBoostActive; },
     .face = Happy,
     .page = {.makeText = [](Help&) {
                  // comment12Shown is set together with commercialChoice1, so the animal named
                  // here is the player's answer. The boost itself is started by betweenPages,
                  // after this page; the 50% and the 4 hours are plain words in the text and have
                  // to be kept in step with it by hand. The condition also holds the row back
                  // while another visitor boost runs. The large box's button is blocked from
                  // onShow to onRestore, across both pages.
                  return "Looks like the commercial for the " + Help::commercialChoice1 +
                         " exhibit was very successful. According to my stats, we should have 50% more visitors "
                         "for 4 hours";
              },
              .seconds = 4.0f},
     .page2 = {.makeText = nullptr, .seconds = 4.0f},
     .slideOutWait = true, .flagSet = Flag::AfterFirstPage,
     .onShow = [](Help& h) { Interactable(h.textBox12Button, false); },
     .betweenPages = [](Help& h) { h.boosts->VisitorsBoostFromCommercial(); },
     .onRestore = [](Help& h) { Interactable(h.textBox12Button, true); }},
    {.number = 14, .flag = &Help::comment15Shown, .due = [](Help&) { return Value() > 100000.0f; }, .box = Box::Small,
     .face = Happy,
     .page = {.makeText = [](Help&) {
                  // Reads the total again when the text is built, so the amount can differ from
                  // the one the condition saw. The converter's instance is used without a null
                  // test and must exist by then.
                  return "We've been hard at work here. Our zoo value is already $" +
                         NumberConverter::instance->GetNumberIntoString(Stats::totalZooValue, false, false);
              },
              .seconds = 7.0f},
     .slideOutWait = true, .valueFirst = true},
    {.number = 15, .flag = &Help::comment35Shown, .due = [](Help&) { return Value() > 100000000.0f; },
     .page = {"Our zoo is valued at over $100 Million. We can take a look at selling the zoo and starting a new one "
              "if you want. \n\nLook in rare animals, then tap sell zoo to see more information",
              nullptr, 9.0f}},
    {.number = 16, .flag = &Help::comment36Shown, .due = [](Help&) { return Value() > 1e10f && Help::comment35Shown; },
     .page = {"Our zoo is valued at over $10 Billion. If you think things are moving too slowly, perhaps it's time we "
              "looked into selling the zoo \n\nThat would give us some fossils to purchase rare animals for our next "
              "zoo",
              nullptr, 10.0f}},
    {.number = 17, .flag = &Help::comment16Shown, .due = [](Help& h) { return Count(h, 10) > 40; }, .box = Box::Small,
     .page = {"Did you know that Meerkats can recognize each other's voices? Just like humans can recognize a "
              "friend's voice",
              nullptr, 8.0f},
     .slideOutWait = true},
    {.number = 18, .flag = &Help::comment17Shown,
     .due = [](Help& h) { return Count(h, 10) > 500 && Help::comment16Shown; },
     .page = {"Meerkat clans, also known as mobs and gangs, hunt together in an effort that involves designated "
              "lookouts who rotate regularly and rely on a series of distinct calls to communicate with eachother",
              nullptr, 9.0f},
     .page2 = {"If a predator like a snake is detected, the gang will gather to harass the snake, biting and clawing "
               "at it until it retreats or is killed... A bold move one meerkat could never attempt alone",
               nullptr, 9.0f},
     .slideOutWait = true},
    {.number = 19, .flag = &Help::comment18Shown,
     .due = [](Help& h) { return Count(h, 10) > 2500 && Help::comment17Shown; },
     .page = {"Did you know Meerkats babysit eachothers pups? While most of the gang are out hunting or foraging, one "
              "meerkat will stay behind to babysit the pups. The babysitter is rewarded with food at the end of the "
              "day.",
              nullptr, 11.0f},
     .slideOutWait = true},
    {.number = 20, .flag = &Help::comment19Shown, .due = [](Help& h) { return Count(h, 0) > 120; }, .box = Box::Small,
     .page = {"I hope it isn't surprising, but I feel obligated to tell you that Dung Beetles do eat poop. One "
              "animals waste is another one's treasure",
              nullptr, 8.0f},
     .slideOutWait = true},
    {.number = 21, .flag = &Help::comment20Shown,
     .due = [](Help& h) { return Count(h, 0) > 500 && Help::comment19Shown; },
     .page = {"Dung Beetles are one of the few insects that exhibit parental care for their young! Typically the "
              "parent beetles will construct a nest and provision it with dung",
              nullptr, 9.0f},
     .slideOutWait = true},
    {.number = 22, .flag = &Help::comment21Shown,
     .due = [](Help& h) { return Count(h, 0) > 2500 && Help::comment20Shown; }, .box = Box::Small,
     .page = {"Dung Beetles are surprisingly strong. A ball of fresh dung can weigh up to 50 times the weight of a "
              "determined Dung Beetle!",
              nullptr, 8.0f},
     .slideOutWait = true},
    {.number = 23, .flag = &Help::comment22Shown, .due = [](Help& h) { return Count(h, 1) > 2000; }, .box = Box::Small,
     .page = {"Did you know, spiders are found on every continent except Antarctica?", nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 24, .flag = &Help::comment23Shown, .due = [](Help&) { return Owned() > 7; }, .box = Box::Small,
     .face = Frustrated,
     .page = {.makeText = [](Help& h) {
                  // The condition looks at the species owned, eight or more, and not at the
                  // deaths, so this number is simply what has added up by now.
                  return "It's a sad fact, but so far we've had " + Grouped(Species(h, 0).animalsDead) +
                         " Dung Beetles die";
              },
              .seconds = 7.0f},
     .slideOutWait = true},
    {.number = 25, .flag = &Help::comment24Shown, .due = [](Help& h) { return Count(h, 2) > 500; }, .box = Box::Small,
     .page = {"Did you know that frogs don't need to drink water? They actually absorb it through their skin", nullptr,
              7.0f},
     .slideOutWait = true},
    {.number = 26, .flag = &Help::comment25Shown,
     .due = [](Help& h) { return Count(h, 2) > 2000 && Help::comment24Shown; }, .box = Box::Small,
     .page = {"Some frogs can jump over 20 times their body length... That is like a human jumping 98 ft!", nullptr,
              7.0f},
     .slideOutWait = true},
    {.number = 27, .flag = &Help::comment26Shown,
     .due = [](Help& h) { return Improvement(h, 4) > 10 && Help::comment6Shown && Help::comment4Shown; },
     .box = Box::Small, .face = Frustrated,
     .page = {"Chad thought he would be funny and dress up as a sheep today. He knows how much I hate sheep... So "
              "many better animals to pick from",
              nullptr, 7.0f},
     .slideOutWait = true, .onShow = SheepPrank,
     .onRestore = [](Help& h) { h.uiUpdates->EntertainerBGImageChange(); }},
    {.number = 28, .flag = &Help::comment27Shown, .due = [](Help& h) { return Count(h, 6) > 40; }, .box = Box::Small,
     .page = {"Did you know, a leatherback sea turtle can weigh over 2,000 pounds?!", nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 29, .flag = &Help::comment28Shown,
     .due = [](Help& h) { return Count(h, 6) > 1500 && Help::comment27Shown; },
     .page = {"In some species of turtles the temperature determines if their egg will develop into a male or "
              "female. Low temperatures lead to a male while higher temperatures leads to a female",
              nullptr, 8.0f},
     .slideOutWait = true},
    {.number = 30, .flag = &Help::comment29Shown, .due = [](Help& h) { return Count(h, 17) > 40; },
     .page = {"Although Toucans spend a lot of their time in trees, they are not very good at flying. They mainly "
              "travel among trees by hopping.",
              nullptr, 8.0f},
     .slideOutWait = true},
    {.number = 31, .flag = &Help::comment30Shown,
     .due = [](Help& h) { return Count(h, 17) > 500 && Help::comment29Shown; }, .box = Box::Small,
     .page = {"A toucan's beak accounts for about a third of the bird's entire length", nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 32, .flag = &Help::comment31Shown,
     .due = [](Help& h) { return Count(h, 17) > 2000 && Help::comment30Shown; },
     .page = {"Toucans are important for rain forest health and diversity. These birds pass seeds from the fruit "
              "they eat through their digestive systems, which helps replant the plants",
              nullptr, 8.0f},
     .slideOutWait = true},
    {.number = 33, .flag = &Help::comment32Shown, .due = [](Help& h) { return Count(h, 24) > 40; }, .box = Box::Small,
     .page = {"While other birds have wings for flying, penguins have adapted flippers to help them swim in water",
              nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 34, .flag = &Help::comment33Shown,
     .due = [](Help& h) { return Count(h, 24) > 1500 && Help::comment32Shown; }, .box = Box::Small,
     .page = {"Penguins don't live in the north pole... Though a Penguin-driven Santa sleigh is an adorable thought",
              nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 35, .flag = &Help::comment52Shown, .due = [](Help&) { return Owned() > 4; },
     .page = {"There are several ways to earn gems. The easiest are from the trading post. But occasionally you may "
              "get some as a gift",
              nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 36, .flag = &Help::comment63Shown,
     .due = [](Help& h) { return Owned() > 7 && !h.animalToolTips->animalToolTipBool; },
     .page = {"Have you tried tapping an animal in the animal summary panel? You can see specific stats for each one",
              nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 37, .flag = &Help::comment64Shown, .due = [](Help& h) { return Rare(h, 0); },
     .page = {"Sometimes I wish I was a Unicorn, then I could stab people that annoy me with my head", nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 38, .flag = &Help::comment65Shown,
     .due = [](Help& h) { return !Rare(h, 1) && Species(h, 9).animalsBought > 2; },
     .page = {"You'll find animals get harder to breed. To help their birth and death rates you may need to unlock "
              "the Unicorn or Griffin",
              nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 39, .flag = &Help::comment66Shown, .due = [](Help& h) { return Rare(h, 19); },
     .page = {"I wonder if putting a T-Rex in the same enclosure as other animals could cause a problem...", nullptr,
              7.0f},
     .slideOutWait = true},
    {.number = 40, .flag = &Help::comment67Shown, .due = [](Help& h) { return Count(h, 10) > 10 && !Rare(h, 7); },
     .page = {"Did you know you can increase your max idle time with the rare animal Cerberus?", nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 41, .flag = &Help::comment68Shown,
     .due = [](Help& h) { return Owned() > 0 && h.rareAnimals->rareAnimalsOwned > 0; },
     .page = {"Did you know you can tap your rare animals image in the menu to see specific details?", nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 42, .flag = &Help::comment69Shown, .due = [](Help& h) { return h.challenge->challengesCompleted > 0; },
     .page = {"A new challenge will be available 3 days after you complete the previous one", nullptr, 7.0f},
     .slideOutWait = true},
    {.number = 43, .flag = &Help::comment70Shown, .due = [](Help& h) { return h.challenge->challengesCompleted > 0; },
     .page = {"You can tap orange ribbon on the upper left of animals with badges to see your full badge collection",
              nullptr, 7.0f},
     .slideOutWait = true},
}};
#pragma GCC diagnostic pop

}  // namespace

// A view of the constant table, without a copy, valid as long as the program runs. Row numbers
// start at 1 and positions at 0, so row 5 is element 4.
std::span<const HelpCommentRow> HelpCommentRows() { return kRows; }

// Only chooses: it sets no flag and shows nothing. Until the chosen row's flag is set, and as long
// as its condition holds, each call returns the same row and those below it wait. One call gives
// one row, so rows 42 and 43, which share a condition, need two rounds.
const HelpCommentRow* Help::FirstDueComment() {
    // With 1,300 dung beetles and no other condition met, successive rounds give row 1 (over
    // 1,200), row 20 (over 120), row 21 (over 500, once row 20 was shown) and then null, as row 22
    // needs more than 2,500.
    for (const HelpCommentRow& row : kRows) {
        // Stands outside the flag test on purpose of the rows below: row 14 may be long shown, but
        // rows 15 and 16 still read the total later in the same walk. No row above 14 reads it, so
        // the calculation is skipped when one of those is due. Without stats the last stored total
        // is used.
        if (row.valueFirst && stats) stats->TotalZooValueCalc();
        // The flag is tested first, so the condition of a row already shown is not evaluated. The
        // conditions follow the pointers of Help, such as animal, build, rareAnimals and
        // challenge, without null tests, so these must be set before the first call.
        if (!*row.flag && row.due(*this)) return &row;
    }
    // An ordinary result: the rows not yet shown have not reached their conditions, or none are
    // left.
    return nullptr;
}
