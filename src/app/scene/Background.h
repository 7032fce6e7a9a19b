#pragma once
// The zoo's background behind every other screen object.
#include "platform/ScreenObject.h"

namespace app {

platform::ScreenObject* BuildBackground(platform::ScreenObject& root);

}  // namespace app
