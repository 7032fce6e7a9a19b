// The timed comments: the comment clock and the rules routine that shows the first due row of the
// comment table.
#include "interface/Help.h"
#include "interface/HelpCommentTable.h"

namespace {
constexpr float kClockPoll = 10.0f;      // the clock's test interval
constexpr double kPauseMinutes = 6.0;    // between the end of one comment and the next
constexpr float kRulesPoll = 20.0f;      // the rules' test interval while no row is due
constexpr float kLockPoll = 2.0f;        // a chosen row's wait for the lock
constexpr float kLeadTime = 1.0f;
constexpr float kSlideOutWait = 1.0f;
}  // namespace

void Help::HelpCommentTimerStart() {
    StopRoutine("HelpCommentTimer");
    StartRoutine("HelpCommentTimer");
}

void Help::HelpCommentTimerStopper() { StopRoutine("HelpCommentTimer"); }

void Help::HelpCommentsStart() {
    StopRoutine("HelpComments");
    StartRoutine("HelpComments");
}

// The six minutes count on the local clock, so a clock set back delays the next comment and one
// set forward brings it sooner.
platform::Routine Help::HelpCommentTimer() {
    for (;;) {
        co_await platform::Wait(kClockPoll);
        if (!helpActive && platform::DateTime::Now() > nextCommentTime.AddMinutes(kPauseMinutes) &&
            !disableComments) {
            HelpCommentsStart();
            co_return;
        }
    }
}

platform::Routine Help::HelpComments() {
    const HelpCommentRow* row = FirstDueComment();
    while (!row) {
        co_await platform::Wait(kRulesPoll);
        row = FirstDueComment();
    }
    // The chosen row is not tested again while it waits.
    while (helpActive) co_await platform::Wait(kLockPoll);
    helpActive = true;
    co_await platform::Wait(kLeadTime);

    const Face face = row->FaceFor(*this);
    ShowMessage(row->box, face, row->page.Text(*this));
    if (row->flagSet == HelpCommentRow::FlagSet::OnShow) *row->flag = true;
    if (row->onShow) row->onShow(*this);
    SlideHelpPanelIn();
    // A prompt keeps the lock and the panel: its answer goes on from here.
    if (row->prompt) co_return;
    co_await platform::Wait(row->page.seconds);

    if (row->TwoPages()) {
        if (row->flagSet == HelpCommentRow::FlagSet::AfterFirstPage) *row->flag = true;
        if (row->betweenPages) row->betweenPages(*this);
        if (row->page2.HasText()) ShowMessage(row->box, face, row->page2.Text(*this));
        co_await platform::Wait(row->page2.seconds);
    }
    if (row->onDisplayEnd) row->onDisplayEnd(*this);
    SlideHelpPanelOut();
    if (row->slideOutWait) co_await platform::Wait(kSlideOutWait);
    RestoreIdlePanel(row->box, face);
    if (row->onRestore) row->onRestore(*this);
    helpActive = false;
    nextCommentTime = platform::DateTime::Now();
    HelpCommentTimerStart();
}
