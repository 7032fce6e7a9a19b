// Every text of the scene is drawn in the text font (DejaVu Sans), which has no emoji: pictures
// go through the emoji sprites. No label may hold a pictograph, before or after the player presses
// through the panels.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;

namespace {

// The code points of a UTF-8 string (a broken sequence counts as one code point U+FFFD).
std::vector<std::uint32_t> CodePoints(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        std::uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool IsPictograph(std::uint32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0x200D || c == 0x20E3;
}

void Walk(const platform::ScreenObject& o, const std::function<void(const platform::ScreenObject&)>& visit) {
    visit(o);
    for (const auto& child : o.children()) Walk(*child, visit);
}

// "path: text" for every label of the tree that holds a pictograph.
std::vector<std::string> PictographLabels(const platform::ScreenObject& root) {
    std::vector<std::string> found;
    Walk(root, [&found](const platform::ScreenObject& o) {
        const platform::Text* t = o.text();
        if (!t) return;
        for (std::uint32_t c : CodePoints(t->text)) {
            if (!IsPictograph(c)) continue;
            std::string path = o.name;
            for (const platform::ScreenObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
            found.push_back(path + ": " + t->text);
            return;
        }
    });
    return found;
}

}  // namespace

TEST(SceneText, TheRuleFindsPictographsAndPassesPlainText) {
    platform::ScreenObject root("Root");
    root.AddChild("Plain")->AddText()->text = "$ 1,234.50 \xE2\x80\x93 Zoo \xC3\xA9";  // an en dash, an e acute
    EXPECT_TRUE(PictographLabels(root).empty());
    root.AddChild("Visitors")->AddText()->text = "\xF0\x9F\xA7\x91";  // U+1F9D1
    root.AddChild("Star")->AddText()->text = "\xE2\x98\x85";            // U+2605
    root.AddChild("Joiner")->AddText()->text = "a\xE2\x80\x8D" "b";     // U+200D
    EXPECT_EQ(PictographLabels(root).size(), 3u);
}

TEST(SceneText, NoLabelHoldsAPictographThroughThePanels) {
    GameFixture game(FixtureOptions{.developer = true});
    platform::ScreenObject& root = game.engine().root();
    EXPECT_EQ(PictographLabels(root), std::vector<std::string>{}) << "at the start";
    ASSERT_TRUE(game.GrowZoo(6));
    ASSERT_TRUE(game.PressOpenZoo());
    Money::cash = 1e9f;
    game.Advance(2.0);
    EXPECT_EQ(PictographLabels(root), std::vector<std::string>{}) << "an open zoo of six species";

    // Every button a player can reach, in scene order, once each; the backup restore rebuilds the
    // scene and is left out.
    std::vector<platform::Button*> buttons;
    Walk(root, [&buttons](const platform::ScreenObject& o) {
        if (o.button()) buttons.push_back(o.button());
    });
    int pressed = 0;
    for (platform::Button* b : buttons) {
        if (b == game.scene().backupLine.restoreButton || !game.Press(b)) continue;
        ++pressed;
        game.Frames(2);
        ASSERT_EQ(PictographLabels(root), std::vector<std::string>{}) << "after pressing " << b->owner()->name;
    }
    EXPECT_GT(pressed, 20);
}
