/*
 * Builds what the player sees of the six boosts: the rows with their purchase buttons, the animals
 * of a donation, the breeding entry in the top bar with its message panel, and the time warp's
 * full-screen picture. The builders put the pointers into fields of Boosts, which also gets the
 * taps, and many of them into the returned BoostsPanelView as well. The button listeners hold a
 * reference to that Boosts object, so it has to outlive the buttons.
 */
#include "app/scene/BoostsPanel.h"

#include "app/scene/Drawing.h"
#include "progression/Boosts.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;

namespace {

constexpr platform::Vec2 kRowSize{1000.0f, 175.0f};
constexpr platform::Vec2 kButtonSize{300.0f, 140.0f};
constexpr platform::Vec2 kButtonAt{330.0f, 0.0f};
// The centres are 193 apart; with rows 175 high that leaves gaps of 18.
constexpr float kRowY[6] = {490.0f, 297.0f, 104.0f, -89.0f, -282.0f, -475.0f};
constexpr platform::Color kGemBlue{0.25f, 0.55f, 0.95f, 1.0f};

// A boost's row: its name and what it does on the left, its purchase button on the right.
struct Row {
    ScreenObject* box = nullptr;
    Text* description = nullptr;
    Button* button = nullptr;
};

// n runs from 1 to 6, as kRowY has no entry beyond that. The button comes without a caption: the
// caller adds it, as a single label or through PriceCaption.
Row MakeRow(ScreenObject* panel, int n, const char* title, const std::string& description) {
    Row r;
    r.box = Box(panel, "Boost" + std::to_string(n), {0.0f, kRowY[n - 1]}, kRowSize, kDetail);
    Label(r.box, "Title", {-90.0f, 45.0f}, {540.0f, 60.0f}, title, 40.0f, Text::Align::Left);
    r.description = Label(r.box, "Description", {-90.0f, -35.0f}, {540.0f, 90.0f}, description, 26.0f,
                          Text::Align::Left);
    r.button = MakeButton(r.box, "Buy", kButtonAt, kButtonSize, "", kGemBlue);
    return r;
}

// The button's caption and its gem price, one above the other; the price label is returned.
Text* PriceCaption(Button* button, const char* caption, ScreenObject*& captionObject, ScreenObject*& priceObject) {
    // The caption's and the price's objects are handed back so that a timed boost can hide them:
    // the countdown from TimedParts covers the whole button and would lie over both.
    ScreenObject* o = button->owner();
    captionObject = Label(o, "Caption", {0.0f, 30.0f}, {kButtonSize.x, 50.0f}, caption, 32.0f, Text::Align::Center,
                          kWhite)->owner();
    Text* price = Label(o, "Price", {0.0f, -30.0f}, {kButtonSize.x, 50.0f}, "", 34.0f, Text::Align::Center, kWhite);
    priceObject = price->owner();
    return price;
}

// A timed boost's effect label left of its row (hidden until it runs) and the countdown that
// takes its button's place while it runs.
void TimedParts(const Row& r, ScreenObject*& effectObject, Text*& effect, ScreenObject*& countdownObject,
                Text*& countdown) {
    // The effect label belongs to the row's box but the countdown to the button, so the button's
    // object has to stay active for the countdown to show.
    effect = Label(r.box, "Effect", {-425.0f, -10.0f}, {140.0f, 60.0f}, "", 28.0f, Text::Align::Center, kGreen);
    effectObject = effect->owner();
    effectObject->SetActive(false);
    countdown = Label(r.button->owner(), "TimeLeft", {0.0f, 0.0f}, kButtonSize, "", 38.0f, Text::Align::Center, kWhite);
    countdownObject = countdown->owner();
    countdownObject->SetActive(false);
}

void BuildRows(ScreenObject* panel, Boosts& b, BoostsPanelView& v) {
    Row mating = MakeRow(panel, 1, "Breeding Boost", "Every species breeds 30% faster");
    b.matingBoostButton = v.buttons[0] = mating.button;
    // This boost is paid for with a video, so one label fills the whole button and there is no
    // price.
    b.matingButtonText = Label(mating.button->owner(), "Caption", {0.0f, 0.0f}, kButtonSize, "Watch Video", 24.0f,
                               Text::Align::Center, kWhite)->owner();
    TimedParts(mating, b.matingBoostText, b.matingBoostDisplay, b.matingBoostTime, b.matingBoostTimeDisplay);
    mating.button->AddListener([&b] { b.BirthRateBoostStart(); });

    Row visitors = MakeRow(panel, 2, "Visitor Boost", "Four times the visitors for 2 hours");
    b.visitorBoostButton = b.boost2 = visitors.button;
    b.visitorBoostCostDisplay = PriceCaption(visitors.button, "Activate", b.visitorButtonText1, b.visitorButtonText2);
    TimedParts(visitors, b.visitorsBoostText, b.visitorsBoostDisplay, b.visitorBoostTime, b.visitorsBoostTimeDisplay);
    visitors.button->AddListener([&b] { b.VisitorsBoost(); });

    Row birth = MakeRow(panel, 3, "Birth Rate Boost", "Your newest species breeds at 100% for 1 minute");
    b.animalBoostButton = b.boost3 = birth.button;
    b.birthRateBoostCostDisplay = PriceCaption(birth.button, "Activate", b.animalButtonText1, b.animalButtonText2);
    TimedParts(birth, b.animalBoostText, b.animalBoostDisplay, b.animalBoostTime, b.animalBoostTimeDisplay);
    // The species' picture is a child of the effect label, so it appears and disappears with it.
    // TimedParts has to run first, as it sets animalBoostText.
    v.boostedSpecies = b.animalBoostImage = Icon(b.animalBoostText, "Species", {0.0f, 50.0f}, {60.0f, 60.0f}, "");
    birth.button->AddListener([&b] { b.AnimalBoost(); });

    // The last three boosts have no countdown to make room for, so their caption and price objects
    // are not kept. Both references can name one variable because its value is not read.
    ScreenObject* unused = nullptr;
    Row donation = MakeRow(panel, 4, "Animal Donation", "Four of your species filled to capacity");
    b.boost4 = donation.button;
    b.animalDonationBoostCostDisplay = PriceCaption(donation.button, "Donate", unused, unused);
    donation.button->AddListener([&b] { b.AnimalDonation(); });

    Row windfall = MakeRow(panel, 5, "Cash Windfall", "");
    b.boost5 = windfall.button;
    // The one description label handed to Boosts; it starts empty, while the other rows have fixed
    // texts.
    b.cashWindfallDescriptionText = v.windfallDescription = windfall.description;
    b.cashWindfallCostDisplay = PriceCaption(windfall.button, "Receive", unused, unused);
    windfall.button->AddListener([&b] { b.CashWindfall(); });

    Row warp = MakeRow(panel, 6, "Time Warp", "One hour of your zoo at full rate, at once");
    b.boost6 = warp.button;
    b.timeWarpCostDisplay = PriceCaption(warp.button, "Warp", unused, unused);
    warp.button->AddListener([&b] { b.TimeWarpStart(); });

    // The buttons are in row order. The breeding row has no price, so prices[k] belongs to
    // buttons[k + 1]: prices[0] is the visitor boost's. Effects and countdowns cover the first
    // three rows and share the buttons' index.
    v.buttons = {b.matingBoostButton, b.boost2, b.boost3, b.boost4, b.boost5, b.boost6};
    v.prices = {b.visitorBoostCostDisplay, b.birthRateBoostCostDisplay, b.animalDonationBoostCostDisplay,
                b.cashWindfallCostDisplay, b.timeWarpCostDisplay};
    v.effects = {b.matingBoostDisplay, b.visitorsBoostDisplay, b.animalBoostDisplay};
    v.countdowns = {b.matingBoostTimeDisplay, b.visitorsBoostTimeDisplay, b.animalBoostTimeDisplay};
}

void BuildDonation(ScreenObject* panel, Boosts& b, BoostsPanelView& v) {
    // The four counts are separate fields of Boosts, so the loop reaches them through pointers to
    // those fields.
    Text** counts[4] = {&b.animalDonationCount1Display, &b.animalDonationCount2Display,
                        &b.animalDonationCount3Display, &b.animalDonationCount4Display};
    for (std::size_t n = 0; n < 4; ++n) {
        // Gives -330, -110, 110 and 330, centred on the panel, with 50 between pictures 170 wide
        // and 10 between counts 210 wide.
        const float x = -330.0f + 220.0f * static_cast<float>(n);
        const std::string k = std::to_string(n + 1);
        v.donationPictures[n] = b.donationAnimalImage[n] = Icon(panel, "Species" + k, {x, 60.0f}, {170.0f, 170.0f}, "");
        v.donationCounts[n] = *counts[n] = Label(panel, "Given" + k, {x, -90.0f}, {210.0f, 60.0f}, "", 38.0f);
    }
}

// The top bar's breeding entry, between the cash and the gems, and the panel it opens.
void BuildTopEntry(ScreenObject& root, const TopBarView& topBar, Boosts& b, BoostsPanelView& v) {
    v.topEntryButton = MakeButton(topBar.bar, "BreedingBoostEntry", {115.0f, 0.0f}, {100.0f, 90.0f}, "x1.3", kGemBlue,
                                  28.0f);
    // The button and the running box below have the same place and size, so just one of them
    // should be active at a time. Both start hidden.
    v.topEntryInactive = b.matingBoostInactiveTopButtonObject = v.topEntryButton->owner();
    v.topEntryInactive->SetActive(false);
    v.topEntryButton->AddListener([&b] { b.MatingBoostSpecificPanelOpen(); });
    v.topEntryActive = b.matingBoostActiveTopButtonObject =
        Box(topBar.bar, "BreedingBoostRunning", {115.0f, 0.0f}, {100.0f, 90.0f}, kGreen);
    v.topEntryMinutes = b.matingRateBoostTimeLeftMainText =
        Label(v.topEntryActive, "Minutes", {0.0f, 0.0f}, {100.0f, 90.0f}, "", 26.0f, Text::Align::Center, kWhite);
    v.topEntryActive->SetActive(false);

    v.matingPanel = b.matingBoostSpecificPanel =
        MessagePanel(&root, "BreedingBoostPanel", "Breeding Boost: every species breeds 30% faster");
    v.matingPanelClose = MessageButton(v.matingPanel, "Close", "Close", -150.0f);
    v.matingPanelClose->AddListener([&b] { b.MatingBoostSpecificPanelClose(); });
}

void BuildTimeWarp(ScreenObject& root, Boosts& b, BoostsPanelView& v) {
    v.timeWarp = b.timeWarpObject = Box(&root, "TimeWarp", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.1f, 0.05f, 0.3f, 1.0f});
    b.timeWarpImage = v.timeWarp->image();
    // The image's alpha, the text's own alpha set below and the inactive object each keep the
    // picture unseen. Activating the object alone shows nothing until the alphas rise.
    b.timeWarpImage->SetAlpha(0.0f);
    b.timeWarpText = Label(v.timeWarp, "Text", {0.0f, 0.0f}, {1000.0f, 200.0f}, "Time Warp!\n+ 1 hour", 80.0f,
                           Text::Align::Center, kWhite);
    b.timeWarpText->color.a = 0.0f;
    v.timeWarp->SetActive(false);
}

}  // namespace

BoostsPanelView BuildBoostsPanel(ScreenObject& root, const PanelView& boostsPanel, const PanelView& donationPanel,
                                 const TopBarView& topBar, Boosts& boosts) {
    BoostsPanelView v;
    BuildRows(boostsPanel.panel, boosts, v);
    BuildDonation(donationPanel.panel, boosts, v);
    BuildTopEntry(root, topBar, boosts, v);
    // Comes after BuildTopEntry, so the time warp's picture is added to the root later than the
    // breeding panel.
    BuildTimeWarp(root, boosts, v);
    return v;
}

}  // namespace app
