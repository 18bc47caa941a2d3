#pragma once
// How the HUD writes its numbers: integers left-filled with zeros to a minimum width (never
// cut), the clock with a fixed number of decimals.
#include <string>

namespace game::hud {

// 42 at width 6 is "000042"; 1234567 stays "1234567".
std::string padded(int value, int width);
// 9.994 with 2 decimals is "9.99".
std::string fixed(float value, int decimals);

// "X4".
std::string livesText(int lives);
// "07/20".
std::string starText(int stars);
// "000042", and the labelled forms "Best : 000042", "Score : 000042".
std::string scoreText(int score);
std::string labelledScore(const char* label, int score);

} // namespace game::hud
