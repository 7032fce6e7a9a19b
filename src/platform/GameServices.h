#pragma once
// The game-services client: one local player, signed in or not, and the achievements the game
// reports to the service. The player's name, whether the player is signed in and every achievement
// reported are kept in "gameservices.json" in the data folder (written atomically), so a later run
// finds the player still signed in and the achievements still unlocked, as a phone's account would.
//
// The achievements the service knows for this game (identifier, title, description) are the
// game's registration, read from a JSON file (assets/gameservices.json); the achievements screen
// is a page made from them and the record ("gameservices-achievements.html" in the data folder),
// opened with the desktop's opener.
//
// Results come as a remote service's would: on the main thread at the next DeliverResults (the
// game calls it at the start of every frame), never inside the call that asked for them. The
// signed-in state changes only when the sign-in's result is delivered. An interactive sign-in
// offers the local player and succeeds unless the record cannot be written (or a test made it
// fail); a silent one succeeds only for a player who was signed in already.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameServices {
public:
    // The client's configuration; the game sets no options.
    struct Configuration {};
    using Result = std::function<void(bool success)>;

    struct Achievement {
        std::string id;
        double progress = 0.0;            // the highest progress reported, in percent
        std::int64_t unlockedUtcTicks = 0;  // when it first reached 100 (0: not yet)
        int reports = 0;                  // how many reports reached the service
    };
    struct Registered {
        std::string id, title, description;
    };

    // Reads the record (a missing or unreadable one is a fresh player, signed out). Later calls do
    // nothing until Shutdown.
    static void Initialize(const Configuration& configuration);
    static bool Initialized();
    // Makes this client the platform's social interface: the game's calls reach it from now on.
    // Calls before it are refused (a sign-in or a report then fails, the screen does not open).
    static void Activate();
    static bool Active();
    // Every call written to the log when on.
    static inline bool debugLog = false;

    // Answers at once.
    static bool IsSignedIn();
    // The signed-in player's display name; empty while signed out.
    static std::string UserName();
    static void Authenticate(bool silent, Result done);
    static void SignOut();
    // Progress in percent; a report of 100 or more unlocks the achievement.
    static void ReportProgress(const std::string& id, double progress, Result done);
    // The achievements screen; false when it could not be shown (not signed in, not written, no opener).
    static bool ShowAchievementsUI();

    // Runs the results that have come in, in the order they were asked for.
    static void DeliverResults();
    // Forgets the in-memory state and every result not yet delivered (a new run in the same process).
    static void Shutdown();

    // The registration file and the systems this client serves.
    static inline std::string registrationFile;
    static bool ServesSystem(const std::string& system);
    static std::vector<Registered> Registration();
    // What the record holds (tests and the screen read it).
    static std::vector<Achievement> Reported();

    // Test seam: the next interactive sign-in fails.
    static inline bool failNextSignIn = false;

    static constexpr const char* kRecordName = "gameservices.json";
    static constexpr const char* kScreenName = "gameservices-achievements.html";

    // The record and the screen as text (exposed for tests).
    static std::string RecordJson();
    static std::string ScreenHtml();
};

}  // namespace platform
