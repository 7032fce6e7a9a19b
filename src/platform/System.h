#pragma once
// System services: opening a URL (xdg-open through posix_spawnp with an argument vector, never a
// shell), the target frame rate, quitting and the platform's name.
#include <string>
#include <vector>

namespace platform {

class System {
public:
    // Starts the opener with the URL as its one argument; false (and a logged warning) when the
    // opener cannot be started. Openers that have ended since the last call are reaped first.
    static bool OpenUrl(const std::string& url);
    static inline std::string urlOpener = "xdg-open";
    static inline std::vector<std::string> openedUrls;  // every URL asked for, in order
    // Process ids of started openers not yet reaped.
    static inline std::vector<int> openerPids;
    // Reaps every opener that has ended, without waiting for the others.
    static void ReapOpeners();

    static inline int targetFrameRate = 60;
    static void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    static inline bool quitRequested = false;
    static void Quit() { quitRequested = true; }

    static std::string PlatformName() { return "Linux"; }
};

}  // namespace platform
