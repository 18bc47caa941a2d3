#pragma once
// The two front-end scenes the code names; every other scene name comes from a scene's fields.
namespace game::scenes {

inline constexpr const char* kTutorial = "InitCtrlTutScrn";
inline constexpr const char* kTitle = "TitScrn";

} // namespace game::scenes
