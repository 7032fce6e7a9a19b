#pragma once
// The local-notification scheduler: initialise, schedule one notification by delay with a title, a
// text and an identifier, and cancel all of them. Scheduling an identifier again replaces the
// earlier notification of that identifier.
//
// What is pending is recorded in "notifications.json" in the data folder (written atomically), so a
// later run still knows what to cancel. Where the desktop session can deliver a notification later
// (both the transient-timer runner `systemd-run` and `notify-send` are found on PATH and a user
// session bus is there), each notification is also handed to a user-level transient timer that
// runs notify-send once the delay is over; cancelling stops those timers. The programs are started
// through posix_spawnp with an argument vector, never a shell: title and text are plain arguments.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class LocalNotifications {
public:
    struct Pending {
        int identifier = 0;
        std::string title;
        std::string text;
        std::int64_t delaySeconds = 0;
        std::int64_t fireAtUtcTicks = 0;  // when it is due (UTC ticks of the clock behind DateTime)
        std::string unit;                 // the desktop timer's unit name, empty when none was started
    };

    // Reads the record of what is pending (dropping notifications whose time has passed, which the
    // desktop has delivered) and decides whether desktop delivery is available. Later calls do
    // nothing until Shutdown.
    static void Initialize();
    static bool Initialized();
    // Schedules one notification; false (and a logged warning) when the record could not be
    // written. Desktop delivery that fails is logged and leaves the notification recorded.
    static bool Schedule(std::int64_t delaySeconds, const std::string& title, const std::string& text,
                         int identifier);
    // Cancels every pending notification; false when the record could not be written (the
    // notifications then stay recorded as pending).
    static bool CancelAll();
    static const std::vector<Pending>& PendingNotifications();
    // Forgets the in-memory state (a new run in the same process, or a test).
    static void Shutdown();

    // Whether the desktop timers are used in this run (decided by Initialize).
    static bool DesktopDelivery();

    // Settings of the desktop delivery, replaceable by tests: the programs (looked up on PATH) and
    // whether Initialize may use them at all.
    static inline std::string timerRunner = "systemd-run";
    static inline std::string timerControl = "systemctl";
    static inline std::string notifier = "notify-send";
    static inline bool allowDesktop = true;

    static constexpr const char* kRecordName = "notifications.json";

    // The record as text and back (exposed for tests and the loader).
    static std::string ToJson(const std::vector<Pending>& pending);
    static bool FromJson(const std::string& text, std::vector<Pending>& out);
};

}  // namespace platform
