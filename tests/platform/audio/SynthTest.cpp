// What the synthesiser makes of a recipe: pitch, length, layering, shaping, and the same
// samples every time.
#include <gtest/gtest.h>

#include "ClipStats.h"
#include "platform/audio/SynthTone.h"

namespace {

using mwtest::recipeFrom;

// Renders short recipes and measures the samples, by zero crossings for pitch, RMS for loudness
// and sample count for length, and tests the envelope function directly. This helper writes one
// steady voice as JSON with a flat envelope: 0.01 s up, full level, 0.01 s down, so that loudness
// changes do not disturb the measurements. The release comes after the duration, which makes the
// voice 0.01 s longer than the seconds given. The extra text must begin with a comma, as it is
// appended after the envelope.
std::string tone(const std::string& wave, double hz, double seconds, const std::string& extra = "") {
    return R"({"wave": ")" + wave + R"(", "duration": )" + std::to_string(seconds) + R"(, "frequency": )" + std::to_string(hz) +
           R"(, "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.01})" + extra + "}";
}

TEST(Synth, EachWaveformSoundsAtItsPitch) {
    for (const char* wave : {"sine", "square", "triangle", "saw"})
        for (const double hz : {110.0, 440.0, 1000.0}) {
            SCOPED_TRACE(std::string(wave) + " " + std::to_string(hz));
            const mw::Clip clip = mw::synthesise(recipeFrom(R"({"voices": [)" + tone(wave, hz, 1) + "]}"));
            const auto rate = static_cast<std::size_t>(clip.sampleRate);
            // The window leaves out the first tenth of a second and the end, where the envelope is
            // moving. A 440 Hz tone crosses zero 880 times a second, and 2 percent allows about
            // 17.6 either way.
            EXPECT_NEAR(mwtest::crossingsPerSecond(clip, rate / 10, rate * 9 / 10), 2 * hz, 2 * hz * 0.02);
        }
}

TEST(Synth, APitchSweepMovesTheRightWay) {
    struct Case {
        const char* sweep;
        bool rises;
    };
    const Case cases[] = {{R"({"from": 200, "to": 800})", true},
                          {R"({"from": 800, "to": 200, "curve": "linear"})", false},
                          {R"({"from": 300, "to": 1200, "curve": "exponential"})", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sweep);
        const mw::Clip clip = mw::synthesise(recipeFrom(R"({"voices": [{"wave": "sine", "duration": 1, "sweep": )" +
                                                        std::string(c.sweep) + "}]}"));
        const std::size_t n = clip.samples.size();
        const double early = mwtest::crossingsPerSecond(clip, n / 10, n * 3 / 10);
        const double late = mwtest::crossingsPerSecond(clip, n * 6 / 10, n * 8 / 10);
        // Both directions are tested because a sweep that hardly moved would pass the first check
        // when a fall is expected. The linear fall from 800 to 200 averages roughly 670 Hz in the
        // early window and 360 Hz in the late one, a ratio well above 1.5.
        EXPECT_EQ(late > early * 1.5, c.rises) << early << " then " << late;
        EXPECT_EQ(early > late * 1.5, !c.rises) << early << " then " << late;
    }
}

TEST(Synth, ASequenceLastsAsItsTempoAndNotesSay) {
    struct Case {
        const char* top;
        const char* voice;
        double seconds;
    };
    // Seconds are beats * 60 / tempo. In the second case 3 beats at 120 take 1.5 s, and the 0.2 s
    // release makes 1.7. In the third, D5 starts at 0.25 s, is held for half its length and has
    // faded by 0.475 s, so the rest decides the 1 s. In the last, the 2-beat noise pattern fits
    // four times into the 8-beat loop.
    const Case cases[] = {
        // 5 beats at 120 per minute; the trailing rest outlasts the release.
        {R"("tempo": 120)", R"({"wave": "sine", "notes": "C5 E5 G5:2 -"})", 2.5},
        // The last note rings on for its release after the notes end.
        {R"("tempo": 120)", R"({"wave": "sine", "notes": "C5 E5:2", "legato": 1, "envelope": {"release": 0.2}})", 1.7},
        {R"("tempo": 60)", R"({"wave": "sine", "notes": "C5:0.25 D5:0.25 -:0.5", "legato": 0.5, "envelope": {"release": 0.1}})", 1},
        // A loop is exactly its pattern: tails wrap round to the start instead.
        {R"("tempo": 90, "loop": true)", R"({"wave": "sine", "notes": "C4 D4 E4:4", "legato": 1, "envelope": {"release": 1}})", 4},
        {R"("tempo": 240, "loop": true)",
         R"({"wave": "sine", "notes": "C4:8"}, {"wave": "noise", "notes": "x -"})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        const mw::SoundRecipe recipe = recipeFrom("{" + std::string(c.top) + R"(, "voices": [)" + c.voice + "]}");
        EXPECT_NEAR(mw::clipSeconds(recipe), c.seconds, 1e-9);
        const mw::Clip clip = mw::synthesise(recipe);
        // A clip holds whole samples, so one sample of rounding is allowed.
        EXPECT_NEAR(static_cast<double>(clip.samples.size()), c.seconds * clip.sampleRate, 1.0);
    }
}

TEST(Synth, ALoopCarriesTheTailOfItsLastNoteRoundToItsStart) {
    // At tempo 60 a beat is one second: A4 sounds from 3 s to 4 s and its release runs on to 4.5
    // s. Looped, the clip ends at 4 s, so that last half second is added to the beginning.
    const auto recipe = [](bool loop) {
        return recipeFrom(std::string(R"({"tempo": 60, "loop": )") + (loop ? "true" : "false") +
                          R"(, "voices": [{"wave": "sine", "notes": "-:3 A4", "legato": 1, "envelope": {"release": 0.5}}]})");
    };
    const mw::Clip looped = mw::synthesise(recipe(true));
    const mw::Clip once = mw::synthesise(recipe(false));
    const auto firstTenth = [](const mw::Clip& clip) {
        mw::Clip part = clip;
        part.samples.resize(static_cast<std::size_t>(clip.sampleRate / 10));
        return mwtest::rms(part);
    };
    EXPECT_GT(firstTenth(looped), 0.05);
    // Without the loop the clip opens with a rest, so its first tenth must be exactly zero.
    EXPECT_EQ(firstTenth(once), 0);
}

TEST(Synth, TheSameRecipeAlwaysGivesTheSameSamples) {
    // The moving cutoff and the vibrato are included because they vary during the sound, so
    // repeatability is tested on more than a steady tone.
    const std::string noisy = R"({"wave": "noise", "duration": 0.2, "filter": {"type": "lowpass", "cutoff": 900, "cutoffEnd": 3000}})";
    const std::string layered = R"({"voices": [)" + noisy + ", " + tone("saw", 220, 0.2, R"(, "vibrato": {"rate": 6, "depth": 0.5})") + "]}";
    const mw::Clip first = mw::synthesise(recipeFrom(layered));
    EXPECT_EQ(first.samples, mw::synthesise(recipeFrom(layered)).samples);
    // Two silent clips would also compare equal; this makes sure there is something to compare.
    EXPECT_GT(mwtest::rms(first), 0.05);

    const std::string reseeded = R"({"seed": 99, "voices": [)" + noisy + ", " +
                                 tone("saw", 220, 0.2, R"(, "vibrato": {"rate": 6, "depth": 0.5})") + "]}";
    EXPECT_NE(first.samples, mw::synthesise(recipeFrom(reseeded)).samples) << "the seed picks the noise";
}

TEST(Synth, FiltersShapeTheNoise) {
    // Mean squared step between samples over mean square: high for bright sound, low for dull.
    const auto brightness = [](const std::string& filter) {
        const mw::Clip clip = mw::synthesise(recipeFrom(R"({"voices": [{"wave": "noise", "duration": 0.5)" + filter + "}]}"));
        double steps = 0, level = 0;
        for (std::size_t i = 1; i < clip.samples.size(); ++i) {
            const double d = clip.samples[i] - clip.samples[i - 1];
            steps += d * d;
            level += static_cast<double>(clip.samples[i]) * clip.samples[i];
        }
        // Dividing by the level takes loudness out of the result, so a filter that merely made the
        // noise quieter would not change it. Unrelated neighbouring samples give about 2, slowly
        // changing ones a value near 0.
        return steps / level;
    };
    const double plain = brightness("");
    const double low = brightness(R"(, "filter": {"type": "lowpass", "cutoff": 500})");
    const double high = brightness(R"(, "filter": {"type": "highpass", "cutoff": 5000})");
    EXPECT_LT(low, plain / 10);
    EXPECT_GT(high, plain * 1.2);
}

TEST(Synth, VoicesAreMixedAndADelayedVoiceWaitsItsTurn) {
    const mw::SoundRecipe recipe = recipeFrom(R"({"voices": [)" + tone("sine", 440, 0.1) + ", " +
                                              tone("sine", 660, 0.1, R"(, "delay": 0.3)") + "]}");
    const mw::Clip clip = mw::synthesise(recipe);
    // The second voice starts at 0.3 s, lasts 0.1 s and releases for 0.01 s, which makes 0.41 s.
    EXPECT_NEAR(clip.seconds(), 0.41, 1.0 / clip.sampleRate);
    const auto rate = static_cast<std::size_t>(clip.sampleRate);
    mw::Clip gap = clip;
    // The cut from 0.12 s to 0.29 s lies between the end of the first voice's release at 0.11 s
    // and the second voice's start at 0.3 s.
    gap.samples.assign(clip.samples.begin() + static_cast<std::ptrdiff_t>(rate * 12 / 100),
                       clip.samples.begin() + static_cast<std::ptrdiff_t>(rate * 29 / 100));
    EXPECT_EQ(mwtest::rms(gap), 0) << "nothing sounds between the two voices";
    // 660 Hz means 1320 crossings a second. The window is only 0.07 s long, so one crossing more
    // or less shifts the result by about 14, and 30 allows for two.
    EXPECT_NEAR(mwtest::crossingsPerSecond(clip, rate * 32 / 100, rate * 39 / 100), 1320, 30);
}

TEST(Synth, TheEnvelopeRisesFallsHoldsAndReleases) {
    // The values are attack, decay, sustain and release. The attack is a straight line, but decay
    // and release fall with the square of the time left: halfway through the decay the level is
    // 0.5 + 0.5 * 0.25 = 0.625, and halfway through the release 0.5 * 0.25 = 0.125.
    const mw::Envelope e{0.1, 0.2, 0.5, 0.4};
    struct Case {
        double hold, t, level;
    };
    const Case cases[] = {
        {1, 0, 0},      {1, 0.05, 0.5},  {1, 0.1, 1},   {1, 0.2, 0.625}, {1, 0.3, 0.5},
        {1, 0.9, 0.5},  {1, 1.2, 0.125}, {1, 1.4, 0},   {1, 2, 0},
        {0.05, 0.05, 0.5}, {0.05, 0.25, 0.125}, // released during the attack, from where it had got to
    };
    for (const Case& c : cases) EXPECT_NEAR(mw::synth::envelopeLevel(e, c.hold, c.t), c.level, 1e-9) << c.hold << " " << c.t;
}

} // namespace
