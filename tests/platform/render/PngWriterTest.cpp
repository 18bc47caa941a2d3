// Screenshot files: what OpenGL reads bottom row first comes out the right way up, and a
// file that cannot be written says so.
#include <gtest/gtest.h>

#include "platform/render/PngWriter.h"
#include "platform/render/RenderKit.h"
#include "support/TempDir.h"

namespace {

TEST(PngWriter, RowsReadFromTheBottomAreWrittenTopDown) {
    mwtest::TempDir dir;
    // Two by two: the bottom row red, green; the top row blue, white.
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string error;
    ASSERT_TRUE(mw::writePng(dir.file("p.png"), 2, 2, pixels, error)) << error;
    const rendertest::Picture p(dir.file("p.png"));
    ASSERT_TRUE(p.loaded());
    EXPECT_TRUE(p.at(0, 0).near({255, 0, 0}, 0));
    EXPECT_TRUE(p.at(1, 0).near({0, 255, 0}, 0));
    EXPECT_TRUE(p.at(0, 1).near({0, 0, 255}, 0));
    EXPECT_TRUE(p.at(1, 1).near({255, 255, 255}, 0));
}

TEST(PngWriter, AFileThatCannotBeWrittenIsReportedByName) {
    mwtest::TempDir dir;
    const std::vector<std::uint8_t> pixel = {1, 2, 3, 255};
    struct Case {
        const char* what;
        std::string path;
        int width;
        std::vector<std::uint8_t> pixels;
        const char* says;
    };
    const Case cases[] = {
        {"a missing folder", dir.file("no/such/dir/p.png"), 1, pixel, "No such file or directory"},
        {"pixels that do not fill the picture", dir.file("short.png"), 2, pixel, "no picture"},
        {"a full disk, which only the write or the flush reports", "/dev/full", 1, pixel, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(mw::writePng(c.path, c.width, 1, c.pixels, error));
        EXPECT_NE(error.find("'" + c.path + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
