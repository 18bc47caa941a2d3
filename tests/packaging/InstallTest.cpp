// What `make install` and `make package` ship, checked the way a player's machine would use
// it: the installed binary finds its installed content (not the source tree), the menu entry's
// command is the binary's name, and the package unpacks into a tree that runs.
#include "support/RunGame.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using mwtest::runProgram;
using mwtest::TempDir;

namespace {

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The installed tree must work on its own: the game's scenes come from PREFIX/share, and a
// short headless run of the first scene ends cleanly.
void expectRunnableTree(const fs::path& prefix, const TempDir& scratch) {
    const std::string binary = (prefix / "bin/marshwick").string();
    const auto check = runProgram(binary, {"--check-content"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_NE(check.out.find((prefix / "share/marshwick/content").string()), std::string::npos) << check.out;

    const auto run = runProgram(binary, {"--headless", "--frames", "3", "--data-dir", scratch.file("data"),
                                         "--dump-state", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"scene\""), std::string::npos) << run.out;
}

TEST(Install, PutsBinaryContentMenuEntryIconAndManualInPlace) {
    TempDir scratch;
    const fs::path prefix = fs::path(scratch.path()) / "usr";
    const auto install = runProgram(MW_CMAKE, {"--install", MW_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

    const std::string desktop = slurp(prefix / "share/applications/marshwick.desktop");
    EXPECT_NE(desktop.find("\nExec=marshwick\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=marshwick\n"), std::string::npos) << desktop;

    const std::string icon = slurp(prefix / "share/icons/hicolor/128x128/apps/marshwick.png");
    ASSERT_GT(icon.size(), 24u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    // The PNG header's width and height, big-endian at bytes 16 and 20.
    const auto word = [&](std::size_t at) {
        return (unsigned char)icon[at] << 24 | (unsigned char)icon[at + 1] << 16 | (unsigned char)icon[at + 2] << 8 |
               (unsigned char)icon[at + 3];
    };
    EXPECT_EQ(word(16), 128);
    EXPECT_EQ(word(20), 128);

    const std::string manual = slurp(prefix / "share/man/man6/marshwick.6");
    EXPECT_NE(manual.find("headless"), std::string::npos) << "the manual is made from --help";

    expectRunnableTree(prefix, scratch);
}

TEST(Package, IsADebThatNamesItsLibrariesAndUnpacksIntoARunnableTree) {
    TempDir scratch;
    const auto pack = runProgram(MW_CPACK, {"--config", std::string(MW_BUILD_DIR) + "/CPackConfig.cmake", "-B",
                                            scratch.path()});
    ASSERT_EQ(pack.exitCode, 0) << pack.out << pack.err;
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(scratch.path()))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << pack.out;

    const auto info = runProgram("/usr/bin/dpkg-deb", {"--field", deb.string(), "Depends"});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    for (const char* library : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libbullet", "libsqlite3-0", "fonts-dejavu-core"})
        EXPECT_NE(info.out.find(library), std::string::npos) << library << " missing from: " << info.out;

    const fs::path root = fs::path(scratch.path()) / "root";
    const auto unpack = runProgram("/usr/bin/dpkg-deb", {"-x", deb.string(), root.string()});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    expectRunnableTree(root / "usr", scratch);
}

} // namespace
