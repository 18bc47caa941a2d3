// Parsing of --input files.
#include <gtest/gtest.h>

#include "platform/app/InputScript.h"

using mw::parseInputScript;

namespace {

TEST(InputScript, ReadsEveryActionInTimeOrder) {
    // The lines are out of order on purpose: 1.5, 0.5, 0.5, 2. Sorted by time they give forward,
    // left, slider, select, and the blank line and the comment add no action.
    const auto ok = parseInputScript("\n# comment\n1.5 slider MusicSlider 0.25\n0.5 forward\n0.5 left\n"
                                     "2 select PlayButton\n",
                                     "in.txt");
    // These two checks must come first and stop the test, because the lines below index into the
    // actions.
    ASSERT_EQ(ok.error, "");
    ASSERT_EQ(ok.actions.size(), 4u);
    EXPECT_EQ(ok.actions[0].action, "forward");
    EXPECT_EQ(ok.actions[1].action, "left") << "equal times keep file order";
    EXPECT_EQ(ok.actions[2].action, "slider");
    EXPECT_EQ(ok.actions[2].name, "MusicSlider");
    EXPECT_FLOAT_EQ(ok.actions[2].value, 0.25f);
    EXPECT_EQ(ok.actions[3].name, "PlayButton");
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The third-line case shows that blank lines count towards the number reported. "nan" and "-1"
    // are refused as times even though a float parser would accept both.
    const Case cases[] = {
        {"x forward", "in.txt:1: expected a time in seconds, got 'x'"},
        {"-1 forward", "in.txt:1: expected a time in seconds, got '-1'"},
        {"nan forward", "in.txt:1: expected a time"},
        {"1", "in.txt:1: expected an action after the time"},
        {"\n\n1 jump", "in.txt:3: unknown action 'jump'"},
        {"1 click", "in.txt:1: 'click' needs the NAME"},
        {"1 slider Vol", "in.txt:1: 'slider' needs NAME and a VALUE"},
        {"1 slider Vol loud", "in.txt:1: 'slider' needs NAME and a VALUE"},
        {"1 slider Vol 1.5", "in.txt:1: slider value 1.5 is outside 0 to 1"},
        {"1 forward now", "in.txt:1: unexpected 'now' after the action"},
    };
    for (const Case& c : cases) {
        const auto s = parseInputScript(c.text, "in.txt");
        // Matches at the start only, so an entry may leave off the end of the message but not the
        // file and line.
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << c.text << " -> " << s.error;
        // A script with an error yields no actions at all, so a caller can't play the good half of
        // a bad file.
        EXPECT_TRUE(s.actions.empty());
    }
}

} // namespace
