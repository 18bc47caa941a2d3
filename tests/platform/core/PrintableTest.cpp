// Outside text quoted in a message: control bytes never reach the terminal, and the strict form
// for web addresses also escapes what the loose one keeps.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Printable.h"

namespace {

struct Case {
    std::string text;
    std::string loose;  // printable
    std::string strict; // printableAscii
};

TEST(Printable, EscapesWhatEachFormDoesNotKeep) {
    const Case cases[] = {
        {"plain text", "plain text", "plain text"},
        {"two\nlines\r", "two\\x0alines\\x0d", "two\\x0alines\\x0d"},
        {std::string("nul\0byte", 8), "nul\\x00byte", "nul\\x00byte"},
        {"esc\x1b[2J", "esc\\x1b[2J", "esc\\x1b[2J"},
        {"del\x7f", "del\\x7f", "del\\x7f"},
        {"back\\slash", "back\\slash", "back\\x5cslash"},
        {"caf\xc3\xa9", "caf\xc3\xa9", "caf\\xc3\\xa9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mw::printable(c.text), c.loose) << c.loose;
        EXPECT_EQ(mw::printableAscii(c.text), c.strict) << c.strict;
    }
}

} // namespace
