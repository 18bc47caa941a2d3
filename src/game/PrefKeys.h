#pragma once
// The keys the game keeps in the device's preference store. A key never written reads 0, so
// a fresh install is right-handed, has a best score of 0 and has seen no ad yet. The per-stage
// unlock keys are not here: each stage scene names its own.
namespace game::prefkeys {

inline constexpr const char* kMusicVolume = "MusVol";       // float, 0 to 1
inline constexpr const char* kEffectsVolume = "SFXVol";     // float, 0 to 1
inline constexpr const char* kLeftHanded = "PlyrLH";        // int, 1 = left-handed layout
inline constexpr const char* kSawTutorial = "PlyrSawTutScrn"; // int, 1 = tutorial shown
inline constexpr const char* kTopScore = "TpScre";          // int, best score on this device
inline constexpr const char* kAdCounter = "AdCntr";         // int, game overs since the last ad
inline constexpr const char* kPlayCounter = "PlayCounter";  // int, the rate button's mark

} // namespace game::prefkeys
