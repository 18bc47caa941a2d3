#pragma once
// The numbers of the game's rules that more than one part of stage play relies on.
namespace game::rules {

inline constexpr float kStageSeconds = 120;   // the clock of every stage
inline constexpr float kWarningSeconds = 10;  // the clock turns red and warns once
inline constexpr int kStarsPerLife = 20;      // stars that earn an extra frog
inline constexpr int kRunLives = 4;           // lives at the start of a run

} // namespace game::rules
