#pragma once
// The player's settings in the save, the load, the new game and the zoo sale: the battery saver,
// the notification switch, the sign-in choice, the consent, the beta reward, and the frame-rate
// and large-bottom-bar flags.
class SaveLoad;

namespace SettingsSave {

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
