// The player's choices: each prompt's answers free the mascot's lock after the reply, store the
// choice, change the improvement picture, restart the comment clock, survive a save and a load and
// shape the later comments; the entertainer's sheep costume lasts ten minutes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interface/MascotSupport.h"
#include "persistence/SaveLoad.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/UIUpdates.h"
#include "support/GameFixture.h"

using mascot_support::MascotZoo;
using testing_support::FixtureOptions;
using testing_support::TempFolder;

namespace {

// The numbers index both the improvement pictures and the help unit's build list: build[1] holds
// the drink stands, just as icons[1] is their picture.
constexpr std::size_t kDrinkStand = 1, kEntertainer = 4, kPettingZoo = 7;
// A marker and not an index: the tests compare with it before they call Icon.
constexpr std::size_t kNoIcon = 99;  // the commercial changes no picture

using Buttons = std::function<std::vector<platform::Button*>(const app::HelpPanelView&)>;

// One way through a prompt: the buttons pressed in order and what the reply leaves behind.
struct Answer {
    const char* why;
    int row;                     // the prompt's row of the comment table
    // A function of the panel rather than a list of buttons, because the buttons belong to a zoo
    // that does not exist yet when the table is built.
    Buttons presses;
    const char* reply;
    double replySeconds;         // from the last press until the lock is free
    std::string face;            // during the reply
    // Reads Help's static fields, so the same check serves for the zoo that took the answer and
    // for the one that loads it later.
    std::function<bool()> stored;
    std::size_t icon;            // the improvement whose picture changes
    const char* picture;
    // Row 0 means that no later comment is checked, as for the three drinks.
    int laterRow;                // a later comment that reads the choice, and its text
    const char* laterText;
};

const char* const kChadSpider =
    "Chad, our entertainer, made his own spider costume. I told him just to wear the %s one, but no. He terrified "
    "some poor little girl";

// Puts the costume in place of the two characters "%s". Chad("Fox") gives "... wear the Fox one,
// but no." The sentence must contain the placeholder: without it find returns npos and replace
// throws.
std::string Chad(const char* costume) {
    std::string s = kChadSpider;
    return s.replace(s.find("%s"), 2, costume);
}

std::string Commercial(const char* animal) {
    return std::string("Looks like the commercial for the ") + animal +
           " exhibit was very successful. According to my stats, we should have 50% more visitors for 4 hours";
}

// Named objects that live as long as the program, because the answer table keeps their c_str()
// pointers. A temporary string there would leave the pointer dangling.
const std::string kChadFox = Chad("Fox"), kChadTiger = Chad("Tiger"), kChadBear = Chad("Bear");
const std::string kMonkeyAd = Commercial("Monkey"), kToucanAd = Commercial("Toucan");
const char* const kLlamaGirl =
    "Today I witnessed a little girl get beyond excited when she found out there were llamas in our petting zoo";
const char* const kNoLlamaGirl =
    "I heard a girl asking her mom why there were no llamas in our petting zoo. She began to cry.";

// Tests also pick entries by position: 0 is the pink drink and 4 the tiger costume. A new row
// belongs at the end, or those indices have to move with it.
const std::vector<Answer>& Answers() {
    using V = const app::HelpPanelView&;
    // The petting zoo has three ways through. The llama picked at once and the llama picked after
    // a goat end alike. Two goats leave llamaPicked false, which is also its value before the
    // question, so comment4Shown is what marks the prompt as answered.
    static const std::vector<Answer> answers = {
        {"pink drink", 3, [](V p) { return std::vector{p.drinkPink}; },
         "A bit fruity, but the 'Strawberry Flamingo Supreme' should be a refreshing new drink choice for our "
         "visitors!",
         6.0, "normal", [] { return Help::drinkChoice == "Pink" && Help::comment34Shown; }, kDrinkStand, "emoji:🍹",
         0, nullptr},
        {"green drink", 3, [](V p) { return std::vector{p.drinkGreen}; },
         "A bit tangy, but the 'Lime Turtle Extravaganza' should be a refreshing new drink choice for our visitors",
         6.0, "normal", [] { return Help::drinkChoice == "Green" && Help::comment34Shown; }, kDrinkStand,
         "emoji:🍵", 0, nullptr},
        {"orange drink", 3, [](V p) { return std::vector{p.drinkOrange}; },
         "A bit citrusy, but the 'Orange Tiger Paw Slush' should be a refreshing new drink choice for our visitors",
         6.0, "normal", [] { return Help::drinkChoice == "Orange" && Help::comment34Shown; }, kDrinkStand,
         "emoji:🧃", 0, nullptr},
        {"fox costume", 7, [](V p) { return std::vector{p.fox}; },
         "I'm sure Chad won't mind dressing up as a Fox. Good choice", 6.0, "normal",
         [] { return Help::costumeChoice == "Fox" && Help::comment6Shown; }, kEntertainer, "emoji:🦊", 4,
         kChadFox.c_str()},
        {"tiger costume", 7, [](V p) { return std::vector{p.tiger}; },
         "I'm sure Chad won't mind dressing up as a Tiger. Good choice", 6.0, "normal",
         [] { return Help::costumeChoice == "Tiger" && Help::comment6Shown; }, kEntertainer, "emoji:🐯", 4,
         kChadTiger.c_str()},
        {"bear costume", 7, [](V p) { return std::vector{p.bear}; },
         "I'm sure Chad won't mind dressing up as a Bear. Good choice", 6.0, "normal",
         [] { return Help::costumeChoice == "Bear" && Help::comment6Shown; }, kEntertainer, "emoji:🐻", 4,
         kChadBear.c_str()},
        {"monkey commercial", 12, [](V p) { return std::vector{p.commercialMonkey}; },
         "The monkeys are always a solid choice for these, kind of the staple for zoos right?", 8.0, "normal",
         [] { return Help::commercialChoice1 == "Monkey" && Help::comment12Shown; }, kNoIcon, nullptr, 13,
         kMonkeyAd.c_str()},
        {"toucan commercial", 12, [](V p) { return std::vector{p.commercialToucan}; },
         "Ya, every zoo has Monkeys. Our toucan exhibit is something special though. Good choice", 8.0, "normal",
         [] { return Help::commercialChoice1 == "Toucan" && Help::comment12Shown; }, kNoIcon, nullptr, 13,
         kToucanAd.c_str()},
        {"llama at once", 5, [](V p) { return std::vector{p.llama}; },
         "Good choice, I was nervous you were going to pick the sheep over the Llamas", 8.0, "happy",
         [] { return Help::llamaPicked && Help::comment4Shown; }, kPettingZoo, "emoji:🦙", 6, kLlamaGirl},
        {"goat, then llama", 5, [](V p) { return std::vector{p.goat, p.llama2}; },
         "Good choice, I was nervous you were going to pick the sheep over the Llamas", 8.0, "happy",
         [] { return Help::llamaPicked && Help::comment4Shown; }, kPettingZoo, "emoji:🦙", 6, kLlamaGirl},
        {"goat, then goat", 5, [](V p) { return std::vector{p.goat, p.goat2}; },
         "Fine... But I think we all know Llamas are all around better animals", 8.0, "frustrated",
         [] { return !Help::llamaPicked && Help::comment4Shown; }, kPettingZoo, "emoji:🐐", 6, kNoLlamaGirl},
    };
    return answers;
}

// The zoo a prompt's row needs, that row the only one left, due at the clock's next poll.
void PromptDue(MascotZoo& z, int row) {
    z.help.userRated = true;  // no rate prompt at the 10th species to hold the lock
    ASSERT_TRUE(z.game.GrowZoo(12));
    // Chooses which prompt can come up. The counts below are the same for every row, so one set-up
    // serves the drink, costume, commercial and petting-zoo prompts.
    MascotZoo::OnlyRowLeft(row);
    z.help.build[1]->count = 4;   // drink stands
    z.help.build[4]->count = 3;   // entertainers
    z.help.build[7]->count = 2;   // petting zoos
    z.help.build[8]->count = 1;   // gift shops
    z.game.row(8).count = 2;
    z.game.row(11).count = 2;
    // Comes last: once the pause is over the clock may take the row at its next poll, and the
    // counts it depends on must be in place by then.
    MascotZoo::PauseOver();
}

// The index must be that of a real improvement; kNoIcon would reach past the pictures.
platform::Image& Icon(MascotZoo& z, std::size_t k) { return *z.game.scene().improvements.icons[k]; }

// The prompt shown, its answers pressed; false when a press was refused.
void AnswerPrompt(MascotZoo& z, const Answer& a) {
    PromptDue(z, a.row);
    ASSERT_TRUE(z.RunUntilShown(12.0));
    // Half a minute without an answer shows that a prompt waits for the player and does not run
    // out by itself.
    z.game.Advance(30.0);
    ASSERT_TRUE(Help::helpActive) << "the prompt holds the lock";
    // The order matters for the petting zoo: goat2 and llama2 appear only after the first goat has
    // been pressed.
    for (platform::Button* b : a.presses(z.panel)) ASSERT_TRUE(z.game.Press(b));
}

}  // namespace

TEST(PlayerChoices, EachAnswerThanksThePlayerStoresTheChoiceAndFreesTheLock) {
    for (const Answer& a : Answers()) {
        SCOPED_TRACE(a.why);
        MascotZoo z;
        AnswerPrompt(z, a);
        EXPECT_EQ(z.LargeText(), a.reply);
        EXPECT_EQ(z.Face(), a.face);
        EXPECT_TRUE(a.stored() || a.row == 5) << "stored at once (the petting zoo's at the end)";
        if (a.icon != kNoIcon) {
            EXPECT_EQ(Icon(z, a.icon).sprite, a.picture);
        }
        // Goes through the buttons of all four prompts, not just the answered one, so a button
        // left behind by another question is noticed too.
        for (platform::Button* b : {z.panel.drinkPink, z.panel.drinkGreen, z.panel.drinkOrange, z.panel.fox,
                                    z.panel.tiger, z.panel.bear, z.panel.commercialMonkey, z.panel.commercialToucan,
                                    z.panel.goat, z.panel.llama, z.panel.goat2, z.panel.llama2})
            EXPECT_FALSE(b->owner()->activeSelf()) << "no answer left to press";

        // Looks 0.1 s before and 0.1 s after the lock should come free. For a drink's 6 s reply
        // that is at 5.9 s and at 6.1 s.
        z.game.Advance(a.replySeconds - 0.1);
        EXPECT_TRUE(Help::helpActive) << "the reply still shows";
        // Taken while the reply still shows, as the earliest moment at which the new pause may
        // begin.
        const platform::DateTime before = platform::DateTime::Now();
        z.game.Advance(0.2);
        EXPECT_FALSE(Help::helpActive);
        // For the petting zoo this is the first check that counts, since row 5 was let through
        // above before its choice was stored.
        EXPECT_TRUE(a.stored());
        EXPECT_GE((Help::nextCommentTime - before).TotalSeconds(), 0.0) << "the pause starts at the reply's end";
        EXPECT_LE((platform::DateTime::Now() - Help::nextCommentTime).TotalSeconds(), 0.2);
        EXPECT_TRUE(z.panel.animator->GetBool("HelpIsHidden"));
        z.ExpectIdlePanel();
        EXPECT_TRUE(z.ClockRunning());
    }
}

TEST(PlayerChoices, TheNextCommentComesSixMinutesAfterTheReplyEnded) {
    MascotZoo z;
    AnswerPrompt(z, Answers()[0]);
    // The drink's reply takes 6 s, so 7 s is enough to see the lock come free. The pause is
    // measured from that moment, not from the press.
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 7.0));
    const double ended = z.Now();
    // The set-up left the drink prompt as the only row and it has now been answered, so without
    // this there would be no comment to wait for.
    Help::comment52Shown = false;  // the gems tip is due
    // Six minutes are 360 s. Nothing may show at 355 s; the tip then has until 375 s to appear and
    // must come later than 361 s after the reply's end.
    z.game.Advance(355.0);
    EXPECT_FALSE(z.LargeShown());
    EXPECT_FALSE(z.RulesRunning());
    ASSERT_TRUE(z.RunUntilShown(20.0));
    EXPECT_GT(z.Now() - ended, 361.0);
    EXPECT_EQ(z.LargeText(),
              "There are several ways to earn gems. The easiest are from the trading post. But occasionally you may "
              "get some as a gift");
}

TEST(PlayerChoices, TheChoiceSurvivesASaveAndALoadAndShapesTheLaterComment) {
    for (const Answer& a : Answers()) {
        SCOPED_TRACE(a.why);
        TempFolder folder;
        {
            // The inner block destroys the first zoo before the second one opens the same folder,
            // so the two games do not run side by side.
            MascotZoo z(FixtureOptions{.dataDir = folder.path()});
            AnswerPrompt(z, a);
            // Saving has to wait for the end of the reply, because the petting zoo's choice is
            // stored only then. The longest replies take 8 s, so 9 s covers them.
            ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 9.0));
            // The autosave has made the next save the backup's: the second one is the main file's.
            z.game.scene().saveLoad->Save();
            z.game.scene().saveLoad->Save();
        }
        MascotZoo z(FixtureOptions{.dataDir = folder.path()});
        EXPECT_TRUE(a.stored());
        z.game.scene().uiUpdates->StartImprovementUIUpdate();  // the improvement panel's refresh
        if (a.icon != kNoIcon) {
            EXPECT_EQ(Icon(z, a.icon).sprite, a.picture);
        }
        if (a.laterRow == 0) continue;

        MascotZoo::OnlyRowLeft(a.laterRow);
        // The counts go above the 3, 2 and 1 that PromptDue gave these improvements, since the
        // later comments come at a later stage of the zoo than the prompts.
        z.help.build[4]->count = 6;  // entertainers
        z.help.build[7]->count = 6;  // petting zoos
        z.help.build[8]->count = 4;  // gift shops
        MascotZoo::PauseOver();
        ASSERT_TRUE(z.RunUntilShown(12.0));
        EXPECT_EQ(z.LargeText(), a.laterText);
    }
}

TEST(PlayerChoices, ANewGameAsksEveryPromptAgain) {
    MascotZoo z;
    AnswerPrompt(z, Answers()[4]);  // the tiger
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 7.0));
    z.game.scene().saveLoad->Reset();
    EXPECT_FALSE(Help::comment6Shown);
    // "Deer" is not among the answers offered, so it can stand for a costume not yet chosen. Pink
    // and Monkey below are answers as well as defaults, so their stored text alone cannot tell
    // whether the player was asked.
    EXPECT_EQ(Help::costumeChoice, "Deer");
    EXPECT_EQ(Help::drinkChoice, "Pink");
    EXPECT_EQ(Help::commercialChoice1, "Monkey");
    EXPECT_FALSE(Help::llamaPicked);
}

TEST(PlayerChoices, UnansweredPromptsLeaveTheDefaultPictures) {
    MascotZoo z;
    // Copied as text before the refresh, because the image objects are the ones the refresh may
    // change.
    const std::string drink = Icon(z, kDrinkStand).sprite, pettingZoo = Icon(z, kPettingZoo).sprite;
    // The picture has to depend on the prompt having been answered and not on the stored text
    // alone. If the refresh looked only at the choice, the drink stand would turn green here.
    Help::drinkChoice = "Green";  // stored, but the drink prompt is not answered
    z.game.scene().uiUpdates->StartImprovementUIUpdate();
    EXPECT_EQ(Icon(z, kEntertainer).sprite, "emoji:🦌") << "the deer before the costume is chosen";
    EXPECT_EQ(Icon(z, kDrinkStand).sprite, drink);
    EXPECT_EQ(Icon(z, kPettingZoo).sprite, pettingZoo);
}

TEST(PlayerChoices, TheSheepCostumeLastsTenMinutes) {
    struct Case {
        const char* costume;
        const char* after;  // the entertainer's picture once the sheep is off
    };
    const Case cases[] = {{"Tiger", "emoji:🐯"}, {"Bear", "emoji:🐻"}, {"Fox", "emoji:🦊"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costume);
        MascotZoo z;
        ASSERT_TRUE(z.game.GrowZoo(2));
        MascotZoo::OnlyRowLeft(27);
        // Set directly, without going through the prompt, as the costume to go back to when the
        // sheep comes off.
        Help::costumeChoice = c.costume;
        z.help.build[4]->count = 11;
        MascotZoo::PauseOver();
        ASSERT_TRUE(z.RunUntilShown(12.0));
        // Read when the comment appears, because the ten minutes run from there and not from the
        // moment the row became due.
        const double start = z.Now();
        EXPECT_TRUE(z.help.entertainerSheepActive);
        EXPECT_EQ(Icon(z, kEntertainer).sprite, "emoji:🐑");
        for (double at : {60.0, 300.0, 599.5}) {
            // Advances to a fixed time after the start and not by a fixed step: for 300 s, with 60
            // s already gone, it moves 240 s. The refresh after each step must not take the sheep
            // off early.
            z.game.Advance(start + at - z.Now());
            z.game.scene().uiUpdates->StartImprovementUIUpdate();
            EXPECT_EQ(Icon(z, kEntertainer).sprite, "emoji:🐑") << at << " s in";
        }
        // Goes from 599.5 s to 600.5 s, across the end of the ten minutes.
        z.game.Advance(1.0);
        EXPECT_FALSE(z.help.entertainerSheepActive);
        EXPECT_EQ(Icon(z, kEntertainer).sprite, c.after);
        // A further refresh must agree with what the timer put there, which shows that the picture
        // comes from the stored choice.
        z.game.scene().uiUpdates->StartImprovementUIUpdate();
        EXPECT_EQ(Icon(z, kEntertainer).sprite, c.after);
    }
}

// A new game ends the old run's sheep costume: its timer no longer runs, and nothing of it dresses
// the new zoo's entertainer later.
TEST(PlayerChoices, ANewGameEndsTheSheepCostume) {
    MascotZoo z;
    ASSERT_TRUE(z.game.GrowZoo(2));
    MascotZoo::OnlyRowLeft(27);
    Help::costumeChoice = "Tiger";
    z.help.build[4]->count = 11;
    MascotZoo::PauseOver();
    ASSERT_TRUE(z.RunUntilShown(12.0));
    // Makes sure that the timer runs before the reset; otherwise its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(z.help.IsRoutineRunning("EntertainerSheepTimer"));
    z.game.scene().saveLoad->Reset();
    EXPECT_FALSE(z.help.IsRoutineRunning("EntertainerSheepTimer"));
    EXPECT_FALSE(z.help.entertainerSheepActive);
    Help::costumeChoice = "Bear";  // the new run's choice
    // One second more than the full ten minutes, so a timer that had survived the reset would have
    // ended by now and could have overwritten the new choice.
    z.game.Advance(601.0);
    EXPECT_EQ(Help::costumeChoice, "Bear");
    EXPECT_FALSE(z.help.entertainerSheepActive);
}

// The first goat is no answer: it swaps the first pair of buttons for a second pair and stores
// nothing. The lock, the prompt and comment4Shown all stay as they were.
TEST(PlayerChoices, TheFirstGoatTapAsksAgainAndKeepsThePrompt) {
    MascotZoo z;
    PromptDue(z, 5);
    ASSERT_TRUE(z.RunUntilShown(12.0));
    ASSERT_TRUE(z.game.Press(z.panel.goat));
    EXPECT_EQ(z.LargeText(), "You must have mis-clicked, I think you meant to pick Llama?");
    EXPECT_FALSE(z.panel.goat->owner()->activeSelf());
    EXPECT_FALSE(z.panel.llama->owner()->activeSelf());
    EXPECT_TRUE(z.panel.goat2->owner()->ActiveInHierarchy());
    EXPECT_TRUE(z.panel.llama2->owner()->ActiveInHierarchy());
    // Half an hour is far beyond the 8 s of a petting-zoo reply, so the second question does not
    // run out either.
    z.game.Advance(30.0 * 60.0);
    EXPECT_TRUE(Help::helpActive) << "the prompt still waits for its answer";
    EXPECT_FALSE(Help::comment4Shown);
    // The text box itself takes no press while the question is open, so the player cannot dismiss
    // the prompt without choosing.
    EXPECT_FALSE(z.game.Press(z.panel.largeBoxButton));
}
