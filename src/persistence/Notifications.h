#pragma once
// The game's two reminders through the local-notification scheduler: one when the offline
// catch-up stops counting, one after three days; both only while the player has switched
// notifications on.
#include "platform/Component.h"

class Help;

class Notifications : public platform::Component {
public:
    Help* help = nullptr;

    void InitializeNotifications();
    void NewPushNotificationScheduled();          // identifier 2, after the maximum idle time
    void NewPushNotificationScheduledExtended();  // identifier 3, after three days
    // Cancels every pending notification of the game; false when the scheduler failed.
    bool CancelNotifications();
};
