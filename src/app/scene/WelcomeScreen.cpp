#include "app/scene/WelcomeScreen.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/OpenZoo.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

constexpr Vec2 kWelcomeSize{940.0f, 760.0f};
constexpr Vec2 kPageSize{900.0f, 720.0f};
constexpr Vec2 kFaceAt{0.0f, 220.0f};
constexpr Vec2 kFaceSize{180.0f, 180.0f};
constexpr Vec2 kTextAt{0.0f, -10.0f};
constexpr Vec2 kTextSize{820.0f, 260.0f};
constexpr Vec2 kYesAt{-170.0f, -250.0f};
constexpr Vec2 kNoFromYes{340.0f, 0.0f};
constexpr Vec2 kAnswerSize{280.0f, 100.0f};

// A page of the panel with Zoe's face and a text; the text is filled by the game or given here.
ScreenObject* Page(ScreenObject* panel, const std::string& name, Text** text, const std::string& words) {
    ScreenObject* page = panel->AddChild(name);
    page->size = kPageSize;
    Icon(page, "Zoe", kFaceAt, kFaceSize, "emoji:🙂");
    Text* label = Label(page, "Text", kTextAt, kTextSize, words, 40.0f, Text::Align::Center, kWhite);
    if (text) *text = label;
    return page;
}

}  // namespace

WelcomeScreenView BuildWelcomeScreen(ScreenObject& root, Help& help, UIManager& uiManager, OpenZoo& openZoo,
                                     AnimalUnlock& animalUnlock) {
    WelcomeScreenView v;
    v.panel = MessagePanel(&root, "WelcomeScreenPanel", "");
    v.panel->size = kWelcomeSize;
    uiManager.welcomePanel1 = v.panel;
    // A new game or a load shows it by switching it on: its animator stands shown.
    uiManager.welcomePanel = AddPanelAnimator(v.panel, "slideFromBottomIsHidden", false);

    v.questionPage = Page(v.panel, "WelcomeTextBox1", &v.question, "");
    v.yesButton = MakeButton(v.questionPage, "Yes", kYesAt, kAnswerSize, "Yes", kGreen, 44.0f);
    v.noButton = MakeButton(v.yesButton->owner(), "No", kNoFromYes, kAnswerSize, "No", kRed, 44.0f);
    // An answer given, the question's buttons go: the farewell after No reads alone.
    ScreenObject* answers = v.yesButton->owner();
    v.yesButton->AddListener([answers, h = &help] {
        answers->SetActive(false);
        h->StartTutorial();
    });
    // Without the tutorial the next species' row comes at once.
    v.noButton->AddListener([answers, h = &help, a = &animalUnlock] {
        answers->SetActive(false);
        h->StartGameNoTutorial();
        a->AnimalPanelsSetup();
    });

    v.firstPage = Page(v.panel, "WelcomeTextBox2", nullptr,
                       "Welcome to Pellbrook!\n\nBuy animals, let them breed, sell them and grow the zoo.");
    v.firstPage->SetActive(false);
    v.firstButton = MessageButton(v.panel, "WelcomeFirstButton", "Play", -250.0f);
    v.firstButton->AddListener([z = &openZoo, u = &uiManager] {
        z->WelcomeScreenDone();
        u->panelIsHiddenTrue8();
    });
    v.firstButton->owner()->SetActive(false);
    return v;
}

}  // namespace app
