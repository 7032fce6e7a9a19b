#include "app/scene/Background.h"

#include "platform/Image.h"

namespace app {

platform::ScreenObject* BuildBackground(platform::ScreenObject& root) {
    platform::ScreenObject* background = root.AddChild("Background");
    background->size = root.size;
    platform::Image* bg = background->AddImage();
    bg->sprite = "background";
    bg->SetColor({0.55f, 0.78f, 0.45f, 1.0f});
    return background;
}

}  // namespace app
