#pragma once
// The mascot's help panel: it slides up over the zoo ("HelpIsHidden") with the large frame or the
// small one, Zoe's three faces, the large box (with its OK button and the prompts' answer
// buttons), the small box, the tutorial box and the open-zoo and trading-post help boxes. Idle, it
// shows the large frame and the normal face and no box.
#include <string>

#include "app/scene/ViewReferences.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Help;
class UIManager;

namespace app {

// A box of the help panel with its text.
struct HelpBoxView {
    platform::ScreenObject* box = nullptr;
    platform::Text* text = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("box", box);
        visit("text", text);
    }
};

struct HelpPanelView {
    platform::ScreenObject* panel = nullptr;  // the root that slides
    platform::Animator* animator = nullptr;
    platform::ScreenObject* largeFrame = nullptr;
    platform::ScreenObject* smallFrame = nullptr;
    platform::ScreenObject* faceNormal = nullptr;
    platform::ScreenObject* faceHappy = nullptr;
    platform::ScreenObject* faceFrustrated = nullptr;
    HelpBoxView largeBox;
    platform::Button* largeBoxButton = nullptr;  // OK: the panel slides away
    HelpBoxView smallBox;
    HelpBoxView tutorialBox;
    // The tutorial box's OK buttons: the two selling pages and the three closing pages.
    platform::Button *tutorialOK1 = nullptr, *tutorialOK2 = nullptr;
    platform::Button *tutorialEnd2 = nullptr, *tutorialEnd3 = nullptr, *tutorialEnd4 = nullptr;
    HelpBoxView openZooBox;
    platform::Button* openZooBoxClose = nullptr;
    HelpBoxView tradingPostBox;
    platform::Button* tradingPostBoxClose = nullptr;
    // The prompts' answers, in the large box.
    platform::Button *goat = nullptr, *llama = nullptr, *goat2 = nullptr, *llama2 = nullptr;
    platform::Button *drinkPink = nullptr, *drinkGreen = nullptr, *drinkOrange = nullptr;
    platform::Button *fox = nullptr, *tiger = nullptr, *bear = nullptr;
    platform::Button *commercialMonkey = nullptr, *commercialToucan = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        auto in = [&visit](const char* view) {
            return [&visit, view](const std::string& n, const void* p) { visit(std::string(view) + "." + n, p); };
        };
        visit("panel", panel);
        visit("animator", animator);
        visit("largeFrame", largeFrame);
        visit("smallFrame", smallFrame);
        visit("faceNormal", faceNormal);
        visit("faceHappy", faceHappy);
        visit("faceFrustrated", faceFrustrated);
        largeBox.ForEachReference(in("largeBox"));
        visit("largeBoxButton", largeBoxButton);
        smallBox.ForEachReference(in("smallBox"));
        tutorialBox.ForEachReference(in("tutorialBox"));
        visit("tutorialOK1", tutorialOK1);
        visit("tutorialOK2", tutorialOK2);
        visit("tutorialEnd2", tutorialEnd2);
        visit("tutorialEnd3", tutorialEnd3);
        visit("tutorialEnd4", tutorialEnd4);
        openZooBox.ForEachReference(in("openZooBox"));
        visit("openZooBoxClose", openZooBoxClose);
        tradingPostBox.ForEachReference(in("tradingPostBox"));
        visit("tradingPostBoxClose", tradingPostBoxClose);
        visit("goat", goat);
        visit("llama", llama);
        visit("goat2", goat2);
        visit("llama2", llama2);
        visit("drinkPink", drinkPink);
        visit("drinkGreen", drinkGreen);
        visit("drinkOrange", drinkOrange);
        visit("fox", fox);
        visit("tiger", tiger);
        visit("bear", bear);
        visit("commercialMonkey", commercialMonkey);
        visit("commercialToucan", commercialToucan);
    }
};

HelpPanelView BuildHelpPanel(platform::ScreenObject& root, Help& help, UIManager& uiManager);

}  // namespace app
