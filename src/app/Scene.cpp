#include "app/Scene.h"

namespace app {

void Scene::ResetStatics() {}

void Scene::Build(platform::Engine& engine, const SceneOptions& /*options*/) {
    platform::ScreenObject& root = engine.root();

    background = root.AddChild("Background");
    background->size = root.size;
    platform::Image* bg = background->AddImage();
    bg->sprite = "background";
    bg->SetColor({0.55f, 0.78f, 0.45f, 1.0f});

    platform::ScreenObject* titleObject = root.AddChild("Title");
    titleObject->SetAnchoredPosition({0.0f, 760.0f});
    titleObject->size = {1000.0f, 140.0f};
    title = titleObject->AddText();
    title->text = "Pellbrook";
    title->fontSize = 96.0f;
}

}  // namespace app
