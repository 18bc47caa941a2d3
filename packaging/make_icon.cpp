// Writes the game's icon as a PNG for the desktop menu, at build time, from the same pixels the
// window uses, so the menu entry and the running window show one picture.
#include "platform/render/PngWriter.h"
#include "platform/window/IconPixels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon SCALE FILE.png\n");
        return 2;
    }
    const int scale = std::atoi(argv[1]);
    if (scale < 1 || scale > 64) {
        std::fprintf(stderr, "make_icon: scale must be 1 to 64, not '%s'\n", argv[1]);
        return 2;
    }
    const int side = mw::kIconPatternSide * scale;
    const std::vector<std::uint8_t> topDown = mw::iconPixels(scale);
    // The PNG writer takes rows bottom-up, as OpenGL reads them back.
    std::vector<std::uint8_t> bottomUp(topDown.size());
    const std::size_t row = static_cast<std::size_t>(side) * 4;
    for (int y = 0; y < side; ++y)
        std::copy_n(topDown.begin() + static_cast<std::ptrdiff_t>(row * y), row,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (side - 1 - y)));
    std::string error;
    if (!mw::writePng(argv[2], side, side, bottomUp, error)) {
        std::fprintf(stderr, "make_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
