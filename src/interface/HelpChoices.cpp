// The player's choices: the answers of the four prompts (drink, petting-zoo animal, entertainer
// costume, commercial animal), their replies in the large box, the improvement pictures they put
// up, and the entertainer's ten-minute sheep costume.
#include <array>

#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "simulation/UIUpdates.h"

using platform::Interactable;
using platform::Show;
using platform::Write;

namespace {

constexpr float kDrinkReplySeconds = 6.0f;
constexpr float kCostumeReplySeconds = 6.0f;
constexpr float kCommercialReplySeconds = 8.0f;
constexpr float kPettingZooReplySeconds = 7.0f;
constexpr float kSlideOutWait = 1.0f;
constexpr float kSheepSeconds = 600.0f;

using Reply = Help::ChoiceReply;

// Each value does three jobs: it ends the routine's name, it is stored as the player's choice, and
// Find looks it up again when the picture is refreshed. Changing "Pink" here means changing
// "DrinkPickPink" below too, and a choice already stored under the old text would no longer match.
constexpr std::array<Reply, 3> kDrinks = {{
    {"Pink", &Help::drinkPink,
     "A bit fruity, but the 'Strawberry Flamingo Supreme' should be a refreshing new drink choice for our visitors!"},
    {"Green", &Help::drinkGreen,
     "A bit tangy, but the 'Lime Turtle Extravaganza' should be a refreshing new drink choice for our visitors"},
    {"Orange", &Help::drinkOrange,
     "A bit citrusy, but the 'Orange Tiger Paw Slush' should be a refreshing new drink choice for our visitors"},
}};

constexpr std::array<Reply, 3> kCostumes = {{
    {"Fox", &Help::entertainerFox, "I'm sure Chad won't mind dressing up as a Fox. Good choice"},
    {"Tiger", &Help::entertainerTiger, "I'm sure Chad won't mind dressing up as a Tiger. Good choice"},
    {"Bear", &Help::entertainerBear, "I'm sure Chad won't mind dressing up as a Bear. Good choice"},
}};

// The commercial changes no picture, so the member pointer is null. CommercialChoice1 must not
// read it; DrinkPick and EntertainerPick do read theirs.
constexpr std::array<Reply, 2> kCommercials = {{
    {"Monkey", nullptr, "The monkeys are always a solid choice for these, kind of the staple for zoos right?"},
    {"Toucan", nullptr, "Ya, every zoo has Monkeys. Our toucan exhibit is something special though. Good choice"},
}};

const char* const kGoatAgain = "You must have mis-clicked, I think you meant to pick Llama?";
const char* const kGoatKept = "Fine... But I think we all know Llamas are all around better animals";
const char* const kLlamaPicked = "Good choice, I was nervous you were going to pick the sheep over the Llamas";

void SetPicture(platform::Image* image, const std::string& picture) {
    if (image) image->sprite = picture;
}

// The answer whose value is `value`, or null.
template <std::size_t N>
const Reply* Find(const std::array<Reply, N>& answers, const std::string& value) {
    // The pointer returned leads into a constant array and stays valid. Null means that no answer
    // matches, and the caller decides: the drink picture is left alone, the entertainer gets the
    // deer.
    for (const Reply& r : answers)
        if (value == r.value) return &r;
    return nullptr;
}

}  // namespace

void Help::RegisterChoiceRoutines() {
    // Registers one routine per answer, named by prefix and value: "DrinkPick" and "Pink" give
    // "DrinkPickPink". The answer is held by reference, here and in the routine across its wait,
    // which works because the arrays live as long as the program; a temporary list would leave it
    // dangling.
    auto each = [this](const auto& answers, const char* prefix, platform::Routine (Help::*routine)(const Reply&)) {
        for (const Reply& r : answers)
            RegisterRoutine(std::string(prefix) + r.value, [this, &r, routine] { return (this->*routine)(r); });
    };
    each(kDrinks, "DrinkPick", &Help::DrinkPick);
    each(kCostumes, "EntertainerPick", &Help::EntertainerPick);
    each(kCommercials, "CommercialChoice1", &Help::CommercialChoice1);
    RegisterRoutine("PettingZooPickGoat2", [this] { return PettingZooPickGoat2(); });
    RegisterRoutine("PettingZooPickLlama", [this] { return PettingZooPickLlama(); });
    RegisterRoutine("EntertainerSheepTimer", [this] { return EntertainerSheepTimer(); });
}

// ----- The answers -----

void Help::StartPickPinkDrink() { StartRoutine("DrinkPickPink"); }
void Help::StartPickGreenDrink() { StartRoutine("DrinkPickGreen"); }
void Help::StartOrangeDrink() { StartRoutine("DrinkPickOrange"); }

// Runs at once, without a routine: the second pair of buttons replaces the first, and
// comment4Shown stays clear because nothing is decided yet.
void Help::PettingZooPickGoat1() {
    Write(helpDisplayLarge, kGoatAgain);
    Show(Goat, false);
    Show(Llama, false);
    Show(Goat2, true);
    Show(Llama2, true);
}

void Help::PettingZooPickGoat2Start() { StartRoutine("PettingZooPickGoat2"); }
void Help::PickLlamaStart() { StartRoutine("PettingZooPickLlama"); }

// The reply is started before the background is refreshed, because the reply is what stores the
// costume. uiUpdates is used without a null test, so the scene has to supply it.
void Help::StartPickFox() {
    StartRoutine("EntertainerPickFox");
    uiUpdates->EntertainerBGImageChange();
}

void Help::StartPickTiger() {
    StartRoutine("EntertainerPickTiger");
    uiUpdates->EntertainerBGImageChange();
}

void Help::StartPickBear() {
    StartRoutine("EntertainerPickBear");
    uiUpdates->EntertainerBGImageChange();
}

void Help::CommercialChoice1MonkeyStart() { StartRoutine("CommercialChoice1Monkey"); }
void Help::CommercialChoice1ToucanStart() { StartRoutine("CommercialChoice1Toucan"); }

// ----- The replies -----

void Help::EndReply() {
    // The box is hidden and the lock freed in the same step as the slide-out starts; the
    // petting-zoo replies wait a second in between.
    SlideHelpPanelOut();
    Show(textBox12, false);
    helpActive = false;
    // Holds the moment the pause between comments is counted from, so the six minutes start again
    // at the end of the reply.
    nextCommentTime = platform::DateTime::Now();
    HelpCommentTimerStart();
}

platform::Routine Help::DrinkPick(const ChoiceReply& reply) {
    SetPicture(drinkImage, this->*reply.picture);
    for (Object b : {buttonDrinkPink, buttonDrinkGreen, buttonDrinkOrange}) Show(b, false);
    Write(helpDisplayLarge, reply.text);
    drinkChoice = reply.value;
    // The drink prompt's row leaves its flag to the answer. Until this line the row still counts
    // as not shown, so a prompt closed by force can come up again, and DrinkImageChange does
    // nothing.
    comment34Shown = true;
    Interactable(textBox12Button, true);
    co_await platform::Wait(kDrinkReplySeconds);
    EndReply();
}

platform::Routine Help::EntertainerPick(const ChoiceReply& reply) {
    SetPicture(entertainerImage, this->*reply.picture);
    for (Object b : {buttonFox, buttonTiger, buttonBear}) Show(b, false);
    Write(helpDisplayLarge, reply.text);
    costumeChoice = reply.value;
    Interactable(textBox12Button, true);
    // Also lets the timed comments 4 and 27 come due. Comment 4 quotes costumeChoice, so the
    // choice and this flag are set together, before the wait.
    comment6Shown = true;
    co_await platform::Wait(kCostumeReplySeconds);
    EndReply();
}

platform::Routine Help::CommercialChoice1(const ChoiceReply& reply) {
    comment12Shown = true;
    commercialChoice1 = reply.value;
    Show(buttonCommercialMonkey, false);
    Show(buttonCommercialToucan, false);
    Interactable(textBox12Button, true);
    Write(helpDisplayLarge, reply.text);
    co_await platform::Wait(kCommercialReplySeconds);
    EndReply();
}

// A second after the panel slid out: the normal face back, the large box's button usable, the
// box hidden, the lock free, the animal stored and the comment clock restarted from now.
void Help::EndPettingZooReply(bool llama) {
    Show(zoeNormal, true);
    Show(zoeHappy, false);
    Show(zoeFrustrated, false);
    Interactable(textBox12Button, true);
    Show(textBox12, false);
    helpActive = false;
    // Stored about 8 s after the tap: 7 s of text and 1 s of slide. Comment 6 picks its face and
    // text from it, and cannot show earlier because the lock is held until this step.
    llamaPicked = llama;
    nextCommentTime = platform::DateTime::Now();
    HelpCommentTimerStart();
}

platform::Routine Help::PettingZooPickGoat2() {
    // The first pair of buttons was already hidden by PettingZooPickGoat1.
    Show(Goat2, false);
    Show(Llama2, false);
    Show(zoeNormal, false);
    Show(zoeFrustrated, true);
    Write(helpDisplayLarge, kGoatKept);
    comment4Shown = true;
    co_await platform::Wait(kPettingZooReplySeconds);
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);
    EndPettingZooReply(false);
}

platform::Routine Help::PettingZooPickLlama() {
    // All four are hidden because the llama can be picked at the first question or at the second.
    for (Object b : {Llama, Goat, Llama2, Goat2}) Show(b, false);
    Show(zoeHappy, true);
    Show(zoeNormal, false);
    SetPicture(pettingZooImage, pettingZooLlama);
    Write(helpDisplayLarge, kLlamaPicked);
    comment4Shown = true;
    co_await platform::Wait(kPettingZooReplySeconds);
    SlideHelpPanelOut();
    co_await platform::Wait(kSlideOutWait);
    EndPettingZooReply(true);
}

// ----- The improvement pictures -----

void Help::DrinkImageChange() {
    if (!comment34Shown) return;
    if (const Reply* drink = Find(kDrinks, drinkChoice)) SetPicture(drinkImage, this->*drink->picture);
}

void Help::EntertainerImageChange() {
    const Reply* costume = Find(kCostumes, costumeChoice);
    // Without a matching costume the entertainer wears the deer. The sheep is written last, so it
    // wins while it is active.
    SetPicture(entertainerImage, costume ? this->*costume->picture : entertainerDeer);
    if (entertainerSheepActive) SetPicture(entertainerImage, entertainerSheep);
}

void Help::PettingZooImageChange() {
    if (llamaPicked) SetPicture(pettingZooImage, pettingZooLlama);
    uiUpdates->ChangeBGPettingZooImage();
}

// ----- The sheep costume -----

// The sheep's end falls back to the fox for any costume but the tiger and the bear, the deer
// included.
platform::Routine Help::EntertainerSheepTimer() {
    co_await platform::Wait(kSheepSeconds);
    // Cleared before the picture is rewritten, so a later EntertainerImageChange no longer puts
    // the sheep back.
    entertainerSheepActive = false;
    const Picture& costume = costumeChoice == "Tiger"  ? entertainerTiger
                             : costumeChoice == "Bear" ? entertainerBear
                                                       : entertainerFox;
    SetPicture(entertainerImage, costume);
    uiUpdates->EntertainerBGImageChange();
}
