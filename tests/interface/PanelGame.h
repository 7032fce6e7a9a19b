#pragma once
// What the panel tests share: a new game whose player has pressed play (so every bottom-bar toggle
// can be pressed), and the small readings of a panel the tests make.
#include <gtest/gtest.h>

#include <string>

#include "app/Scene.h"
#include "interface/UIManager.h"
#include "platform/Animator.h"
#include "platform/ScreenObject.h"
#include "support/GameFixture.h"

namespace panel_testing {

class PlayedGame : public testing_support::GameFixture {
public:
    PlayedGame() { EXPECT_TRUE(PressPlay()); }
    UIManager& ui() { return *scene().uiManager; }
    app::BottomBarView& bar() { return scene().bottomBar; }
    // The improvements and trading-post buttons in place of their signs' (the bottom bar of an
    // open zoo with a bought post, as a load shows it).
    void ShowBoughtButtons() {
        bar().improvementsSignButton->owner()->SetActive(false);
        bar().improvementsButton->owner()->SetActive(true);
        bar().tradingPostSignButton->owner()->SetActive(false);
        bar().tradingPostButton->owner()->SetActive(true);
    }
    // The tint of bottom-bar image k.
    bool Orange(int k) { return ui().bottomPanelButtonImage.at(static_cast<std::size_t>(k))->color() == ui().orangeColor; }
    bool White(int k) { return ui().bottomPanelButtonImage.at(static_cast<std::size_t>(k))->color() == ui().whiteColor; }
};

// An animator's parameter reads "hidden".
inline bool SlidOut(const platform::Animator* a, const std::string& parameter) { return a && a->GetBool(parameter); }

inline bool Shown(const platform::ScreenObject* o) { return o && o->activeSelf(); }

}  // namespace panel_testing
