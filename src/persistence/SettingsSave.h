#pragma once
// The player's settings in the save, the load, the new game and the zoo sale: the battery saver,
// the notification switch, the sign-in choice, the consent, the beta reward, and the frame-rate
// and large-bottom-bar flags.
class SaveLoad;
namespace persistence { struct PlayerData; }

namespace SettingsSave {

// Save copy
// Member 102: the battery saver.
void CopyBatterySaver(persistence::PlayerData& d, const SaveLoad& s);
// Member 515: the frame-rate flag.
void CopyFrameRate(persistence::PlayerData& d, const SaveLoad& s);
// Member 525: the sign-in choice.
void CopySignIn(persistence::PlayerData& d, const SaveLoad& s);
// Member 528: the large bottom bar.
void CopyBottomBar(persistence::PlayerData& d);
// Member 541: the notification switch.
void CopyNotifications(persistence::PlayerData& d, const SaveLoad& s);
// Members 571-572: the beta reward claimed, the consent given.
void CopyBetaRewardAndConsent(persistence::PlayerData& d, const SaveLoad& s);

// Load
// The frame-rate flag, the large bottom bar, the battery saver.
void LoadDisplayFlags(const persistence::PlayerData& R, SaveLoad& s);
// The battery saver as loaded: 30 or 60 frames a second, its toggle, the decorative animations.
void ApplyBatterySaver(SaveLoad& s);
// The sign-in choice and the notification switch.
void LoadSignInAndNotifications(const persistence::PlayerData& R, SaveLoad& s);
// The beta reward claimed.
void LoadBetaReward(const persistence::PlayerData& R, SaveLoad& s);
// The consent given.
void LoadConsent(const persistence::PlayerData& R, SaveLoad& s);

// New game
// The battery saver off: 60 frames a second, its toggle off, the decorative animations on.
void NewGameBatterySaver(SaveLoad& s);
// Sign-in offered again; the small bottom bar.
void NewGameSignInAndBottomBar(SaveLoad& s);
// Notifications off.
void NewGameNotifications(SaveLoad& s);

// Zoo sale
// The frame-rate flag cleared.
void SaleFrameRate(SaveLoad& s);

}  // namespace SettingsSave
