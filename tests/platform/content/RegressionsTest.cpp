// Replays inputs the scene loader once mishandled (and inputs at its limits): each ends in a
// built scene or a refusal, as its file name says, and never in a crash or a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../../fuzz/SceneFuzzCase.h"

namespace {

namespace fs = std::filesystem;

TEST(Regressions, EachInputIsBuiltOrRefusedAsItsNameSays) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(MW_SOURCE_DIR "/tests/platform/content/regressions"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto outcome = mwfuzz::runSceneFuzzCase(text.str());
        if (name.starts_with("built-"))
            EXPECT_EQ(outcome, mwfuzz::Outcome::Built);
        else if (name.starts_with("refused-"))
            EXPECT_EQ(outcome, mwfuzz::Outcome::Refused);
        else
            ADD_FAILURE() << "a regression input's name starts with built- or refused-";
    }
}

} // namespace
