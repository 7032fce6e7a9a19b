#pragma once
// A tooltip of the achievements panel: a control shows it for 3 s. Tapping again within those 3 s
// does not lengthen the display: the first timer still hides it 3 s after the first tap.
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"

class AchievementToolTips : public platform::Component {
public:
    platform::ScreenObject* toolTip = nullptr;

    AchievementToolTips();
    void ToolTipActivate();
    platform::Routine ToolTipTimer();
};
