#pragma once
// One tone of a voice: oscillator, pitch sweep, vibrato, filter and envelope. The synthesiser
// renders every single tone and every note of a sequence with this, then mixes them.
#include <cstdint>
#include <vector>

#include "platform/audio/Recipe.h"

namespace mw::synth {

// White noise from a seeded generator, identical on every machine (no library distribution).
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed) {}
    // In [-1, 1).
    float next();

private:
    std::uint64_t state_;
};

struct Tone {
    const RecipeVoice& voice;
    double hold; // seconds before the release starts
    PitchSweep pitch; // ignored for noise
};

// How long the tone sounds: held, then released.
inline double toneSeconds(double hold, const Envelope& envelope) { return hold + envelope.release; }

// The envelope's level `t` seconds into a tone held for `hold` seconds.
double envelopeLevel(const Envelope& envelope, double hold, double t);

std::vector<float> renderTone(const Tone& tone, int sampleRate, NoiseSource& noise);

} // namespace mw::synth
