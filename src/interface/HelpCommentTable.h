#pragma once
// The timed comments' rules table: 43 rows tested in order; the first whose flag is false and
// whose condition holds is shown. A row shows one page (or two, the second replacing the first in
// the same box), or is a prompt that ends with its answer buttons shown and the lock kept.
#include <span>
#include <string>

#include "interface/Help.h"

struct HelpCommentPage {
    const char* text = nullptr;             // the page's text, or
    std::string (*makeText)(Help&) = nullptr;  // a text made when it shows
    float seconds = 0.0f;                   // display time

    bool HasText() const { return text || makeText; }
    std::string Text(Help& help) const { return makeText ? makeText(help) : std::string(text ? text : ""); }
};

struct HelpCommentRow {
    // When the row's flag is set: as its text shows, after its first page, or by the prompt's answer.
    enum class FlagSet { OnShow, AfterFirstPage, ByAnswer };

    int number = 0;                          // the row's place in the table, from 1
    bool* flag = nullptr;                    // shown once a game
    bool (*due)(Help&) = nullptr;            // the condition besides the flag
    Help::Box box = Help::Box::Large;
    Help::Face (*face)(const Help&) = nullptr;  // null: the normal face
    HelpCommentPage page;
    // A second page when its seconds are above 0; without a text of its own the first page's stays.
    HelpCommentPage page2;
    bool slideOutWait = false;               // 1 s between the slide-out and the restore
    FlagSet flagSet = FlagSet::OnShow;
    bool prompt = false;                     // ends after showing: its answer frees the lock
    bool valueFirst = false;                 // the zoo value recomputed before the row is tested
    void (*onShow)(Help&) = nullptr;         // after the text and face show
    void (*betweenPages)(Help&) = nullptr;   // after the first page's display time
    void (*onDisplayEnd)(Help&) = nullptr;   // once the display time is over, before the slide-out
    void (*onRestore)(Help&) = nullptr;      // after the idle panel is restored

    bool TwoPages() const { return page2.seconds > 0.0f; }
    Help::Face FaceFor(const Help& help) const { return face ? face(help) : Help::Face::Normal; }
};

// The 43 rows in the order they are tested.
std::span<const HelpCommentRow> HelpCommentRows();
