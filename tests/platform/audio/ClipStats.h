#pragma once
// Measures of a synthesised clip for the audio tests, as fractions of full scale.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/Clip.h"
#include "platform/audio/RecipeParser.h"
#include "platform/audio/Synth.h"

namespace mwtest {

inline double rms(const mw::Clip& clip) {
    double sum = 0;
    for (const auto s : clip.samples) sum += static_cast<double>(s) * s;
    return clip.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.samples.size())) / 32767;
}

inline double peak(const mw::Clip& clip) {
    int most = 0;
    for (const auto s : clip.samples) most = std::max(most, std::abs(static_cast<int>(s)));
    return most / 32767.0;
}

// Sign changes per second: twice the pitch of a steady periodic tone.
inline double crossingsPerSecond(const mw::Clip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
    return crossings * static_cast<double>(clip.sampleRate) / static_cast<double>(to - from);
}

// A recipe the test expects to be valid; the parse error, if any, shows in the failure.
inline mw::SoundRecipe recipeFrom(const std::string& json) {
    mw::RecipeParse parsed = mw::parseRecipe(json, "test.json", "test");
    if (!parsed.recipe) throw std::runtime_error(parsed.error);
    return *parsed.recipe;
}

} // namespace mwtest
