#pragma once
// The explanation bubbles that an information button shows and a timer hides a few seconds later:
// thirteen of them, toolTip2 to toolTip14. Tooltips 2 to 4 (the visitor boost's) go only by their
// 4 s timers; 5 and 6 hide after 5 s, 7 to 14 after 6 s, and each of 5 to 14 has a stop operation
// that ends its timers and hides it at once. A second tap while a tooltip shows starts one more
// timer beside the first, so the tooltip goes when the first ends.
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"

class ToolTips : public platform::Component {
public:
    using Object = platform::ScreenObject*;
    Object toolTip2 = nullptr, toolTip3 = nullptr, toolTip4 = nullptr, toolTip5 = nullptr, toolTip6 = nullptr,
           toolTip7 = nullptr, toolTip8 = nullptr, toolTip9 = nullptr, toolTip10 = nullptr, toolTip11 = nullptr,
           toolTip12 = nullptr, toolTip13 = nullptr, toolTip14 = nullptr;

    ToolTips();

    void VisitorBoostToolTip2() { ShowToolTip(2); }
    void VisitorBoostToolTip3() { ShowToolTip(3); }
    void VisitorBoostToolTip4() { ShowToolTip(4); }
    void ToolTip5() { ShowToolTip(5); }
    void ToolTip6() { ShowToolTip(6); }
    void ToolTip7() { ShowToolTip(7); }
    void ToolTip8() { ShowToolTip(8); }
    void ToolTip9() { ShowToolTip(9); }
    void ToolTip10() { ShowToolTip(10); }
    void ToolTip11() { ShowToolTip(11); }
    void ToolTip12() { ShowToolTip(12); }
    void ToolTip13() { ShowToolTip(13); }
    void ToolTip14() { ShowToolTip(14); }
    void ToolTipTimerStop5() { StopToolTip(5); }
    void ToolTipTimerStop6() { StopToolTip(6); }
    void ToolTipTimerStop7() { StopToolTip(7); }
    void ToolTipTimerStop8() { StopToolTip(8); }
    void ToolTipTimerStop9() { StopToolTip(9); }
    void ToolTipTimerStop10() { StopToolTip(10); }
    void ToolTipTimerStop11() { StopToolTip(11); }
    void ToolTipTimerStop12() { StopToolTip(12); }
    void ToolTipTimerStop13() { StopToolTip(13); }
    void ToolTipTimerStop14() { StopToolTip(14); }

    // The hide timer of tooltip n (2 to 14), its routine named as the table in ToolTips.cpp names it.
    platform::Routine ToolTipTimer(int n);
    // Tooltip n's object (null outside 2 to 14).
    Object& ToolTip(int n);

private:
    void ShowToolTip(int n);
    void StopToolTip(int n);
};
