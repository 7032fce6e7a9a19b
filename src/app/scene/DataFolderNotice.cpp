/*
 * Fills a message panel with the start-up problem and decides its visibility once, while building:
 * a non-empty reason shows it at once, and OK hides it.
 */
#include "app/scene/DataFolderNotice.h"

#include "app/scene/Drawing.h"

namespace app {

DataFolderNoticeView BuildDataFolderNotice(platform::ScreenObject& root, const std::string& problem) {
    DataFolderNoticeView v;
    v.panel = MessagePanel(&root, "DataFolderNotice", "Your game cannot be saved: its data folder cannot be used");
    v.reasonText = MessageLine(v.panel, "Reason", -10.0f);
    v.reasonText->owner()->size = {860.0f, 180.0f};  // room for a long path over a few lines
    v.reasonText->fontSize = 28.0f;
    v.reasonText->text = problem;
    v.okButton = MessageButton(v.panel, "Close", "OK", -170.0f);
    v.okButton->AddListener([p = v.panel] { p->SetActive(false); });
    // MessagePanel leaves the panel hidden, so this line is what shows the notice.
    v.panel->SetActive(!problem.empty());
    return v;
}

}  // namespace app
