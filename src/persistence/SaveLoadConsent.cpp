// The consent question every player answers once, its two pages, and the install attribution that
// starts once the player has agreed.
#include "persistence/SaveLoad.h"

#include "platform/Attribution.h"
#include "platform/SceneHelpers.h"
#include "platform/Settings.h"
#include "platform/System.h"

using platform::Interactable;
using platform::Show;

void SaveLoad::GDPRPopUp() {
    Show(GDPRPanel, true);
    Show(GDPRBackground, true);
}

void SaveLoad::GDPRToggle() {
    GDPRCheckMarkBool = !GDPRCheckMarkBool;
    Show(GDPRCheckMark, GDPRCheckMarkBool);
    Interactable(GDPRPlayButton, GDPRCheckMarkBool);
}

void SaveLoad::GDPRAgree() {
    // The play button waits for the tick, whatever else presses it.
    if (!GDPRCheckMarkBool) return;
    GDPRBool = true;
    Show(GDPRPanel, false);
    Show(GDPRBackground, false);
    StartAttribution();
}

void SaveLoad::StartAttribution() {
    if (attributionStarted_) return;
    attributionStarted_ = true;
    // The developer key and the store identifier are settings (assets/settings.txt).
    platform::Attribution::Initialize(platform::Settings::Get("attribution.developerKey"),
                                      platform::Settings::Get("store.applicationId"));
    platform::Attribution::Start();
}

void SaveLoad::EndUserAgreement() { platform::System::OpenUrl(platform::Settings::Get("link.endUserAgreement")); }

void SaveLoad::PrivacyPolicy() { platform::System::OpenUrl(platform::Settings::Get("link.privacyPolicy")); }
