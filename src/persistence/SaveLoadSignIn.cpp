// Signing in to the game services: the client set up once a run, the sign-in at start-up unless
// the player turned it off, the sub-panel's sign-in/sign-out button and the panel's texts.
#include "persistence/SaveLoad.h"

#include "interface/UIManager.h"
#include "platform/GameServices.h"
#include "platform/SceneHelpers.h"

using platform::GameServices;
using platform::Interactable;
using platform::Write;

namespace {

// The client with its default configuration, made the platform's social interface. Its debug log
// stays off: every call would go to the player's log.
void SetUpClient() {
    GameServices::Initialize(GameServices::Configuration{});
    GameServices::Activate();
}

// The sub-panel's texts for a player signed in or not; a player signed out is not signed in
// automatically at the next start.
void ShowSignInState(SaveLoad& s, bool signedIn) {
    Write(s.signInButtonText, signedIn ? "Sign Out" : "Sign In");
    Write(s.authStatus, signedIn ? "Signed in as: " + GameServices::UserName() : std::string("Not signed in"));
    s.googlePlayNoAutoSignIn = !signedIn;
}

}  // namespace

void SaveLoad::InitiateGooglePlayServices() {
    if (googlePlayServicesInitiated) return;
    SetUpClient();
    // The start-up only ever signs in: a player the client still has signed in stays signed in.
    if (!GameServices::IsSignedIn()) SignIn();
    googlePlayServicesInitiated = true;
}

void SaveLoad::SignIn() {
    if (googlePlayNoAutoSignIn) return;
    if (GameServices::IsSignedIn()) {
        GameServices::SignOut();
        return;
    }
    GameServices::Authenticate(false, [this](bool success) { SignInCallback(success); });
    googlePlayNoAutoSignIn = false;
}

void SaveLoad::SignInCallback(bool success) { ShowSignInState(*this, success); }

void SaveLoad::GooglePlayManualSignIn() {
    if (!googlePlayServicesInitiated) {
        SetUpClient();
        googlePlayServicesInitiated = true;
    }
    googlePlayNoAutoSignIn = false;
    SignIn();
    GooglePlayGamesPanelUpdate();
}

void SaveLoad::GooglePlayGamesPanelUpdate() {
    const bool signedIn = GameServices::IsSignedIn();
    if (uiManager) Interactable(uiManager->googlePlayAchievementsButton, signedIn);
    ShowSignInState(*this, signedIn);
}
