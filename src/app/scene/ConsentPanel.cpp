#include "app/scene/ConsentPanel.h"

#include "app/scene/Drawing.h"
#include "persistence/SaveLoad.h"

namespace app {

ConsentPanelView BuildConsentPanel(platform::ScreenObject& root, SaveLoad& saveLoad) {
    ConsentPanelView v;
    v.panel = MessagePanel(&root, "ConsentPanel", "Pellbrook uses your data to measure installs. Do you agree?");
    saveLoad.GDPRPanel = v.panel;
    v.acceptButton = MessageButton(v.panel, "Accept", "I agree", -150.0f);
    v.acceptButton->AddListener([s = &saveLoad] { s->GDPRAccept(); });
    return v;
}

}  // namespace app
