// The test fixtures that build on the shipped content (base.json) check clean against it, as
// an author runs the check: a shipped template a fixture uses that changes under it shows here.
#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"

namespace {

class FixtureContent : public ::testing::TestWithParam<const char*> {};

TEST_P(FixtureContent, ChecksCleanOnTheShippedContent) {
    const std::string folder = std::string(MW_SOURCE_DIR) + "/tests/" + GetParam() + "/fixtures/content";
    const auto r = mwtest::runGame({"--check-content", folder});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("(on " + std::string(MW_SOURCE_DIR) + "/content)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("no errors"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Folders, FixtureContent, ::testing::Values("frog", "play", "autoplay", "world"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
