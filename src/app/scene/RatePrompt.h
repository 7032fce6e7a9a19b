#pragma once
// The mascot's rate prompt and the notification switch: the prompt's two answers in the help
// panel's large box (hidden until she asks), and the settings panel's notification toggle with its
// check mark, which shows while notifications are on (and the two notification buttons that no
// flow of the game shows).
#include <string>

#include "app/scene/HelpPanel.h"
#include "app/scene/SettingsPanel.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"

class Help;

namespace app {

struct RatePromptView {
    platform::Button* rateYes = nullptr;
    platform::Button* rateNo = nullptr;
    platform::Button* notificationsToggle = nullptr;
    platform::ScreenObject* notificationsCheckMark = nullptr;
    platform::ScreenObject* notificationYes = nullptr;
    platform::ScreenObject* notificationNo = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("rateYes", rateYes);
        visit("rateNo", rateNo);
        visit("notificationsToggle", notificationsToggle);
        visit("notificationsCheckMark", notificationsCheckMark);
        visit("notificationYes", notificationYes);
        visit("notificationNo", notificationNo);
    }
};

RatePromptView BuildRatePrompt(const HelpPanelView& helpPanel, const SettingsPanelView& settings, Help& help);

}  // namespace app
