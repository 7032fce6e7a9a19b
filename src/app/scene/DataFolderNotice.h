#pragma once
// The notice that the data folder cannot hold the game's files (so nothing the player does will be
// saved), with the reason the start-up found. It is shown at start-up when there is a reason and
// closes with its OK button.
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace app {

struct DataFolderNoticeView {
    platform::ScreenObject* panel = nullptr;
    platform::Text* reasonText = nullptr;
    platform::Button* okButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("reasonText", reasonText);
        visit("okButton", okButton);
    }
};

// `problem`: why the data folder cannot be used; empty when it can (the notice stays hidden).
DataFolderNoticeView BuildDataFolderNotice(platform::ScreenObject& root, const std::string& problem);

}  // namespace app
