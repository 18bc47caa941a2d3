#pragma once
// Turns a recipe into samples. Pure and deterministic: the same recipe at the same rate gives
// the same samples on every run, noise included (it comes from the recipe's seed).
#include "platform/audio/Clip.h"
#include "platform/audio/Recipe.h"

namespace mw {

inline constexpr int kDefaultSampleRate = 44100;
// The longest clip a recipe may make, so a slip in a tempo cannot fill the memory; the parser
// refuses longer ones and the synthesiser cuts them off.
inline constexpr double kMaxClipSeconds = 60;
inline constexpr double kMinClipSeconds = 0.01;

// How long the clip of a valid recipe is: a looping one exactly its longest pattern; any other
// until its last tone has died away (a trailing rest counts).
double clipSeconds(const SoundRecipe& recipe);

// `sampleRate` from 8000 to 192000 (the device's rate, so nothing is resampled).
Clip synthesise(const SoundRecipe& recipe, int sampleRate = kDefaultSampleRate);

} // namespace mw
