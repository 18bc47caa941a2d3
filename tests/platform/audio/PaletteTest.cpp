// The game's own sounds, as shipped in content/sounds: every one the game names is there,
// parses, and makes a clip that is heard, does not clip and lasts as long as its use allows.
#include <gtest/gtest.h>

#include <set>

#include "ClipStats.h"
#include "platform/audio/ClipBank.h"
#include "platform/core/Log.h"

namespace {

// Loads the shipped recipe folder into one clip bank for the whole suite and holds that bank
// against a table of expected names, length limits and loop flags. Whatever the loader logs is
// kept beside the bank, so a refused recipe shows up as a failure with its own message. The tests
// only read the shared bank, so they can run in any order.
struct PaletteEntry {
    const char* name;
    double minSeconds, maxSeconds;
    bool loop;
};

// Effects stay short so they never pile up; music loops are long enough not to nag.
const PaletteEntry kPalette[] = {
    {"hop", 0.05, 0.3, false},          {"landingThud", 0.05, 0.4, false},  {"refusedHop", 0.1, 0.5, false},
    {"carCrash", 0.2, 1.2, false},      {"scream", 0.3, 1.5, false},        {"fenceHit", 0.05, 0.5, false},
    {"rockHit", 0.03, 0.4, false},      {"splash", 0.2, 1.0, false},        {"bounce", 0.1, 0.6, false},
    {"crunch", 0.05, 0.5, false},       {"horn1", 0.2, 1.0, false},         {"horn2", 0.2, 1.2, false},
    {"hiss", 0.2, 1.2, false},          {"thud", 0.05, 0.4, false},         {"whoosh", 0.2, 0.8, false},
    {"tenSecondWarning", 0.3, 1.5, false}, {"tick", 0.01, 0.1, false},      {"bonus", 0.2, 1.0, false},
    {"goalJingle1", 0.4, 2.5, false},   {"goalJingle2", 0.4, 2.5, false},   {"goalJingle3", 0.4, 2.5, false},
    {"goalJingle4", 0.4, 3.0, false},   {"gameOver", 1.0, 4.0, false},      {"giftPuff", 0.1, 0.6, false},
    {"buttonPress", 0.02, 0.2, false},  {"selectBlip", 0.02, 0.2, false},   {"footPop", 0.02, 0.2, false},
    {"sliderTest", 0.2, 1.0, false},    {"firework", 0.6, 2.0, false},      {"musicTitle", 8, 40, true},
    {"musicMenu", 8, 40, true},         {"musicStage", 8, 40, true},
};

class Palette : public ::testing::Test {
protected:
    // The capture has to exist before the load so that it sees what the load logs. Its lines are
    // copied out because it is gone when this function returns, while the tests run later.
    static void SetUpTestSuite() {
        mw::LogCapture log;
        bank = new mw::ClipBank(mw::ClipBank::load(MW_SOURCE_DIR "/content/sounds", mw::kDefaultSampleRate));
        problems = new std::vector<std::string>(log.lines());
    }
    static void TearDownTestSuite() {
        delete bank;
        delete problems;
    }
    static inline mw::ClipBank* bank = nullptr;
    static inline std::vector<std::string>* problems = nullptr;
};

TEST_F(Palette, EveryShippedRecipeIsValid) {
    // The message is built only when the check fails, so the first line is read only when there is
    // one.
    EXPECT_TRUE(problems->empty()) << (*problems)[0];
}

TEST_F(Palette, EverySoundTheGameNamesIsHeardCleanlyAndFitsItsUse) {
    for (const PaletteEntry& entry : kPalette) {
        SCOPED_TRACE(entry.name);
        const mw::Clip* clip = bank->find(entry.name);
        // A missing sound ends the test here, so the entries after it go unchecked until it is
        // found.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, mw::kDefaultSampleRate);
        // On the 16-bit scale 0.02 is about 655 and 0.95 about 31129 out of 32767.
        EXPECT_GT(mwtest::rms(*clip), 0.02) << "too quiet to hear beside the others";
        EXPECT_LT(mwtest::peak(*clip), 0.95) << "the recipe relies on clipping";
        EXPECT_GE(clip->seconds(), entry.minSeconds);
        EXPECT_LE(clip->seconds(), entry.maxSeconds);
        EXPECT_EQ(clip->loop, entry.loop);
    }
}

TEST_F(Palette, NoTwoSoundsAreTheSame) {
    std::set<std::vector<std::int16_t>> seen;
    for (const PaletteEntry& entry : kPalette) {
        const mw::Clip* clip = bank->find(entry.name);
        ASSERT_NE(clip, nullptr) << entry.name;
        // Only the samples are compared: insert reports false when an equal vector is already in
        // the set, even if the loop flags differ.
        EXPECT_TRUE(seen.insert(clip->samples).second) << entry.name << " repeats another sound";
    }
}

} // namespace
