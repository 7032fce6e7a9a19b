#include "app/scene/Improvements.h"

#include "simulation/Build.h"

namespace app {

ImprovementsView BuildImprovements(platform::Engine& engine, platform::ScreenObject& parent) {
    static const char* kImprovementNames[23] = {
        "bathroom",      "drinks",       "burger",       "bugExhibit", "safari",          "improvement4",
        "reptileExhibit", "improvement6", "improvement7", "birdExhibit", "improvement9",   "improvement10",
        "reptileExhibit2", "improvement12", "improvement13", "aquarium", "improvement15", "improvement16",
        "exhibit6",      "improvement18", "exhibit7",     "improvement20", "exhibit8"};
    ImprovementsView v;
    v.group = parent.AddChild("Improvements");
    v.group->SetActive(false);
    for (std::size_t k = 0; k < v.builds.size(); ++k) {
        platform::ScreenObject* o = v.group->AddChild(kImprovementNames[k]);
        ::Build* b = engine.Add<::Build>(o);
        b->upgradeName = kImprovementNames[k];
        b->costDisplay = o->AddText();
        b->levelDisplay = o->AddChild("Level")->AddText();
        b->benefitDisplay = o->AddChild("Benefit")->AddText();
        v.objects[k] = o;
        v.builds[k] = b;
    }
    return v;
}

}  // namespace app
