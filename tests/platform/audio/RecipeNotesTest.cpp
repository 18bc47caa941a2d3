// Note names and sequence tokens.
#include <gtest/gtest.h>

#include "platform/audio/RecipeNotes.h"

namespace {

// Checks the two layers of note text: single pitch names turned into frequencies, and whole
// sequences split into pitches, rests and hits with lengths in beats. Failures come back as an
// empty result, and for sequences also as a message that points at the token.
TEST(RecipeNotes, PitchNamesGiveEqualTemperedFrequencies) {
    // C#4 and Db4 are one pitch. The octave number goes with the letter, so Cb4 is B3 and not B4.
    const std::pair<const char*, double> known[] = {
        {"A4", 440},       {"A3", 220},       {"C4", 261.6256},  {"C#4", 277.1826}, {"Db4", 277.1826},
        {"Bb4", 466.1638}, {"B3", 246.9417},  {"Cb4", 246.9417}, {"C0", 16.3516},   {"B8", 7902.133},
    };
    for (const auto& [name, hz] : known) {
        SCOPED_TRACE(name);
        const auto f = mw::noteFrequency(name);
        ASSERT_TRUE(f);
        EXPECT_NEAR(*f, hz, 0.001);
    }
    for (const char* bad : {"", "C", "H4", "C9", "c4", "C#", "Cx4", "C44", "C-1"}) EXPECT_FALSE(mw::noteFrequency(bad)) << bad;
}

TEST(RecipeNotes, TokensGivePitchesRestsHitsAndLengths) {
    std::string error;
    // Spaces, tabs and newlines all separate tokens, also at the ends, and a token without a
    // length lasts 1 beat.
    const auto notes = mw::parseNotes("  C5 -\tx:0.5\nG5:2 -:3 ", error);
    ASSERT_TRUE(notes) << error;
    using K = mw::SequenceNote::Kind;
    const std::pair<K, double> expected[] = {{K::Pitch, 1}, {K::Rest, 1}, {K::Hit, 0.5}, {K::Pitch, 2}, {K::Rest, 3}};
    ASSERT_EQ(notes->size(), std::size(expected));
    for (std::size_t i = 0; i < notes->size(); ++i) {
        EXPECT_EQ((*notes)[i].kind, expected[i].first) << i;
        EXPECT_EQ((*notes)[i].beats, expected[i].second) << i;
    }
    EXPECT_NEAR((*notes)[3].frequency, 783.99, 0.01);
}

TEST(RecipeNotes, ABadLengthNamesItsToken) {
    for (const char* text : {"C4 D4:", "C4 D4:-1", "C4 D4:65", "C4 D4:2x", "C4 D4:nan"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(mw::parseNotes(text, error));
        // Searching backwards from position 0 can match only at the start. Tokens are counted from
        // 1, so the faulty D4 is note 2.
        EXPECT_EQ(error.rfind("note 2 \"D4", 0), 0u) << error;
    }
}

} // namespace
