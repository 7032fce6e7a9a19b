#include "app/scene/AnimalStatsToolTip.h"

#include <string>

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/AnimalToolTips.h"
#include "platform/ScrollRect.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/SpeciesTable.h"

namespace app {

using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

// The summary's list below its heading: one row per species, each 420 units below the one before,
// so that moving the list's content up by k rows brings species k to the top. The content rests at
// the view's place (its top on the view's top) and reaches down to its last row.
constexpr float kViewTop = kSummarySize.y / 2.0f - 140.0f;
constexpr float kViewBottom = -kSummarySize.y / 2.0f + 20.0f;
constexpr float kRow = 420.0f;
constexpr Vec2 kCard{1040.0f, 400.0f};
constexpr Vec2 kPicture{280.0f, 280.0f};
constexpr Vec2 kPictureAt{-340.0f, 40.0f};  // on the card's left, a little above its middle

constexpr Vec2 kBubble{390.0f, 400.0f};
constexpr float kLineHeight = 42.0f;

void BuildList(ScreenObject& panel, AnimalStatsToolTipView& v) {
    v.scrollView = panel.AddChild("SummaryList");
    v.scrollView->size = {1080.0f, kViewTop - kViewBottom};
    v.scrollView->SetAnchoredPosition({0.0f, (kViewTop + kViewBottom) / 2.0f});
    platform::ScrollRect* scroll = v.scrollView->AddScrollRect();
    v.content = v.scrollView->AddChild("Content");
    v.content->size = v.scrollView->size;
    scroll->content = v.content;
    scroll->sizeToShownChildren = true;
}

void BuildRows(AnimalStatsToolTipView& v, AnimalToolTips& tt) {
    const float top = v.content->size.y / 2.0f;
    for (int k = 0; k < 40; ++k) {
        const auto n = static_cast<std::size_t>(k);
        const SpeciesBase& species = kSpeciesTable[n];
        const float y = top - kRow / 2.0f - kRow * static_cast<float>(k);
        ScreenObject* card = Box(v.content, "SummaryRow" + std::to_string(k), {0.0f, y}, kCard, kDetail);
        platform::Image* picture = Icon(card, "StatsPicture", kPictureAt, kPicture, species.picture);
        Label(card, "Name", {200.0f, 90.0f}, {560.0f, 80.0f}, species.name, 48.0f, Text::Align::Left);
        Label(card, "Hint", {200.0f, -10.0f}, {560.0f, 60.0f}, "Tap the picture to see its statistics", 30.0f,
              Text::Align::Left);
        ScreenObject* o = picture->owner();
        platform::Button* tap = o->AddButton();
        tap->AddListener([k] { AnimalUpgradeSelector::toolTipInt = k; });
        tap->AddListener([t = &tt] { t->AnimalStats(); });
        v.badges[n] = Box(card, "Badge", {390.0f, 120.0f}, {200.0f, 90.0f}, kOrange);
        v.badgeTexts[n] = Label(v.badges[n], "Text", {0.0f, 0.0f}, {190.0f, 90.0f}, "", 40.0f, Text::Align::Center, kWhite);
        v.badges[n]->SetActive(false);
        v.rows[n] = card;
        v.pictures[n] = o;
        v.pictureButtons[n] = tap;
        tt.animalImageTransform.push_back(o);
    }
}

// In the list's content, so that it scrolls with the picture it hangs from.
void BuildBubble(AnimalStatsToolTipView& v, AnimalToolTips& tt) {
    v.toolTip = v.content->AddChild("StatsToolTip");
    v.toolTip->size = {0.0f, 0.0f};
    ScreenObject* bubble = Box(v.toolTip, "Bubble", {kBubble.x / 2.0f, -kBubble.y / 2.0f}, kBubble, kDark);
    v.textBox = bubble->AddChild("TextBox");
    v.textBox->size = {kBubble.x - 30.0f, kBubble.y - 50.0f};
    v.textBox->SetAnchoredPosition({0.0f, -15.0f});
    for (int j = 0; j < 8; ++j) {
        const float y = (kLineHeight * 8.0f) / 2.0f - kLineHeight * (static_cast<float>(j) + 0.5f);
        Text* line = Label(v.textBox, "Line" + std::to_string(j), {0.0f, y}, {kBubble.x - 30.0f, kLineHeight}, "", 26.0f,
                           Text::Align::Left, kWhite);
        v.lines[static_cast<std::size_t>(j)] = line;
        tt.statDisplay.push_back(line);
    }
    v.shinigamiLine = tt.shinigamiTextObject = v.lines[7]->owner();
    v.closeButton = MakeButton(bubble, "Close", {kBubble.x / 2.0f - 30.0f, kBubble.y / 2.0f - 30.0f}, {50.0f, 50.0f},
                               "x", kRed, 30.0f);
    v.closeButton->AddListener([t = &tt] { t->ToolTipClose(); });
    tt.toolTip = tt.toolTipTransform = v.toolTip;
    tt.toolTipTextBoxTransform = v.textBox;
    v.toolTip->SetActive(false);
}

}  // namespace

AnimalStatsToolTipView BuildAnimalStatsToolTip(ScreenObject& summaryPanel, AnimalToolTips& tt) {
    AnimalStatsToolTipView v;
    BuildList(summaryPanel, v);
    BuildRows(v, tt);
    BuildBubble(v, tt);  // last, so that it shows over the rows
    return v;
}

}  // namespace app
