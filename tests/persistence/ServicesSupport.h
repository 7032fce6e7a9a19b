#pragma once
// What the settings and game-services tests share: the game-services client's record written
// before a launch, the settings panel and its game-services sub-panel opened as a player opens
// them, and counting log lines.
#include <string>

#include "app/Scene.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/GameFixture.h"

namespace services_support {

// The client's record in `folder`: the local player named `player`, signed in or not.
inline void WriteClientRecord(const std::string& folder, const std::string& player, bool signedIn) {
    platform::Files::WriteAtomic(folder + "/gameservices.json", std::string("{\"player\":\"") + player +
                                                                   "\",\"signedIn\":" + (signedIn ? "true" : "false") +
                                                                   ",\"achievements\":[]}");
}

inline bool OpenSettings(testing_support::GameFixture& game) {
    return game.Press(game.scene().bottomBar.settingsButton);
}

// The settings, then their game-services button.
inline bool OpenGameServices(testing_support::GameFixture& game) {
    return OpenSettings(game) && game.Press(game.scene().settings.openButtons[4]);
}

inline int LogLinesStarting(const std::string& start) {
    int n = 0;
    for (const auto& line : platform::Log::Recent()) n += line.text.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace services_support
