/*
 * Adds two answer buttons to the help panel's large box and a notification row to the settings
 * panel. Both panels must already be built, since their objects serve as parents here. Clicks call
 * methods of Help, which also receives the objects it needs to show or hide the answers, the check
 * mark and the two extra buttons.
 */
#include "app/scene/RatePrompt.h"

#include "app/scene/Drawing.h"
#include "interface/Help.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;

namespace {

// The answers' row in the large box, beside its OK button.
constexpr float kAnswerRow = -175.0f;
// With centres at x = -290 and -90, buttons 180 wide leave a gap of 20 between the two answers.
constexpr platform::Vec2 kAnswerSize{180.0f, 72.0f};
constexpr platform::Vec2 kToggleAt{0.0f, -220.0f};
constexpr platform::Vec2 kToggleSize{600.0f, 110.0f};

Button* Answer(ScreenObject* box, const std::string& name, float x, const std::string& caption, platform::Color color,
               Help& help, void (Help::*answer)()) {
    Button* b = MakeButton(box, name, {x, kAnswerRow}, kAnswerSize, caption, color);
    b->AddListener([h = &help, answer] { (h->*answer)(); });
    // The button's owner is switched off, not the button alone, so its background and caption
    // disappear with it.
    b->owner()->SetActive(false);
    return b;
}

// The settings' notification toggle: a row with its check box and caption; the check mark in the
// box is the switch's own, shown by the mascot's switch, not the row's.
void BuildNotificationToggle(ScreenObject* settings, Help& help, RatePromptView& v) {
    v.notificationsToggle = MakeButton(settings, "NotificationsToggle", kToggleAt, kToggleSize, "", kDetail);
    // The click only calls Help; the check mark is not touched here, so Help has to keep it in
    // step with the setting.
    v.notificationsToggle->AddListener([h = &help] { h->NotificationsToggleFunction(); });
    ScreenObject* row = v.notificationsToggle->owner();
    // Three nested squares draw the check box: 64 dark, 52 white and 40 green, which leaves a dark
    // border of 6 and a white ring of 6 around the mark.
    ScreenObject* box = Box(row, "CheckBox", {-250.0f, 0.0f}, {64.0f, 64.0f}, kDark);
    Box(box, "Inside", {0.0f, 0.0f}, {52.0f, 52.0f}, kWhite);
    v.notificationsCheckMark = Box(box, "CheckMark", {0.0f, 0.0f}, {40.0f, 40.0f}, kGreen);
    v.notificationsCheckMark->SetActive(false);
    // The caption runs from x = -180 to 290, which keeps it clear of the check box, whose right
    // edge is at -218.
    Label(row, "Caption", {55.0f, 0.0f}, {470.0f, 110.0f}, "Notifications", 38.0f, Text::Align::Left);
    v.notificationYes = MakeButton(row, "NotificationYes", {150.0f, 0.0f}, {120.0f, 80.0f}, "Yes", kGreen)->owner();
    v.notificationNo = MakeButton(row, "NotificationNo", {280.0f, 0.0f}, {120.0f, 80.0f}, "No", kRed)->owner();
    v.notificationYes->SetActive(false);
    v.notificationNo->SetActive(false);
}

}  // namespace

RatePromptView BuildRatePrompt(const HelpPanelView& helpPanel, const SettingsPanelView& settings, Help& help) {
    RatePromptView v;
    ScreenObject* box = helpPanel.largeBox.box;
    v.rateYes = Answer(box, "RateYes", -290.0f, "Sure!", kGreen, help, &Help::RateYesFunctionStart);
    v.rateNo = Answer(box, "RateNo", -90.0f, "Not Now", kRed, help, &Help::RateNoFunctionStart);
    // Help switches whole objects on and off, so it gets the owners, while the view keeps the
    // buttons.
    help.RateYes = v.rateYes->owner();
    help.RateNo = v.rateNo->owner();

    BuildNotificationToggle(settings.settings.panel, help, v);
    // Handed over only after the toggle is built; before that call these three view fields are
    // still null.
    help.notificationsCheckMark = v.notificationsCheckMark;
    help.notificationYesButtonObject = v.notificationYes;
    help.notificationNoButtonObject = v.notificationNo;
    return v;
}

}  // namespace app
