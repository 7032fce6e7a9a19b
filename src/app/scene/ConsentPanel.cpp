/*
 * Builds the consent question and connects it to SaveLoad. The two page buttons, the tick box and
 * the play button each call one SaveLoad method. The tick and the play button take their first
 * state from the same flag, and SaveLoad then receives the parts it needs to change them. Both the
 * shade and the panel start hidden, so showing the question means switching on the two together.
 */
#include "app/scene/ConsentPanel.h"

#include "app/scene/Drawing.h"
#include "persistence/SaveLoad.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

constexpr platform::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr platform::Color kQuestion{0.1f, 0.1f, 0.15f, 1.0f};

}  // namespace

ConsentPanelView BuildConsentPanel(ScreenObject& root, SaveLoad& saveLoad) {
    ConsentPanelView v;
    // The shade behind the question keeps the zoo out of reach until it is answered.
    v.background = Box(&root, "ConsentBackground", {0.0f, 0.0f}, {1080.0f, 1920.0f}, kShade);
    // The button has no listener, so a press on the shade itself does nothing.
    v.background->AddButton();
    v.background->SetActive(false);
    v.panel = Box(&root, "ConsentPanel", {0.0f, 0.0f}, {900.0f, 860.0f}, kQuestion);
    v.panel->SetActive(false);
    Label(v.panel, "Text", {0.0f, 260.0f}, {820.0f, 260.0f},
          "Pellbrook measures where its players come from. Please read the End-User Agreement and the Privacy "
          "Policy, and tick the box to play.",
          36.0f, Text::Align::Center, kWhite);
    v.endUserAgreementButton =
        MakeButton(v.panel, "EndUserAgreementButton", {-215.0f, 60.0f}, {390.0f, 90.0f}, "End-User Agreement", kGrey, 32.0f);
    v.endUserAgreementButton->AddListener([s = &saveLoad] { s->EndUserAgreement(); });
    v.privacyPolicyButton =
        MakeButton(v.panel, "PrivacyPolicyButton", {215.0f, 60.0f}, {390.0f, 90.0f}, "Privacy Policy", kGrey, 32.0f);
    v.privacyPolicyButton->AddListener([s = &saveLoad] { s->PrivacyPolicy(); });

    v.checkBox = MakeButton(v.panel, "AgreeCheckBox", {-340.0f, -110.0f}, {90.0f, 90.0f}, "", kWhite);
    v.checkBox->AddListener([s = &saveLoad] { s->GDPRToggle(); });
    v.checkMark = Icon(v.checkBox->owner(), "CheckMark", {0.0f, 0.0f}, {80.0f, 80.0f}, "emoji:✅")->owner();
    // The flag is read once here and again for the play button, so it must have its proper value
    // before the build. Later changes have to go through the pointers handed over at the end.
    v.checkMark->SetActive(saveLoad.GDPRCheckMarkBool);
    Label(v.panel, "AgreeCaption", {70.0f, -110.0f}, {700.0f, 110.0f},
          "I agree to the End-User Agreement and the Privacy Policy", 32.0f, Text::Align::Left, kWhite);

    v.playButton = MessageButton(v.panel, "Play", "Play", -300.0f);
    // Play starts out in step with the tick: a clear box means a button that cannot be used.
    v.playButton->interactable = saveLoad.GDPRCheckMarkBool;
    v.playButton->AddListener([s = &saveLoad] { s->GDPRAgree(); });

    saveLoad.GDPRPanel = v.panel;
    saveLoad.GDPRBackground = v.background;
    saveLoad.GDPRCheckMark = v.checkMark;
    saveLoad.GDPRPlayButton = v.playButton;
    return v;
}

}  // namespace app
