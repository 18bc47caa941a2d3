#include "play/HudText.h"

#include <cmath>
#include <cstdint>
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
    // The stage clock writes this every frame, so the usual case is worked in integers, at a
    // twentieth of printf's cost: a float times 10^decimals (up to 4) is exact in a double, and
    // rounding that to the nearest integer, halfway cases to even, is what printf's "%.*f" does
    // with the exact value. Its text is the same, "-" on a negative zero included.
    constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000};
    if (decimals >= 0 && decimals <= 4 && std::isfinite(value)) {
        const double scaled = std::nearbyint(std::fabs(static_cast<double>(value)) * kPowersOfTen[decimals]);
        if (scaled < 1e15) {
            auto n = static_cast<std::uint64_t>(scaled);
            char buffer[32];
            char* const end = buffer + sizeof buffer;
            char* p = end;
            for (int i = 0; i < decimals; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
            if (decimals > 0) *--p = '.';
            do {
                *--p = static_cast<char>('0' + n % 10);
                n /= 10;
            } while (n != 0);
            if (std::signbit(value)) *--p = '-';
            return std::string(p, end);
        }
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

std::string livesText(int lives) { return kLivesPrefix + std::to_string(lives); }

std::string starText(int stars) { return padded(stars, kStarWidth) + "/" + std::to_string(rules::kStarsPerLife); }

std::string scoreText(int score) { return padded(score, kScoreWidth); }

std::string labelledScore(const char* label, int score) { return std::string(label) + " : " + scoreText(score); }

} // namespace game::hud
