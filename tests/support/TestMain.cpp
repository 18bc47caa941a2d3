#include <gtest/gtest.h>

#include "platform/core/Log.h"

// Engine code logs to stderr as a game would; in tests that is noise unless asked for.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    mw::deviceLog().setEcho(std::getenv("MW_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
