/*
 * Fills the challenge's overlay panels and puts its entries on the top bar. The builders create
 * labels and buttons, store the ones that change later in Challenge, and keep the buttons in the
 * returned view. Presses go to UIManager when they open a panel and to Challenge or Stats when
 * they act on the game. There are two ways to start: through the confirmation panel, or through
 * the double-fossils question, which trades gems first. The listeners hold references to these
 * objects, which must outlive the panels.
 */
#include "app/scene/ChallengePanels.h"

#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "progression/Challenge.h"
#include "progression/ChallengeTiers.h"
#include "simulation/Stats.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

constexpr Vec2 kWide{700.0f, 110.0f};
constexpr Vec2 kEntry{190.0f, 70.0f};
constexpr Vec2 kEntryPos{-25.0f, 0.0f};  // between the cash and the gems
constexpr platform::Color kGold{0.85f, 0.65f, 0.15f, 1.0f};

Text* Line(ScreenObject* parent, const char* name, float y, const std::string& text = "", float size = 40.0f) {
    return Label(parent, name, {0.0f, y}, {860.0f, 70.0f}, text, size);
}

// The top-bar entry in one form, hidden until the game shows it.
Button* Entry(ScreenObject* bar, const char* name, const char* caption, platform::Color color) {
    // The three forms are made at the same position, so showing one means hiding the other two.
    Button* b = MakeButton(bar, name, kEntryPos, kEntry, caption, color, 28.0f);
    b->owner()->SetActive(false);
    return b;
}

void BuildTopBarEntries(ScreenObject* bar, Challenge& c, UIManager& ui, ChallengePanelsView& v) {
    v.startEntry = Entry(bar, "ChallengeStartEntry", "Challenge!", kGold);
    v.progressEntry = Entry(bar, "ChallengeProgressEntry", "Challenge", kGreen);
    v.completeEntry = Entry(bar, "ChallengeCompleteEntry", "Prize!", kOrange);
    // The challenge receives the owning objects, not the buttons, since it is the whole entry that
    // is shown or hidden.
    c.challengeStartUpperButtonObject = v.startEntry->owner();
    c.challengeProgressUpperButtonObject = v.progressEntry->owner();
    c.challengeCompleteUpperButtonObject = v.completeEntry->owner();
    v.startEntry->AddListener([&ui] { ui.ChallengeStartPanelOpen(); });
    v.progressEntry->AddListener([&ui] { ui.ChallengeProgressPanelOpen(); });
    // A finished challenge opens the same panel as a running one, because the claim button sits
    // there, in the place of the button that ends it early.
    v.completeEntry->AddListener([&ui] { ui.ChallengeProgressPanelOpen(); });
}

// The start button does not start anything itself: it opens the confirmation, whose own button
// does. The double-fossils button skips that confirmation and asks its own question inside this
// panel.
void BuildStartPanel(ScreenObject* p, Challenge& c, Stats& stats, UIManager& ui, ChallengePanelsView& v) {
    Line(p, "Description", 420.0f, "Sell your zoo and build a new one as valuable as you can in 24 hours", 34.0f);
    Line(p, "Badges", 340.0f, "Each badge speeds up one species' breeding by 20%", 34.0f);
    v.startButton = MakeButton(p, "StartButton", {0.0f, 150.0f}, kWide, "Start the Challenge", kGreen);
    v.startButton->AddListener([&ui] { ui.ChallengeStartAreYouSureOpen(); });
    // The same button goes to the view and to the challenge, so the challenge can change its state
    // later.
    v.doubleFossilsButton = c.doubleFossilsButton =
        MakeButton(p, "DoubleFossilsButton", {0.0f, 10.0f}, kWide, "Sell for double fossils (60 gems)", kGold, 32.0f);
    // The sale is calculated before the question opens; keep this order, so that the panel never
    // opens ahead of the figures.
    v.doubleFossilsButton->AddListener([&c] {
        c.ChallengeSellZooCalc();
        c.DoubleFossilsPanelOpen();
    });
    v.prizesButton = MakeButton(p, "PrizesButton", {0.0f, -130.0f}, kWide, "Prizes", kBar);
    v.prizesButton->AddListener([&ui] { ui.ChallengePrizeDetailPanelOpen(); });
    v.badgesButton = MakeButton(p, "BadgesButton", {0.0f, -270.0f}, kWide, "Badges", kBar);
    v.badgesButton->AddListener([&ui] { ui.ChallengeBadgePanelOpen(); });

    // The double-fossils confirmation: the doubled sale, then the challenge without a second sale.
    ScreenObject* d = c.doubleFossilsPanel = Box(p, "DoubleFossilsPanel", {0.0f, 0.0f}, {900.0f, 600.0f}, kDetail);
    // The question starts hidden, and both of its answers hide it again before doing anything
    // else.
    d->SetActive(false);
    c.doubleFossilsAmountText = Label(d, "Amount", {0.0f, 120.0f}, {820.0f, 260.0f}, "", 36.0f);
    v.doubleFossilsYes = MakeButton(d, "Yes", {-200.0f, -180.0f}, {320.0f, 110.0f}, "Yes", kGreen);
    // The panel pointer is captured by value, because the local variable is gone by the time of
    // the press. The trade must come before the start: it acts on the zoo being sold, and the
    // challenge then begins from what the trade leaves.
    v.doubleFossilsYes->AddListener([&c, &stats, d] {
        d->SetActive(false);
        stats.TradeGemsForFossils();
        c.StartChallenge();
    });
    v.doubleFossilsNo = MakeButton(d, "No", {200.0f, -180.0f}, {320.0f, 110.0f}, "No", kRed);
    // Declining also tells the challenge, so that the choice of double fossils does not stay
    // behind for a later ordinary start.
    v.doubleFossilsNo->AddListener([&c, d] {
        d->SetActive(false);
        c.DoubleFossilsFalse();
    });
}

void BuildConfirmation(ScreenObject* p, Challenge& c, ChallengePanelsView& v) {
    Line(p, "ZooValueCaption", 190.0f, "Zoo value", 30.0f);
    // The figures here are created empty and handed to the challenge, which holds the pointers it
    // needs to write them.
    c.zooValueForSellZooText = Line(p, "ZooValue", 140.0f);
    c.baseFossilRewardText = Label(p, "BaseFossils", {-280.0f, 40.0f}, {260.0f, 70.0f}, "", 36.0f);
    c.trexBonusText = Label(p, "TRexBonus", {0.0f, 40.0f}, {260.0f, 70.0f}, "", 36.0f);
    c.totalFossilRewardText = Label(p, "TotalFossils", {280.0f, 40.0f}, {260.0f, 70.0f}, "", 36.0f);
    // One label carries the three captions, and the spaces in the text line them up with the
    // figures at x = -280, 0 and 280. A change to the font size or to a caption means spacing them
    // again.
    Label(p, "FossilCaptions", {0.0f, -20.0f}, {860.0f, 50.0f}, "Fossils      T-Rex bonus      Total", 28.0f);
    v.confirmButton = MakeButton(p, "StartButton", {0.0f, -170.0f}, {500.0f, 110.0f}, "Sell and Start", kGreen);
    // This is the same call as in the double-fossils answer, but without a gem trade before it.
    v.confirmButton->AddListener([&c] { c.StartChallenge(); });
}

void BuildProgress(ScreenObject* p, Challenge& c, ChallengePanelsView& v) {
    Line(p, "TimeCaption", 500.0f, "Time left", 30.0f);
    c.progressTimeRemainingText = Line(p, "TimeRemaining", 440.0f, "", 56.0f);
    Line(p, "ValueCaption", 360.0f, "Zoo value", 30.0f);
    c.progressCurrentZooValueText = Line(p, "ZooValue", 300.0f, "", 48.0f);
    Label(p, "CurrentCaption", {-230.0f, 180.0f}, {400.0f, 50.0f}, "Reached", 32.0f);
    Label(p, "NextCaption", {230.0f, 180.0f}, {400.0f, 50.0f}, "Next", 32.0f);
    // The reached tier is in the left column at x = -230 and the next one in the right at 230. The
    // rows go down by 70, from 110 to 40 to -30, in the order that the caption below them names.
    c.currentTierZooValueText = Label(p, "CurrentValue", {-230.0f, 110.0f}, {400.0f, 60.0f}, "", 38.0f);
    c.nextTierZooValueText = Label(p, "NextValue", {230.0f, 110.0f}, {400.0f, 60.0f}, "", 38.0f);
    c.currentTierFossils = Label(p, "CurrentFossils", {-230.0f, 40.0f}, {400.0f, 60.0f}, "", 36.0f);
    c.nextTierFossils = Label(p, "NextFossils", {230.0f, 40.0f}, {400.0f, 60.0f}, "", 36.0f);
    c.currentTierBadges = Label(p, "CurrentBadges", {-230.0f, -30.0f}, {400.0f, 60.0f}, "", 36.0f);
    c.nextTierBadges = Label(p, "NextBadges", {230.0f, -30.0f}, {400.0f, 60.0f}, "", 36.0f);
    Label(p, "RowCaptions", {0.0f, -100.0f}, {860.0f, 50.0f}, "value / fossils / badges", 26.0f);
    // Ending early and claiming share one spot, so only one of the two may be visible. The panel
    // starts with the claim hidden, and the challenge gets both owners to swap them.
    v.endEarlyButton = MakeButton(p, "EndEarly", {0.0f, -300.0f}, kWide, "End the Challenge Now", kRed);
    v.endEarlyButton->AddListener([&c] { c.ChallengeEnd(); });
    v.claimButton = MakeButton(p, "Claim", {0.0f, -300.0f}, kWide, "Claim Your Prize", kGreen);
    v.claimButton->AddListener([&c] { c.RewardCollect(); });
    c.endChallengeEarlyButtonObject = v.endEarlyButton->owner();
    c.challengeRewardClaimButtonObject = v.claimButton->owner();
    c.challengeRewardClaimButtonObject->SetActive(false);
}

// Builds one text line per tier from the shared tier table, so a change to the table shows here
// without an edit. The loop starts at 1 and so leaves out row 0. The text is made once, when the
// panel is built.
std::string PrizeList() {
    std::string s;
    for (int t = 1; t < challenge_tiers::kCount; ++t) {
        const challenge_tiers::Tier& row = challenge_tiers::kTiers[t];
        s += std::string(row.label) + ": " + std::to_string(row.fossils) + " fossils, " + std::to_string(row.badges) +
             " badges\n";
    }
    return s;
}

// The badge grid, 8 species a row: a square, the species' picture and its count in a corner.
void BuildBadgeGrid(ScreenObject* p, Challenge& c) {
    // The description and the reward message lie on the same line at y = 520. The reward starts
    // hidden, and both owners are handed over so that one can replace the other.
    c.badgePanelDescriptionTextObject =
        Line(p, "Description", 520.0f, "Badges speed up a species' breeding by 20% each", 32.0f)->owner();
    c.badgePanelRewardText = Line(p, "Reward", 520.0f, "", 34.0f);
    c.badgePanelRewardTextObject = c.badgePanelRewardText->owner();
    c.badgePanelRewardTextObject->SetActive(false);
    constexpr float kStep = 115.0f;
    // The count of 40 must agree with the sizes of the challenge's badge arrays, which are filled
    // by species index without a bounds check.
    for (int k = 0; k < 40; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        // The remainder gives the column and the integer division the row. Species 0 lands at
        // (-402.5, 380); species 39 is in column 7 of row 4, at (402.5, -80). Subtracting 3.5
        // centres the eight columns.
        const Vec2 pos{(static_cast<float>(k % 8) - 3.5f) * kStep, 380.0f - static_cast<float>(k / 8) * kStep};
        ScreenObject* square = Box(p, "Square" + std::to_string(k), pos, {105.0f, 105.0f}, c.badgeSquareInactiveColor);
        c.badgeSquareImage[s] = square->image();
        c.badgePanelAnimalImage[s] = Icon(square, "Picture", {0.0f, 0.0f}, {85.0f, 85.0f}, "");
        ScreenObject* holder = Box(square, "Count", {34.0f, -34.0f}, {40.0f, 40.0f}, kDark);
        c.badgePanelBadgeNumberText[s] = Label(holder, "Number", {0.0f, 0.0f}, {40.0f, 40.0f}, "", 26.0f,
                                               Text::Align::Center, kWhite);
        // The holder is stored rather than the label, so hiding it removes the dark corner square
        // along with the number.
        c.badgePanelBadgeNumberObject[s] = holder;
        holder->SetActive(false);
    }
}

// These two stand on the top bar itself, with a negative y that places them below it, and call the
// challenge directly without a panel.
void BuildDeveloperButtons(ScreenObject* bar, Challenge& c, ChallengePanelsView& v) {
    v.developerOffer = MakeButton(bar, "DevChallengeOffer", {-400.0f, -330.0f}, {240.0f, 50.0f}, "Offer challenge",
                                  kGrey, 22.0f);
    v.developerOffer->AddListener([&c] { c.ActivateChallengeButton(); });
    v.developerDayBack =
        MakeButton(bar, "DevChallengeDayBack", {-150.0f, -330.0f}, {240.0f, 50.0f}, "Challenge -24 h", kGrey, 22.0f);
    v.developerDayBack->AddListener([&c] { c.MoveForward24Hours(); });
}

}  // namespace

// The overlays and the top bar must be built already, since their panels become the parents here.
// Without the developer option the two developer pointers stay null, and the view's visitor skips
// them.
ChallengePanelsView BuildChallengePanels(const OverlaysView& o, const TopBarView& topBar, Challenge& c, Stats& stats,
                                         UIManager& ui, bool developer) {
    ChallengePanelsView v;
    BuildTopBarEntries(topBar.bar, c, ui, v);
    BuildStartPanel(o.challengeStart.panel, c, stats, ui, v);
    BuildConfirmation(o.challengeStartAreYouSure.panel, c, v);
    BuildProgress(o.challengeProgress.panel, c, v);
    v.prizeList = Label(o.challengePrizeDetail.panel, "Prizes", {0.0f, -20.0f}, {860.0f, 500.0f}, PrizeList(), 20.0f);
    BuildBadgeGrid(o.challengeBadge.panel, c);
    if (developer) BuildDeveloperButtons(topBar.bar, c, v);
    return v;
}

}  // namespace app
