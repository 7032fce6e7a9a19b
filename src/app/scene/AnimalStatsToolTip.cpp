#include "app/scene/AnimalStatsToolTip.h"

#include <string>

#include "app/scene/Drawing.h"
#include "interface/AnimalToolTips.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/SpeciesTable.h"

namespace app {

using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

// Five columns of eight pictures on the summary's left, so that the tooltip, hanging to the right
// of and below any of them, stays on the screen and above the bottom bar.
constexpr int kColumns = 5;
constexpr float kLeft = -470.0f;
constexpr float kTop = 500.0f;
constexpr float kStep = 120.0f;
constexpr Vec2 kPicture{100.0f, 100.0f};

constexpr Vec2 kBubble{390.0f, 400.0f};
constexpr float kLineHeight = 42.0f;

void BuildPictures(ScreenObject& panel, AnimalStatsToolTipView& v, AnimalToolTips& tt) {
    Label(&panel, "StatsHint", {250.0f, kTop}, {500.0f, 100.0f}, "Tap an animal to see its statistics", 30.0f);
    for (int k = 0; k < 40; ++k) {
        const Vec2 at{kLeft + kStep * static_cast<float>(k % kColumns), kTop - kStep * static_cast<float>(k / kColumns)};
        platform::Image* picture =
            Icon(&panel, "StatsPicture" + std::to_string(k), at, kPicture, kSpeciesTable[static_cast<std::size_t>(k)].picture);
        ScreenObject* o = picture->owner();
        platform::Button* tap = o->AddButton();
        tap->AddListener([k] { AnimalUpgradeSelector::toolTipInt = k; });
        tap->AddListener([t = &tt] { t->AnimalStats(); });
        v.pictures[static_cast<std::size_t>(k)] = o;
        v.pictureButtons[static_cast<std::size_t>(k)] = tap;
        tt.animalImageTransform.push_back(o);
    }
}

void BuildBubble(ScreenObject& panel, AnimalStatsToolTipView& v, AnimalToolTips& tt) {
    v.toolTip = panel.AddChild("StatsToolTip");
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
    BuildPictures(summaryPanel, v, tt);
    BuildBubble(summaryPanel, v, tt);  // last, so that it shows over the pictures
    return v;
}

}  // namespace app
