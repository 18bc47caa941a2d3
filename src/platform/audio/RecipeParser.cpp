/*
 * Turns the text of one recipe into a SoundRecipe or one line of error. parseRecipe parses the
 * JSON and passes the document to readRecipe, which reads the top-level fields, then the voices
 * one by one through readVoice, and runs checkWhole on the finished recipe. A Reader carries the
 * path of the object being read, so a fault can name a field such as "voices[2].filter.cutoff".
 * Faults are thrown from Reader::fail and caught in parseRecipe, so the functions between them
 * have no error results to pass on.
 */
#include "platform/audio/RecipeParser.h"

#include <cmath>
#include <initializer_list>
#include <set>

#include "platform/audio/RecipeNotes.h"
#include "platform/audio/Synth.h"
#include "platform/core/ComponentChecks.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/MessageText.h"

namespace mw {

namespace {


// The first fault found; the parse stops there since one line per recipe is what is logged.
struct Fault {
    // Dotted path from the top of the document; empty when the document itself is at fault, and
    // parseRecipe then leaves the prefix out.
    std::string field;
    std::string what;
};

// An empty `at` is the top level: "gain" stays "gain" there, while "voices[0]" and "gain" give
// "voices[0].gain".
std::string fieldPath(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }

// Holds only a path, not the JSON it belongs to, so every call must be given the object or value
// found at that path, or messages name the wrong field.
class Reader {
public:
    explicit Reader(std::string at) : at_(std::move(at)) {}

    // Refuses keys the object does not know before anything is read, so a misspelt optional
    // key is reported instead of quietly keeping its default.
    void onlyKeys(const Json& object, std::initializer_list<const char*> known) const {
        // Comes before any lookup because at() with a key works on objects only.
        if (!object.is_object()) fail(at_, "must be an object, got " + describe(object));
        const std::set<std::string> allowed(known.begin(), known.end());
        for (const auto& [key, value] : object.items())
            if (!allowed.count(key)) {
                // Built from `known` and not from the sorted set, so the message lists the keys in
                // the order the caller wrote them.
                std::vector<std::string> names(known.begin(), known.end());
                fail(at_, "unknown key " + quote(key) + " (known: " + joinList(names) + ")");
            }
    }

    static bool has(const Json& object, const char* key) { return object.contains(key); }

    // The result refers into `object`, so it is good only while the document lives.
    const Json& required(const Json& object, const char* key, const std::string& hint) const {
        if (!has(object, key)) fail(fieldPath(at_, key), "is missing (" + hint + ")");
        return object.at(key);
    }

    // The fallback is returned without a range check, so callers must pass a valid one. A key that
    // is present but null does not count as left out: it is refused as not being a number.
    double number(const Json& object, const char* key, double min, double max, double fallback) const {
        if (!has(object, key)) return fallback;
        return numberValue(object.at(key), key, min, max);
    }

    // The inner call runs first, so a missing key is reported with the allowed range as its hint.
    double requiredNumber(const Json& object, const char* key, double min, double max) const {
        return numberValue(required(object, key, rangeText(min, max)), key, min, max);
    }

    // Nothing is converted: 0, 1 and "true" are refused.
    bool boolean(const Json& object, const char* key, bool fallback) const {
        if (!has(object, key)) return fallback;
        const Json& v = object.at(key);
        if (!v.is_boolean()) fail(fieldPath(at_, key), "must be true or false, got " + describe(v));
        return v.get<bool>();
    }

    // Takes the value itself, not its object; `key` serves only the message. The reference points
    // into the JSON document.
    const std::string& string(const Json& value, const char* key) const {
        if (!value.is_string()) fail(fieldPath(at_, key), "must be text, got " + describe(value));
        return value.get_ref<const std::string&>();
    }

    // The match is exact, so "Sine" is not "sine". Names are gathered while the options are tried,
    // so when none matched the message lists them all. No return is needed after fail, which
    // always throws.
    template <class E> E choice(const Json& value, const char* key, std::initializer_list<std::pair<const char*, E>> options) const {
        const std::string& text = string(value, key);
        std::vector<std::string> names;
        for (const auto& [name, e] : options) {
            if (text == name) return e;
            names.push_back(name);
        }
        fail(fieldPath(at_, key), "unknown value " + quote(text) + " (known: " + joinList(names) + ")");
    }

    // Static, so checks without a Reader can use it. It takes the complete path and does not put
    // at_ in front.
    [[noreturn]] static void fail(std::string field, std::string what) { throw Fault{std::move(field), std::move(what)}; }

    const std::string& at() const { return at_; }

private:
    static std::string rangeText(double min, double max) {
        return "a number from " + checks::formatNumber(min) + " to " + checks::formatNumber(max);
    }

    double numberValue(const Json& v, const char* key, double min, double max) const {
        // The type is tested first, since get<double>() throws on text. Both bounds are allowed,
        // and asking for "not inside" instead of "outside" also refuses a NaN, which fails both
        // comparisons.
        if (!v.is_number() || !(v.get<double>() >= min && v.get<double>() <= max))
            fail(fieldPath(at_, key), "must be " + rangeText(min, max) + ", got " + describe(v));
        return v.get<double>();
    }

    std::string at_;
};

// Starts from the defaults of Envelope, so a recipe that gives only "attack" keeps the other
// three. Times are in seconds; sustain is a level.
Envelope readEnvelope(const Json& json, const std::string& at) {
    Reader r(at);
    r.onlyKeys(json, {"attack", "decay", "sustain", "release"});
    Envelope e;
    e.attack = r.number(json, "attack", 0, 10, e.attack);
    e.decay = r.number(json, "decay", 0, 10, e.decay);
    e.sustain = r.number(json, "sustain", 0, 1, e.sustain);
    e.release = r.number(json, "release", 0, 10, e.release);
    return e;
}

// Both ends are at least 20, which the exponential curve relies on: it divides by `from` and
// raises the ratio to a power.
PitchSweep readSweep(const Json& json, const std::string& at) {
    Reader r(at);
    r.onlyKeys(json, {"from", "to", "curve"});
    PitchSweep s;
    s.from = r.requiredNumber(json, "from", 20, 20000);
    s.to = r.requiredNumber(json, "to", 20, 20000);
    if (Reader::has(json, "curve"))
        s.curve = r.choice<SweepCurve>(json.at("curve"), "curve",
                                       {{"linear", SweepCurve::Linear}, {"exponential", SweepCurve::Exponential}});
    return s;
}

VoiceFilter readFilter(const Json& json, const std::string& at) {
    Reader r(at);
    r.onlyKeys(json, {"type", "cutoff", "cutoffEnd"});
    VoiceFilter f;
    f.kind = r.choice<FilterKind>(r.required(json, "type", "lowpass or highpass"), "type",
                                  {{"lowpass", FilterKind::LowPass}, {"highpass", FilterKind::HighPass}});
    f.cutoff = r.requiredNumber(json, "cutoff", 20, 20000);
    // Falls back to the cutoff read just above, so the order matters; equal ends make a filter
    // that does not move.
    f.cutoffEnd = r.number(json, "cutoffEnd", 20, 20000, f.cutoff);
    return f;
}

Vibrato readVibrato(const Json& json, const std::string& at) {
    Reader r(at);
    r.onlyKeys(json, {"rate", "depth"});
    // Braces evaluate left to right, so a bad rate is reported before a bad depth. Depth is in
    // semitones: 12 swings the pitch an octave up and down.
    return {r.requiredNumber(json, "rate", 0.1, 30), r.requiredNumber(json, "depth", 0, 12)};
}

// Needs v.wave to be set already, since the wave decides which notes are allowed.
void readNotes(const Reader& r, const Json& voice, RecipeVoice& v) {
    for (const char* toneOnly : {"duration", "frequency", "sweep", "delay"})
        if (Reader::has(voice, toneOnly))
            Reader::fail(fieldPath(r.at(), toneOnly), "belongs to a single tone; a voice with notes takes each pitch and length from them");
    std::string error;
    auto notes = parseNotes(r.string(voice.at("notes"), "notes"), error);
    if (!notes) Reader::fail(fieldPath(r.at(), "notes"), error);
    const bool noise = v.wave == Waveform::Noise;
    for (std::size_t i = 0; i < notes->size(); ++i) {
        const auto kind = (*notes)[i].kind;
        // Rests suit every wave. The count starts at 1 and includes rests, so "C5 - x" on a square
        // voice is reported as note 3.
        if (noise && kind == SequenceNote::Kind::Pitch)
            Reader::fail(fieldPath(r.at(), "notes"), "note " + std::to_string(i + 1) + " has a pitch, but a noise voice plays only \"x\" and \"-\"");
        if (!noise && kind == SequenceNote::Kind::Hit)
            Reader::fail(fieldPath(r.at(), "notes"), "note " + std::to_string(i + 1) + " is \"x\", which only a noise voice plays");
    }
    v.notes = std::move(*notes);
    // The lower bound keeps some of each note sounding, as the synthesiser multiplies the note's
    // length by this.
    v.legato = r.number(voice, "legato", 0.05, 1, v.legato);
}

// The counterpart of readNotes for a voice that sounds once; it too needs v.wave to be set.
void readTone(const Reader& r, const Json& voice, RecipeVoice& v) {
    if (Reader::has(voice, "legato")) Reader::fail(fieldPath(r.at(), "legato"), "belongs to a voice with notes");
    v.duration = r.requiredNumber(voice, "duration", 0.001, 30);
    v.delay = r.number(voice, "delay", 0, 30, 0);
    const bool steady = Reader::has(voice, "frequency"), swept = Reader::has(voice, "sweep");
    if (v.wave == Waveform::Noise) {
        if (steady || swept)
            Reader::fail(fieldPath(r.at(), steady ? "frequency" : "sweep"), "noise has no pitch; shape it with a filter");
        // The pitch keeps its default, which does no harm because the noise oscillator ignores it.
        return;
    }
    if (steady && swept) Reader::fail(fieldPath(r.at(), "sweep"), "give either frequency or sweep, not both");
    if (!steady && !swept) Reader::fail(fieldPath(r.at(), "frequency"), "is missing (a number from 20 to 20000, or a sweep)");
    if (steady) {
        // Equal ends give a steady pitch under either curve: the linear one adds zero, the
        // exponential one raises 1 to a power.
        v.pitch.from = v.pitch.to = r.requiredNumber(voice, "frequency", 20, 20000);
    } else {
        v.pitch = readSweep(voice.at("sweep"), fieldPath(r.at(), "sweep"));
    }
}

RecipeVoice readVoice(const Json& voice, const std::string& at) {
    Reader r(at);
    r.onlyKeys(voice, {"wave", "gain", "duty", "envelope", "filter", "vibrato", "duration", "delay", "frequency",
                       "sweep", "notes", "legato"});
    RecipeVoice v;
    // Read before the rest because the checks on duty, vibrato, notes and pitch depend on it.
    v.wave = r.choice<Waveform>(r.required(voice, "wave", "sine, square, triangle, saw or noise"), "wave",
                                {{"sine", Waveform::Sine},
                                 {"square", Waveform::Square},
                                 {"triangle", Waveform::Triangle},
                                 {"saw", Waveform::Saw},
                                 {"noise", Waveform::Noise}});
    v.gain = r.number(voice, "gain", 0, 1, v.gain);
    if (Reader::has(voice, "duty") && v.wave != Waveform::Square) Reader::fail(fieldPath(at, "duty"), "only a square voice has a duty");
    // The bounds stay clear of 0 and 1, where a square wave would never change level.
    v.duty = r.number(voice, "duty", 0.05, 0.95, v.duty);
    if (Reader::has(voice, "vibrato") && v.wave == Waveform::Noise) Reader::fail(fieldPath(at, "vibrato"), "noise has no pitch to vary");
    if (Reader::has(voice, "envelope")) v.envelope = readEnvelope(voice.at("envelope"), fieldPath(at, "envelope"));
    if (Reader::has(voice, "filter")) v.filter = readFilter(voice.at("filter"), fieldPath(at, "filter"));
    if (Reader::has(voice, "vibrato")) v.vibrato = readVibrato(voice.at("vibrato"), fieldPath(at, "vibrato"));
    // The presence of the key alone picks the branch, and each branch refuses the keys that belong
    // to the other.
    if (Reader::has(voice, "notes")) readNotes(r, voice, v);
    else readTone(r, voice, v);
    return v;
}

// What only the whole recipe can tell: a tempo for its notes, and patterns that loop together.
void checkWhole(const Json& doc, const SoundRecipe& recipe) {
    bool anyNotes = false;
    double longest = 0;
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        const RecipeVoice& v = recipe.voices[i];
        anyNotes = anyNotes || v.isSequence();
        // Past this loop, a looping recipe is known to hold sequences only, which the pattern
        // check below builds on.
        if (recipe.loop && !v.isSequence())
            Reader::fail("voices[" + std::to_string(i) + "]", "a looping sound is made of notes only; this voice is a single tone");
        longest = std::max(longest, sequenceBeats(v));
    }
    // Asks the document, not the recipe, because recipe.tempo has a value even when the key was
    // left out.
    if (anyNotes && !doc.contains("tempo")) Reader::fail("tempo", "is missing (a number from 20 to 1200; the voices have notes)");
    if (!anyNotes && doc.contains("tempo")) Reader::fail("tempo", "is given, but no voice has notes");
    if (recipe.loop)
        for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
            // With a longest pattern of 8 beats, one of 2 repeats 4 times and passes, while one of
            // 3 would repeat 2.67 times and is refused. The tolerance absorbs rounding in
            // fractional beats; addVoice later rounds the same ratio to get its number of repeats.
            const double beats = sequenceBeats(recipe.voices[i]);
            const double repeats = longest / beats;
            if (std::abs(repeats - std::round(repeats)) > 1e-9)
                Reader::fail("voices[" + std::to_string(i) + "].notes",
                             checks::formatNumber(beats) + " beats do not fit a whole number of times into the loop's " +
                                 checks::formatNumber(longest));
        }
    // Comes after the tempo checks, since the length of notes depends on the tempo. A bad length
    // is blamed on "tempo" when the sound loops or has notes, otherwise on "voices".
    const double seconds = clipSeconds(recipe);
    // An empty clip is worse than useless: the mixer spins forever looping zero samples.
    if (seconds < kMinClipSeconds)
        Reader::fail(recipe.loop || anyNotes ? "tempo" : "voices",
                     "the sound would last only " + checks::formatNumber(seconds) + " s; a sound must last at least " +
                         checks::formatNumber(kMinClipSeconds) + " s");
    if (seconds > kMaxClipSeconds)
        Reader::fail(recipe.loop || anyNotes ? "tempo" : "voices",
                     "the sound would last " + checks::formatNumber(std::round(seconds)) + " s, longer than the " +
                         checks::formatNumber(kMaxClipSeconds) + " s a sound may last");
}

SoundRecipe readRecipe(const Json& doc, const std::string& name) {
    Reader r("");
    r.onlyKeys(doc, {"gain", "tempo", "loop", "seed", "voices"});
    SoundRecipe recipe;
    recipe.name = name;
    recipe.gain = r.number(doc, "gain", 0, 1, recipe.gain);
    recipe.tempo = r.number(doc, "tempo", 20, 1200, recipe.tempo);
    recipe.loop = r.boolean(doc, "loop", recipe.loop);
    if (Reader::has(doc, "seed")) {
        const Json& seed = doc.at("seed");
        // The upper bound is the largest 32-bit unsigned value, so the cast below loses nothing. A
        // number written as 1.0 is not an integer to the JSON library and is refused.
        if (!seed.is_number_integer() || seed.get<double>() < 0 || seed.get<double>() > 4294967295.0)
            Reader::fail("seed", "must be a whole number from 0 to 4294967295, got " + describe(seed));
        recipe.seed = static_cast<std::uint32_t>(seed.get<std::uint64_t>());
    }
    const Json& voices = r.required(doc, "voices", "a list of 1 to 16 voices");
    // The array test is needed because an object also has a size, the number of its keys.
    if (!voices.is_array() || voices.empty() || voices.size() > 16)
        Reader::fail("voices", "must be a list of 1 to 16 voices, got " + describe(voices));
    // Paths count voices from 0, so the first is "voices[0]". The first faulty voice ends the
    // reading.
    for (std::size_t i = 0; i < voices.size(); ++i) recipe.voices.push_back(readVoice(voices[i], "voices[" + std::to_string(i) + "]"));
    checkWhole(doc, recipe);
    return recipe;
}

} // namespace

RecipeParse parseRecipe(const std::string& text, const std::string& file, const std::string& name) {
    const std::string skipped = "; the sound " + quote(name) + " is skipped";
    ErrorList errors;
    Report report(file, errors);
    const auto doc = parseJson(text, report);
    // The JSON parser's first reported line is used as it stands; the general text covers a
    // failure that reported nothing.
    if (!doc) return {std::nullopt, (errors.empty() ? file + ": not readable as JSON" : errors.lines().front()) + skipped};
    try {
        return {readRecipe(*doc, name), {}};
    } catch (const Fault& fault) {
        // A fault in the second voice's gain reads: the file, "voices[1].gain", what is wrong,
        // then the note that the sound is skipped.
        const std::string field = fault.field.empty() ? "" : fault.field + ": ";
        return {std::nullopt, file + ": " + field + fault.what + skipped};
    }
}

} // namespace mw
