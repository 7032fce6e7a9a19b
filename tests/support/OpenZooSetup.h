#pragma once
// A zoo of all 40 species with the zoo open, grown through the player's own buttons on the headless
// game: what the measuring tools and benchmarks start from.
#include "interface/Help.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

namespace testing_support {

// Consent given when asked, the welcome question answered No, every species unlocked, the zoo
// opened and its help box closed, then a few seconds of play so that every panel has settled.
// False at the first step that fails.
inline bool GrowOpenZoo(GameFixture& game) {
    const platform::ScreenObject* consent = game.scene().consent.panel;
    if (consent && consent->ActiveInHierarchy() && !game.AcceptConsent()) return false;
    if (!game.GrowZoo(40)) return false;
    Money::cash = 1e30f;
    if (!game.PressOpenZoo()) return false;
    const app::HelpPanelView& help = game.scene().helpPanel;
    if (help.openZooBox.box->ActiveInHierarchy() && !game.Press(help.openZooBoxClose)) return false;
    game.Advance(5.0);
    return true;
}

}  // namespace testing_support
