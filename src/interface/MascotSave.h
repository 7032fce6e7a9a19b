#pragma once
// The mascot in the save, the load, the new game and the zoo sale: the comment switch, the hints
// and comments shown, the player's choices, the tutorial with the controls it keeps locked, and
// the rating flag.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace MascotSave {

// Save copy
// Members 9-101: the comment switch, the hints and comments shown, the choices and the
// next comment's time, the tutorial, the rating.
void CopyTo(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The comment switch, and its toggle when comments are off.
void LoadCommentSwitch(const persistence::PlayerData& R, SaveLoad& s);
// The tutorial's flags.
void LoadTutorial(const persistence::PlayerData& R, SaveLoad& s);
// An unfinished tutorial goes on where it stopped; a skipped or finished one leaves the normal
// controls and species 1's panel.
void ResumeTutorial(SaveLoad& s);
// The hints and comments shown, the player's choices and the next comment's time.
void LoadHintsCommentsAndChoices(const persistence::PlayerData& R, SaveLoad& s);
// The rating flag.
void LoadRating(const persistence::PlayerData& R, SaveLoad& s);
// The comment clock in an open zoo outside the monkey apocalypse; the first hint check while few
// species are owned.
void ResumeComments(SaveLoad& s);
// The tutorial's locked controls until it is completed.
void LockUnfinishedTutorial(SaveLoad& s);

// New game
// The tutorial not decided or begun, the first hint check restarted, the tutorial box hidden and
// the help panel closed.
void NewGameTutorial(SaveLoad& s);
// Comments on; no hint or comment shown (the seventh hint keeps its flag).
void NewGameComments(SaveLoad& s);
// The player's choices at their first values; the next comment due now.
void NewGameChoices(SaveLoad& s);
// Not rated.
void NewGameRating(SaveLoad& s);

// Zoo sale
// The help panel's text boxes hidden and the panel closed.
void SaleHelpClosed(SaveLoad& s);
// The comments that follow the first zoo sales.
void SaleComments(SaveLoad& s);

// Shared by the orders
// Bottom-bar buttons 2, 3, 5 and 6 not usable, the achievement and statistics buttons hidden
// (until the tutorial ends or is skipped).
void LockTutorialControls(SaveLoad& s);

}  // namespace MascotSave
