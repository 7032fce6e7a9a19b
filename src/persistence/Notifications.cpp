/*
 * Hands the two reminders to the platform scheduler, each only behind the player's switch; a null
 * help counts as switched off.
 */
#include "persistence/Notifications.h"

#include "interface/Help.h"
#include "platform/LocalNotifications.h"
#include "simulation/Build.h"

void Notifications::InitializeNotifications() {
    // The game passes its own identifiers (2 and 3) and handles no received notification itself.
    platform::LocalNotifications::Initialize();
}

void Notifications::NewPushNotificationScheduled() {
    // An idle time of 1 or less schedules nothing. Otherwise the value is passed on unchanged, in
    // the same unit as the 259200 below (3 × 86400 seconds).
    if (!help || !help->notificationsBool || Build::maxIdleTime <= 1) return;
    platform::LocalNotifications::Schedule(Build::maxIdleTime, "Pellbrook",
                                           "Max idle time reached! Your animals have stopped mating", 2);
}

void Notifications::NewPushNotificationScheduledExtended() {
    if (!help || !help->notificationsBool) return;
    platform::LocalNotifications::Schedule(259200, "Pellbrook", "Your geckos are starting to get lonely.", 3);
}

bool Notifications::CancelNotifications() { return platform::LocalNotifications::CancelAll(); }
