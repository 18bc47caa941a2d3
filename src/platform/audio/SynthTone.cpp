/*
 * Renders one tone sample by sample: renderTone bends the pitch by sweep and vibrato, advances a
 * phase from 0 to 1 per cycle, and passes the oscillator's output through the filter and the
 * envelope. Progress over the whole tone drives both the pitch sweep and the moving cutoff. The
 * noise state belongs to the caller and carries on from tone to tone.
 */
#include "platform/audio/SynthTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mw::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Smooths the jump of a square or saw wave over one sample either side, which removes most of
// the aliasing a plain jump makes: the difference between a buzz and a harsh fizz.
double polyBlep(double phase, double step) {
    // `step` is cycles per sample; the limit keeps the two smoothed zones from overlapping.
    step = std::min(step, 0.5);
    // The correction is -1 right after the jump and reaches 0 one sample later; the branch below
    // climbs from 0 to 1 before it.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

double oscillator(Waveform wave, double phase, double step, double duty, NoiseSource& noise) {
    switch (wave) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Waveform::Saw: return 2 * phase - 1 - polyBlep(phase, step);
    case Waveform::Square: {
        double v = phase < duty ? 1 : -1;
        v += polyBlep(phase, step);
        // The shift puts the falling edge, at `duty`, on phase 0, where polyBlep expects a jump.
        v -= polyBlep(std::fmod(phase + 1 - duty, 1.0), step);
        // At a duty of 0.25 the mean is -0.5, so the levels move from 1 and -1 to 1.5 and -0.5.
        return v - (2 * duty - 1); // a narrow pulse would otherwise sit off centre
    }
    case Waveform::Noise: return noise.next();
    }
    return 0;
}

double sweep(const PitchSweep& pitch, double progress) {
    if (pitch.curve == SweepCurve::Linear) return pitch.from + (pitch.to - pitch.from) * progress;
    // Equal ratios in equal times: halfway from 200 to 800 is 400, where the linear curve gives
    // 500.
    return pitch.from * std::pow(pitch.to / pitch.from, progress);
}

// Two one-pole stages: 12 dB per octave, gentle enough never to ring.
class Filter {
public:
    Filter(const VoiceFilter& spec, int sampleRate) : spec_(spec), rate_(sampleRate) { setCutoff(spec.cutoff); }

    double process(double x, double progress) {
        if (spec_.kind == FilterKind::None) return x;
        if (spec_.cutoffEnd != spec_.cutoff) setCutoff(spec_.cutoff * std::pow(spec_.cutoffEnd / spec_.cutoff, progress));
        low1_ += a_ * (x - low1_);
        if (spec_.kind == FilterKind::LowPass) {
            low2_ += a_ * (low1_ - low2_);
            return low2_;
        }
        // High-pass is the input minus its smoothed part, done twice.
        const double high1 = x - low1_;
        low2_ += a_ * (high1 - low2_);
        return high1 - low2_;
    }

private:
    // The cap keeps the cutoff below half the sample rate.
    void setCutoff(double hz) { a_ = 1 - std::exp(-kTwoPi * std::min(hz, rate_ * 0.45) / rate_); }

    VoiceFilter spec_;
    double rate_;
    double a_ = 1;
    double low1_ = 0, low2_ = 0;
};

} // namespace

float NoiseSource::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits, which a float holds exactly, map to -1 up to just under 1.
    return static_cast<float>(static_cast<double>(z >> 40) / static_cast<double>(1ull << 23) - 1.0);
}

double envelopeLevel(const Envelope& e, double hold, double t) {
    // Decay and release fall as a square curve: fast at first, then a tail, as struck things do.
    auto held = [&](double at) {
        // A zero attack or decay never enters its branch, so neither divides by zero.
        if (at < e.attack) return at / e.attack;
        if (at < e.attack + e.decay) {
            const double left = 1 - (at - e.attack) / e.decay;
            return e.sustain + (1 - e.sustain) * left * left;
        }
        return e.sustain;
    };
    if (t < hold) return held(t);
    if (e.release <= 0 || t >= hold + e.release) return 0;
    const double left = 1 - (t - hold) / e.release;
    // Release starts from the level reached: with an attack of 0.2 and a hold of 0.1, that is 0.5,
    // so there is no jump.
    return held(hold) * left * left;
}

std::vector<float> renderTone(const Tone& tone, int sampleRate, NoiseSource& noise) {
    const RecipeVoice& v = tone.voice;
    const double seconds = toneSeconds(tone.hold, v.envelope);
    std::vector<float> out(static_cast<std::size_t>(std::ceil(seconds * sampleRate)));
    Filter filter(v.filter, sampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = seconds > 0 ? t / seconds : 0;
        double hz = sweep(tone.pitch, progress);
        if (v.vibrato.depth > 0) hz *= std::pow(2.0, v.vibrato.depth * std::sin(kTwoPi * v.vibrato.rate * t) / 12);
        const double step = hz / sampleRate;
        const double raw = oscillator(v.wave, phase, step, v.duty, noise);
        phase += step;
        // Keeps the phase in 0 to 1, as the oscillator needs.
        phase -= std::floor(phase);
        out[i] = static_cast<float>(filter.process(raw, progress) * envelopeLevel(v.envelope, tone.hold, t));
    }
    return out;
}

} // namespace mw::synth
