#pragma once
// A sound as the game's content describes it: a few voices mixed together, each a single
// tone or a sequence of notes. The synthesiser turns a recipe into samples at start-up, so
// the game ships no audio files. Parsed from content/sounds/*.json by RecipeParser.
#include <cstdint>
#include <string>
#include <vector>

namespace mw {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
enum class SweepCurve { Linear, Exponential };
enum class FilterKind { None, LowPass, HighPass };

// Times in seconds, sustain as a level from 0 to 1.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.8;
    double release = 0.05;
};

struct PitchSweep {
    double from = 440; // Hz; equal ends for a steady pitch
    double to = 440;
    SweepCurve curve = SweepCurve::Exponential;
};

struct VoiceFilter {
    FilterKind kind = FilterKind::None;
    double cutoff = 1000; // Hz at the start of each tone
    double cutoffEnd = 1000; // Hz at its end
};

struct Vibrato {
    double rate = 0; // Hz
    double depth = 0; // semitones either way
};

// One token of a note sequence: a pitch, a rest, or a hit of a noise voice.
struct SequenceNote {
    enum class Kind { Pitch, Rest, Hit };
    Kind kind = Kind::Pitch;
    double frequency = 0; // Hz, for Pitch
    double beats = 1;
};

struct RecipeVoice {
    Waveform wave = Waveform::Sine;
    double gain = 1;
    double duty = 0.5; // square only: the share of each cycle spent high
    Envelope envelope;
    double delay = 0; // seconds after the clip starts (single tones only)
    VoiceFilter filter;
    Vibrato vibrato;
    // A single tone: held for `duration`, then released; its pitch follows `pitch`.
    double duration = 0;
    PitchSweep pitch;
    // A sequence instead, when not empty: each note is a tone of the voice's own sound.
    std::vector<SequenceNote> notes;
    double legato = 0.9; // share of a note's length it is held before release

    bool isSequence() const { return !notes.empty(); }
};

struct SoundRecipe {
    std::string name;
    double gain = 1;
    double tempo = 0; // beats per minute, for sequences
    bool loop = false; // built to repeat seamlessly: its length is the longest pattern
    std::uint32_t seed = 1; // for noise, so one recipe always gives the same samples
    std::vector<RecipeVoice> voices;
};

inline double sequenceBeats(const RecipeVoice& voice) {
    double beats = 0;
    for (const SequenceNote& n : voice.notes) beats += n.beats;
    return beats;
}

} // namespace mw
