/*
 * Renders a recipe's voices into one buffer and converts it to 16-bit samples. synthesise sizes
 * the buffer from clipSeconds; addVoice then renders each tone or note and Mix adds it at its
 * start, scaled by the voice's gain. In a loop, shorter patterns repeat until they fill the
 * longest.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthTone.h"

namespace mw {

namespace {

double secondsPerBeat(const SoundRecipe& recipe) { return recipe.tempo > 0 ? 60.0 / recipe.tempo : 0; }

double longestPattern(const SoundRecipe& recipe) {
    double beats = 0;
    for (const RecipeVoice& v : recipe.voices) beats = std::max(beats, sequenceBeats(v));
    return beats;
}

double voiceEnd(const RecipeVoice& v, double beatSeconds) {
    if (!v.isSequence()) return v.delay + synth::toneSeconds(v.duration, v.envelope);
    // Starting from the whole pattern keeps trailing rests; the loop extends it only for a tail
    // that rings past the end.
    double end = sequenceBeats(v) * beatSeconds, at = 0;
    for (const SequenceNote& n : v.notes) {
        if (n.kind != SequenceNote::Kind::Rest)
            end = std::max(end, at + synth::toneSeconds(n.beats * beatSeconds * v.legato, v.envelope));
        at += n.beats * beatSeconds;
    }
    return end;
}

// Every voice has its own noise, so adding a voice does not change the others' samples.
std::uint64_t voiceSeed(std::uint32_t seed, std::size_t voice) {
    // The + 1 keeps the first voice's factor from being zero.
    return (static_cast<std::uint64_t>(seed) << 32) ^ (0x9E3779B97F4A7C15ull * (voice + 1));
}

class Mix {
public:
    Mix(std::size_t length, bool wraps) : samples_(length), wraps_(wraps) {}

    // A looping clip takes the tails that run past its end in at its start, where the next
    // round of the loop plays them.
    void add(const std::vector<float>& tone, std::size_t start, double gain) {
        // Also keeps the modulo below from dividing by zero.
        if (samples_.empty()) return;
        for (std::size_t k = 0; k < tone.size(); ++k) {
            std::size_t at = start + k;
            if (at >= samples_.size()) {
                if (!wraps_) break;
                // A tail may be longer than the loop: with 100 samples, index 250 lands on 50.
                at %= samples_.size();
            }
            samples_[at] += gain * tone[k];
        }
    }

    const std::vector<double>& samples() const { return samples_; }

private:
    // Doubles let the sum of voices pass 1 on the way; synthesise clamps it after the recipe's
    // gain.
    std::vector<double> samples_;
    bool wraps_;
};

void addVoice(Mix& mix, const SoundRecipe& recipe, std::size_t index, int rate, double loopBeats) {
    const RecipeVoice& v = recipe.voices[index];
    // Shared by all notes of the voice, so successive hits get different noise.
    synth::NoiseSource noise(voiceSeed(recipe.seed, index));
    if (!v.isSequence()) {
        const auto tone = synth::renderTone({v, v.duration, v.pitch}, rate, noise);
        mix.add(tone, static_cast<std::size_t>(std::llround(v.delay * rate)), v.gain);
        return;
    }
    const double beatSeconds = secondsPerBeat(recipe);
    const double pattern = sequenceBeats(v);
    const long repeats = recipe.loop && pattern > 0 ? std::lround(loopBeats / pattern) : 1;
    // Runs on through the repeats. Each start is computed from this total, so rounding to samples
    // does not add up.
    double beat = 0;
    for (long r = 0; r < repeats; ++r)
        for (const SequenceNote& n : v.notes) {
            if (n.kind != SequenceNote::Kind::Rest) {
                const PitchSweep steady{n.frequency, n.frequency, SweepCurve::Linear};
                // Legato shortens the sound, not the slot: a 0.5 s beat at 0.8 holds for 0.4 s,
                // and the next note still starts at 0.5 s.
                const auto tone = synth::renderTone({v, n.beats * beatSeconds * v.legato, steady}, rate, noise);
                mix.add(tone, static_cast<std::size_t>(std::llround(beat * beatSeconds * rate)), v.gain);
            }
            beat += n.beats;
        }
}

} // namespace

double clipSeconds(const SoundRecipe& recipe) {
    const double beatSeconds = secondsPerBeat(recipe);
    // Tails are not counted here, as Mix wraps them to the start.
    if (recipe.loop) return longestPattern(recipe) * beatSeconds;
    double end = 0;
    for (const RecipeVoice& v : recipe.voices) end = std::max(end, voiceEnd(v, beatSeconds));
    return end;
}

Clip synthesise(const SoundRecipe& recipe, int sampleRate) {
    sampleRate = std::clamp(sampleRate, 8000, 192000);
    const double seconds = std::min(clipSeconds(recipe), kMaxClipSeconds);
    const double exact = seconds * sampleRate;
    // 100.3 samples become 100 in a loop, to stay nearest the tempo, and 101 otherwise, to keep
    // the end.
    const auto length = static_cast<std::size_t>(recipe.loop ? std::llround(exact) : std::ceil(exact));
    Mix mix(length, recipe.loop);
    const double loopBeats = longestPattern(recipe);
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) addVoice(mix, recipe, i, sampleRate, loopBeats);

    Clip clip{recipe.name, sampleRate, std::vector<std::int16_t>(length), recipe.loop};
    for (std::size_t i = 0; i < length; ++i) {
        const double v = std::clamp(mix.samples()[i] * recipe.gain, -1.0, 1.0);
        clip.samples[i] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return clip;
}

} // namespace mw
