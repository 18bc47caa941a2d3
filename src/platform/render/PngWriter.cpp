#include "platform/render/PngWriter.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

namespace mw {

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != stride * static_cast<std::size_t>(height)) {
        error = "cannot write '" + path + "': no picture to write";
        return false;
    }
    // stb writes rows top down; a negative stride from the last row flips them without a copy.
    const std::uint8_t* lastRow = rgba.data() + stride * static_cast<std::size_t>(height - 1);
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, lastRow, -static_cast<int>(stride))) {
        error = "cannot write '" + path + "'" + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    return true;
}

} // namespace mw
