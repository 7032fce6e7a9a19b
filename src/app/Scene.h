#pragma once
// The scene: creates every screen object and component in scene order and wires their references
// (the scene data). Built on a fresh engine; a scene can be built anew in the same process.
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/Image.h"

namespace app {

struct SceneOptions {
    bool developer = false;  // shows the developer cheat buttons
};

class Scene {
public:
    // Restores every class-wide field of the game to its declared value (before a build).
    static void ResetStatics();
    void Build(platform::Engine& engine, const SceneOptions& options);

    // Screen objects the window and the tests reach.
    platform::ScreenObject* background = nullptr;
    platform::Text* title = nullptr;
};

}  // namespace app
