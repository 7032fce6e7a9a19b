#pragma once
// The new game's welcome panel: the mascot's question whether the player wants the tutorial, with
// its Yes and No (the No sits on the Yes button's object, so the question page shows and hides
// both at once), and the panel's first page with its button, which no flow of the game shows.
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class AnimalUnlock;
class Help;
class OpenZoo;
class UIManager;

namespace app {

struct WelcomeScreenView {
    platform::ScreenObject* panel = nullptr;
    platform::ScreenObject* questionPage = nullptr;
    platform::Text* question = nullptr;
    platform::Button* yesButton = nullptr;
    platform::Button* noButton = nullptr;
    platform::ScreenObject* firstPage = nullptr;
    platform::Button* firstButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("questionPage", questionPage);
        visit("question", question);
        visit("yesButton", yesButton);
        visit("noButton", noButton);
        visit("firstPage", firstPage);
        visit("firstButton", firstButton);
    }
};

WelcomeScreenView BuildWelcomeScreen(platform::ScreenObject& root, Help& help, UIManager& uiManager,
                                     OpenZoo& openZoo, AnimalUnlock& animalUnlock);

}  // namespace app
