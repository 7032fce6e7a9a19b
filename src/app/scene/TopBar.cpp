#include "app/scene/TopBar.h"

#include "app/scene/Drawing.h"

namespace app {

using platform::Text;

namespace {

// A currency's icon and figure on one line of the top bar's right-hand column, laid out for the
// widest figure the game shows there ("-2,147,483,648").
platform::Text* CurrencyLine(platform::ScreenObject* line, const std::string& name, const std::string& icon) {
    Icon(line, name + "Icon", {-180.0f, 0.0f}, {46.0f, 46.0f}, icon);
    return Label(line, name, {20.0f, 0.0f}, {320.0f, 56.0f}, "0", 34.0f, Text::Align::Left, kWhite);
}

}  // namespace

TopBarView BuildTopBar(platform::ScreenObject& root) {
    TopBarView v;
    v.bar = Box(&root, "TopBar", {0.0f, 900.0f}, {1080.0f, 120.0f}, kBar);
    v.title = Label(v.bar, "Title", {-445.0f, 0.0f}, {170.0f, 100.0f}, "Pellbrook", 30.0f, Text::Align::Left, kWhite);
    // Room for the longest money form ("$ 340282.35 D").
    v.cashText = Label(v.bar, "Cash", {-145.0f, 0.0f}, {410.0f, 100.0f}, "$ 150.00", 44.0f, Text::Align::Left, kWhite);
    v.gemCounter = v.bar->AddChild("GemCounter");
    v.gemCounter->SetAnchoredPosition({355.0f, 28.0f});
    v.gemCounter->size = {370.0f, 56.0f};
    v.gemsText = CurrencyLine(v.gemCounter, "Gems", "emoji:💎");
    // Hidden by the new game until the first zoo sale.
    v.fossilCounter = v.bar->AddChild("FossilCounter");
    v.fossilCounter->SetAnchoredPosition({355.0f, -28.0f});
    v.fossilCounter->size = {370.0f, 56.0f};
    v.fossilsText = CurrencyLine(v.fossilCounter, "Fossils", "emoji:🦴");
    v.fossilCounter->SetActive(false);
    return v;
}

}  // namespace app
