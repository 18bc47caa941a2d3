#include "play/HudText.h"

#include <cstdio>

#include "play/PlayRules.h"

namespace game::hud {

namespace {
constexpr int kScoreWidth = 6;
constexpr int kStarWidth = 2;
constexpr const char* kLivesPrefix = "X";
} // namespace

std::string padded(int value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

std::string fixed(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

std::string livesText(int lives) { return kLivesPrefix + std::to_string(lives); }

std::string starText(int stars) { return padded(stars, kStarWidth) + "/" + std::to_string(rules::kStarsPerLife); }

std::string scoreText(int score) { return padded(score, kScoreWidth); }

std::string labelledScore(const char* label, int score) { return std::string(label) + " : " + scoreText(score); }

} // namespace game::hud
