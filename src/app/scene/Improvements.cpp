/*
 * Builds the zoo improvements panel as a hidden, sliding root with a scrolling column of rows.
 * Three tables indexed by improvement number drive it: the looks and the purchase methods here,
 * and the costs, upgrade names and effects in kImprovements. BuildImprovements makes the root
 * first, since the rows hang on its content object, then the rows, then the links from each row to
 * the next, and last it hands the icons to the mascot. The returned view keeps the pointers in
 * improvement order.
 */
#include "app/scene/Improvements.h"

#include <memory>
#include <string>

#include "app/scene/Drawing.h"
#include "interface/Help.h"
#include "platform/SceneHelpers.h"
#include "platform/ScrollRect.h"
#include "simulation/Build.h"
#include "simulation/ImprovementTable.h"
#include "simulation/SpeciesTable.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// What the panel shows of each improvement (scene data): its icon, name and what one purchase
// gives (an exhibit's line names its biome's species).
struct ImprovementLook {
    const char* sprite;
    const char* title;
    // Null marks an exhibit, whose line GivesText puts together from the species table instead.
    const char* gives;
};

// The position is the improvement number, so an entry must stay level with its row in
// kImprovements and its method in kPurchases. A missing entry would still compile and leave null
// texts at the end.
constexpr ImprovementLook kLooks[kImprovementCount] = {
    {"emoji:🚻", "Bathrooms", "+5 visitors"},
    {"emoji:🥤", "Drink Stand", "+$0.02 a second per visitor"},
    {"emoji:🍔", "Burger Stand", "+20 visitors"},
    {"emoji:🐞", "Bug Exhibit", nullptr},
    {"emoji:🤹", "Entertainer", "+$0.12 a second per visitor"},
    {"emoji:🏫", "Classroom", "+10 % visitors"},
    {"emoji:🦎", "Reptile House", nullptr},
    {"emoji:🐐", "Petting Zoo", "+$0.80 a second per visitor"},
    {"emoji:🎁", "Gift Shop", "+40 % visitors"},
    {"emoji:🦜", "Bird Aviary", nullptr},
    {"emoji:🍽️", "Restaurant", "+$4 a second per visitor"},
    {"emoji:🚙", "Safari Ride", "+250 % visitors"},
    {"emoji:🌴", "Jungle Exhibit", nullptr},
    {"emoji:🎡", "Ferris Wheel", "+$150 a second per visitor"},
    {"emoji:🎢", "Roller Coaster", "+4,000 % visitors"},
    {"emoji:🐧", "Arctic Aquarium", nullptr},
    {"emoji:⛳", "Golf Carts", "+$750 a second per visitor"},
    {"emoji:🏨", "Zoo Hotel", "+20,000 % visitors"},
    {"emoji:🦒", "Savanna Exhibit", nullptr},
    {"emoji:🐒", "RoboMonkey 3000", "Triples the income per visitor. Bought once"},
    {"emoji:🐬", "Ocean Exhibit", nullptr},
    {"emoji:💾", "RoboMonkey Chip", "Income per visitor back to normal. Bought once"},
    {"emoji:🦁", "Big Cat Exhibit", nullptr},
};

using Purchase = void (::Build::*)();
// Matched to kLooks by position, not by method name: entry 4, the Entertainer, calls
// PurchaseSafari, and entry 12, the Jungle Exhibit, calls PurchaseReptileExhibit2. The
// improvementN methods sit one place after their number, so improvement4 is entry 5, the
// Classroom.
constexpr Purchase kPurchases[kImprovementCount] = {
    &::Build::PurchaseBathroom,       &::Build::PurchaseDrinks,     &::Build::PurchaseBurger,
    &::Build::PurchaseBugExhibit,     &::Build::PurchaseSafari,     &::Build::improvement4,
    &::Build::PurchaseReptileExhibit, &::Build::improvement6,       &::Build::improvement7,
    &::Build::PurchaseBirdExhibit,    &::Build::improvement9,       &::Build::improvement10,
    &::Build::PurchaseReptileExhibit2, &::Build::improvement12,     &::Build::improvement13,
    &::Build::PurchaseAquarium,       &::Build::improvement15,      &::Build::improvement16,
    &::Build::PurchaseExhibit6,       &::Build::improvement18,      &::Build::PurchaseExhibit7,
    &::Build::improvement20,          &::Build::PurchaseExhibit8,
};

// A fixed text from kLooks wins. Without one, the line names the first and the last of five
// species in a row, firstSpecies and firstSpecies + 4, so a row with a null text needs a
// firstSpecies with four more species after it in kSpeciesTable.
std::string GivesText(int k) {
    const ImprovementRow& row = kImprovements[static_cast<std::size_t>(k)];
    if (kLooks[k].gives) return kLooks[k].gives;
    return std::string("+10 % prices: ") + kSpeciesTable[static_cast<std::size_t>(row.firstSpecies)].name + " to " +
           kSpeciesTable[static_cast<std::size_t>(row.firstSpecies + 4)].name;
}

// The rows whose icons the player's choices change.
constexpr std::size_t kDrinkStand = 1, kEntertainer = 4, kPettingZoo = 7;

constexpr float kPanelTop = 840.0f;      // the top bar's lower edge
constexpr float kPanelBottom = -645.0f;  // the bottom bar's upper edge
constexpr float kHeadingHeight = 110.0f;
constexpr float kRowHeight = 345.0f;

// The panel's root with its slide: hidden until the panel opens, slid down out of sight.
void BuildRoot(ImprovementsView& v, ScreenObject& root) {
    // 840 - (-645) gives a height of 1485, and the panel's centre lies at (840 - 645) / 2 = 97.5.
    // A change to either edge carries through to the heading, the scroll view and the content
    // below.
    const float height = kPanelTop - kPanelBottom;
    v.panel = Box(&root, "ImprovementPanel", {0.0f, (kPanelTop + kPanelBottom) / 2.0f}, {1080.0f, height}, kFullPanel);
    v.animator = v.panel->AddAnimator();
    auto slide = std::make_shared<platform::AnimatorController>();
    slide->name = "ImprovementPanel";
    slide->parameter = "PanelIsHidden";
    // One design screen height down, which takes the whole panel past the lower edge.
    slide->hiddenOffset = {0.0f, -1920.0f};
    v.animator->SetBool("PanelIsHidden", true);
    v.animator->SetController(slide);
    Label(v.panel, "Heading", {0.0f, height / 2.0f - kHeadingHeight / 2.0f}, {1000.0f, kHeadingHeight},
          "Zoo Improvements", 52.0f);
    v.scrollView = v.panel->AddChild("ScrollView");
    // The list takes what the heading leaves, 1485 - 110 = 1375, and sits half a heading (55)
    // below the panel's centre so that its lower edge meets the panel's.
    v.scrollView->size = {1080.0f, height - kHeadingHeight};
    v.scrollView->SetAnchoredPosition({0.0f, -kHeadingHeight / 2.0f});
    platform::ScrollRect* scroll = v.scrollView->AddScrollRect();
    v.content = v.scrollView->AddChild("Content");
    v.content->size = {1080.0f, kImprovementRowPitch * kImprovementCount};
    // Lines up the content's top with the scroll view's top, so the list starts at row 0. The
    // content is 365 x 23 = 8395 high, which puts its centre at 687.5 - 4197.5 = -3510.
    v.content->SetAnchoredPosition({0.0f, v.scrollView->size.y / 2.0f - v.content->size.y / 2.0f});
    scroll->content = v.content;
    v.panel->SetActive(false);
}

// Row k: icon, name, what one purchase gives, the total benefit, how many are owned, the buy button
// carrying the improvement's component.
void BuildRow(ImprovementsView& v, platform::Engine& engine, int k) {
    const std::size_t at = static_cast<std::size_t>(k);
    const ImprovementRow& row = kImprovements[at];
    // Positions count from the content's centre, with up as positive. Row 0 has its top at 4197.5
    // - 10 = 4187.5 and row 1 at 3822.5. With rows 345 high on a pitch of 365, 20 units stay free
    // between neighbours.
    const float top = v.content->size.y / 2.0f - kImprovementRowPitch * static_cast<float>(k) - 10.0f;
    ScreenObject* o = Box(v.content, row.upgradeName, {0.0f, top - kRowHeight / 2.0f}, {1040.0f, kRowHeight}, kPanel);
    v.icons[at] = Icon(o, "Icon", {-400.0f, 40.0f}, {190.0f, 190.0f}, kLooks[k].sprite);
    Label(o, "Name", {20.0f, 115.0f}, {620.0f, 70.0f}, kLooks[k].title, 46.0f, Text::Align::Left);
    Label(o, "Gives", {20.0f, 50.0f}, {620.0f, 50.0f}, GivesText(k), 30.0f, Text::Align::Left);
    Text* benefit = Label(o, "Benefit", {20.0f, -10.0f}, {620.0f, 50.0f}, "", 32.0f, Text::Align::Left, kGreen);
    Label(o, "OwnedCaption", {-400.0f, -110.0f}, {190.0f, 50.0f}, "Owned", 30.0f);
    Text* level = Label(o, "Level", {-400.0f, -150.0f}, {190.0f, 50.0f}, "0", 34.0f);
    platform::Button* buy = MakeButton(o, "Buy", {200.0f, -110.0f}, {500.0f, 100.0f}, "", kOrange);
    // The button's own caption is empty; this label lies over it so that the improvement's
    // component has a text of its own for the price, through costDisplay.
    Text* price = Label(buy->owner(), "Price", {0.0f, 0.0f}, {480.0f, 90.0f}, "", 40.0f, Text::Align::Center, kWhite);

    ::Build* b = engine.Add<::Build>(buy->owner());
    b->upgradeName = row.upgradeName;
    b->baseCost = row.baseCost;  // never saved: a load keeps the scene's base cost
    b->cost = row.baseCost;
    b->costDisplay = price;
    b->benefitDisplay = benefit;
    b->levelDisplay = level;
    // One-time improvements also get hold of their own buy button, and their benefit line starts
    // with a text where the other rows start empty.
    if (row.effect == ImprovementEffect::OneTime) {
        b->roboMonkeyCostButton = buy;
        benefit->text = "Total: + % 0.00 Income Per Visitor";  // as a new game writes it
    }
    // The member pointer is copied into the listener, so a press calls this row's purchase method
    // on this row's component. This listener goes on the button before the one BuildImprovements
    // adds to show the next row.
    buy->AddListener([b, purchase = kPurchases[k]] { (b->*purchase)(); });
    v.objects[at] = o;
    v.buyButtons[at] = buy;
    v.builds[at] = b;
    // Row 0 alone is visible at first; the listeners added in BuildImprovements uncover the others
    // one by one.
    if (k >= 1) o->SetActive(false);
}

// The mascot's improvement icons: the rows' icons with their own pictures.
void GiveIconsToMascot(const ImprovementsView& v, Help& help) {
    // An icon goes to one place at most: as an object while k fits improvementImagesObject,
    // otherwise as an image while k fits improvementImages. Rows past both sizes hand over just
    // their sprite.
    for (std::size_t k = 0; k < v.icons.size(); ++k) {
        platform::Image* icon = v.icons[k];
        // Pictures 0 to 18 are found on their objects at the mascot's start; 19 is handed over as it is.
        if (k < help.improvementImagesObject.size())
            help.improvementImagesObject[k] = icon->owner();
        else if (k < help.improvementImages.size())
            help.improvementImages[k] = icon;
        // Appended for each row, so sprite k belongs to improvement k only if the list was empty
        // before. A second call on the same Help would append the whole set again.
        help.originalImprovementSprites.push_back(icon->sprite);
    }
    // The drink stand, the entertainer and the petting zoo show the player's choices.
    help.drinkImageObject = v.icons[kDrinkStand]->owner();
    help.entertainerImageObject = v.icons[kEntertainer]->owner();
    help.pettingZooImageObject = v.icons[kPettingZoo]->owner();
    help.banana = "emoji:🍌";
    help.roboMonkeyGood = "emoji:🤖";
    help.roboMonkeyBad = "emoji:👾";
}

}  // namespace

// Help receives pointers to the row icons, so these must live as long as it uses them. BuildRow
// has to run for all rows before the linking loop, because a row's listener takes the object of
// the row after it.
ImprovementsView BuildImprovements(platform::Engine& engine, ScreenObject& root, Help& help) {
    ImprovementsView v;
    BuildRoot(v, root);
    for (int k = 0; k < kImprovementCount; ++k) BuildRow(v, engine, k);
    // Buying an improvement shows the next one's row.
    for (int k = 0; k < kLastImprovement; ++k)
        v.buyButtons[static_cast<std::size_t>(k)]->AddListener(
            [b = v.builds[static_cast<std::size_t>(k)], next = v.objects[static_cast<std::size_t>(k) + 1]] {
                // Reads the count after the purchase listener that BuildRow added earlier, so a
                // press that leaves the count at 0 keeps the next row hidden. The component and
                // the next row are captured as pointers, since the view itself is a local. The
                // loop ends before the last improvement, which has no row after it.
                if (b->count > 0) platform::Show(next, true);
            });
    GiveIconsToMascot(v, help);
    return v;
}

}  // namespace app
