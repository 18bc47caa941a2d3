// Recipes that cannot be used are refused whole, in one line that names the file and the field.
#include <gtest/gtest.h>

#include "platform/audio/ClipBank.h"
#include "platform/audio/RecipeParser.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

// Feeds small JSON texts to the recipe parser and the folder loader and checks both outcomes: a
// complete recipe with defaults filled in, or no recipe and a one-line error. This smallest valid
// voice is the common building block; withVoices wraps it in a recipe, so a case differs from a
// good recipe only in the part under test. The folder tests write such texts to a temporary
// directory and read the result from the captured log.
const char* const kTone = R"({"wave": "sine", "duration": 0.1, "frequency": 440})";

// Puts the top-level keys before the voice list, with a comma only when there are any, so that the
// result stays valid JSON. With kTone and "loop": 1 it gives {"loop": 1, "voices": [...]}. The
// voices text may hold several objects separated by commas.
std::string withVoices(const std::string& voices, const std::string& top = "") {
    return "{" + top + (top.empty() ? "" : ", ") + "\"voices\": [" + voices + "]}";
}

struct BadRecipe {
    std::string json;
    std::string fragment; // what the one line must say after the file name
};

TEST(RecipeParser, ABadRecipeIsRefusedWithOneLineNamingTheFileAndTheField) {
    // The numbers in the timing messages follow from beats * 60 / tempo: 64 beats at 20 give 192
    // s, and 0.001 beats at 1200 give 0.00005 s, printed as 5e-05. In the loop case the longest
    // voice sets 4 beats, which a 3-beat voice cannot fill by repeating.
    const BadRecipe cases[] = {
        {"{\"voices\": [", "test.json: line 1, column "},
        {"[]", "test.json: must be an object, got an empty list"},
        {"{}", "test.json: voices: is missing"},
        {withVoices(""), "voices: must be a list of 1 to 16 voices, got an empty list"},
        {withVoices(kTone, "\"gian\": 1"), "test.json: unknown key \"gian\" (known: gain, tempo, loop, seed, voices)"},
        {withVoices(R"({"wave": "sine", "duration": 0.1, "frequncy": 440})"), "voices[0]: unknown key \"frequncy\""},
        {withVoices(R"({"duration": 0.1, "frequency": 440})"), "voices[0].wave: is missing (sine, square, triangle, saw or noise)"},
        {withVoices(R"({"wave": "sawtooth", "duration": 0.1, "frequency": 440})"), "voices[0].wave: unknown value \"sawtooth\""},
        {withVoices(R"({"wave": "sine", "gain": 2, "duration": 0.1, "frequency": 440})"),
         "voices[0].gain: must be a number from 0 to 1, got 2"},
        {withVoices(std::string(kTone) + R"(, {"wave": "sine", "duration": 0.1, "frequency": 440, "envelope": {"attack": "fast"}})"),
         "voices[1].envelope.attack: must be a number from 0 to 10, got \"fast\""},
        {withVoices(R"({"wave": "sine", "duration": 0.1, "frequency": 440, "envelope": {"hold": 1}})"),
         "voices[0].envelope: unknown key \"hold\""},
        {withVoices(R"({"wave": "sine", "frequency": 440})"), "voices[0].duration: is missing"},
        {withVoices(R"({"wave": "sine", "duration": 0.1})"), "voices[0].frequency: is missing"},
        {withVoices(R"({"wave": "sine", "duration": 0.1, "frequency": 5})"), "voices[0].frequency: must be a number from 20 to 20000, got 5"},
        {withVoices(R"({"wave": "sine", "duration": 0.1, "frequency": 440, "sweep": {"from": 1, "to": 2}})"),
         "voices[0].sweep: give either frequency or sweep, not both"},
        {withVoices(R"({"wave": "noise", "duration": 0.1, "frequency": 440})"), "voices[0].frequency: noise has no pitch"},
        {withVoices(R"({"wave": "sine", "duration": 0.1, "sweep": {"from": 200, "to": 400, "curve": "cubic"}})"),
         "voices[0].sweep.curve: unknown value \"cubic\" (known: linear, exponential)"},
        {withVoices(R"({"wave": "sine", "duration": 0.1, "sweep": {"from": 200}})"), "voices[0].sweep.to: is missing"},
        {withVoices(R"({"wave": "noise", "duration": 0.1, "filter": {"cutoff": 500}})"), "voices[0].filter.type: is missing"},
        {withVoices(R"({"wave": "sine", "duty": 0.3, "duration": 0.1, "frequency": 440})"), "voices[0].duty: only a square voice has a duty"},
        {withVoices(R"({"wave": "sine", "notes": "C4"})"), "tempo: is missing"},
        {withVoices(kTone, "\"tempo\": 120"), "tempo: is given, but no voice has notes"},
        {withVoices(R"({"wave": "sine", "notes": "C4 H4"})", "\"tempo\": 120"), "voices[0].notes: note 2 \"H4\" is not a note"},
        {withVoices(R"({"wave": "sine", "notes": "C4:0"})", "\"tempo\": 120"),
         "voices[0].notes: note 1 \"C4:0\": the length after ':' must be a number of beats above 0"},
        {withVoices(R"({"wave": "sine", "notes": ""})", "\"tempo\": 120"), "voices[0].notes: has no notes"},
        {withVoices(R"({"wave": "sine", "notes": "C4 x"})", "\"tempo\": 120"), "note 2 is \"x\", which only a noise voice plays"},
        {withVoices(R"({"wave": "noise", "notes": "x C4"})", "\"tempo\": 120"), "note 2 has a pitch, but a noise voice plays only"},
        {withVoices(R"({"wave": "sine", "notes": "C4", "duration": 1})", "\"tempo\": 120"), "voices[0].duration: belongs to a single tone"},
        {withVoices(R"({"wave": "sine", "duration": 0.1, "frequency": 440, "legato": 0.5})"), "voices[0].legato: belongs to a voice with notes"},
        {withVoices(kTone, "\"loop\": true"), "voices[0]: a looping sound is made of notes only"},
        {withVoices(R"({"wave": "sine", "notes": "C4 D4 E4 F4"}, {"wave": "sine", "notes": "C3:3"})", "\"tempo\": 120, \"loop\": true"),
         "voices[1].notes: 3 beats do not fit a whole number of times into the loop's 4"},
        {withVoices(R"({"wave": "sine", "notes": "C4:64"})", "\"tempo\": 20"), "tempo: the sound would last 192 s, longer than the 60 s"},
        {withVoices(R"({"wave": "sine", "notes": "C4:0.001"})", "\"tempo\": 1200, \"loop\": true"),
         "tempo: the sound would last only 5e-05 s; a sound must last at least 0.01 s"},
        {withVoices(kTone, "\"loop\": 1"), "loop: must be true or false, got 1"},
        {withVoices(kTone, "\"seed\": -3"), "seed: must be a whole number from 0 to 4294967295, got -3"},
        {withVoices(R"({"wave": "sine", "wave": "saw", "duration": 0.1, "frequency": 440})"), "the key \"wave\" is given twice"},
    };
    for (const BadRecipe& c : cases) {
        SCOPED_TRACE(c.json);
        const mw::RecipeParse parsed = mw::parseRecipe(c.json, "test.json", "test");
        EXPECT_FALSE(parsed.recipe);
        // The file name passed as the second argument must open the line; a match at position 0 is
        // the only one this search can find.
        EXPECT_EQ(parsed.error.rfind("test.json: ", 0), 0u) << parsed.error;
        // The fragment may stand anywhere in the line, so a case can leave out the path to the
        // field. Those that begin with "test.json: " also pin down that nothing comes between the
        // file name and the field.
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
        const std::string tail = "; the sound \"test\" is skipped";
        // The sound's name comes from the third argument, not from the JSON, so it can be reported
        // even when the text does not parse.
        EXPECT_TRUE(parsed.error.ends_with(tail)) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(RecipeParser, OmittedKeysTakeTheirDocumentedDefaults) {
    // kTone sets just wave, duration and frequency. Apart from the name and the pitch, the values
    // checked below therefore come from the parser's defaults, and changing a default changes how
    // recipes that omit the key sound.
    const mw::RecipeParse parsed = mw::parseRecipe(withVoices(kTone), "test.json", "beep");
    ASSERT_TRUE(parsed.recipe) << parsed.error;
    const mw::SoundRecipe& r = *parsed.recipe;
    EXPECT_EQ(r.name, "beep");
    EXPECT_EQ(r.gain, 1);
    EXPECT_FALSE(r.loop);
    EXPECT_EQ(r.seed, 1u);
    const mw::RecipeVoice& v = r.voices.at(0);
    EXPECT_EQ(v.gain, 1);
    EXPECT_EQ(v.delay, 0);
    EXPECT_EQ(v.filter.kind, mw::FilterKind::None);
    // These are exact comparisons, so the defaults must arrive without rounding.
    EXPECT_EQ(v.envelope.attack, 0.005);
    EXPECT_EQ(v.envelope.decay, 0.05);
    EXPECT_EQ(v.envelope.sustain, 0.8);
    EXPECT_EQ(v.envelope.release, 0.05);
    // A plain frequency is stored as a sweep whose two ends are equal.
    EXPECT_EQ(v.pitch.from, 440);
    EXPECT_EQ(v.pitch.to, 440);
}

TEST(RecipeFolder, EachBadFileIsLoggedOnceAndTheOthersStillLoad) {
    mwtest::TempDir dir;
    dir.write("beep.json", withVoices(kTone));
    // This voice lacks both a duration and a frequency, yet one line is expected: the first
    // problem found ends the parse, and duration is looked at before frequency.
    dir.write("broken.json", withVoices(R"({"wave": "sine"})"));
    // A file without the .json ending is passed over silently; it adds neither a sound nor a log
    // line.
    dir.write("README.txt", "not a recipe");
    mw::LogCapture log;
    const auto recipes = mw::loadRecipes(dir.path());
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].name, "beep");
    // The count is checked fatally because the next line indexes the list.
    ASSERT_EQ(log.lines().size(), 1u);
    // From a folder, the error opens with the file's path, and the sound takes its name from the
    // file name without its extension.
    EXPECT_EQ(log.lines()[0], dir.file("broken.json") +
                                  ": voices[0].duration: is missing (a number from 0.001 to 30); the sound \"broken\" is skipped");
}

TEST(RecipeFolder, AMissingFolderIsOneLineAndNoSounds) {
    mwtest::TempDir dir;
    mw::LogCapture log;
    // An unreadable folder gives an empty list instead of an exception, so the caller carries on
    // without sounds.
    EXPECT_TRUE(mw::loadRecipes(dir.file("nowhere")).empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("nowhere' cannot be read"), std::string::npos) << log.lines()[0];
}

} // namespace
