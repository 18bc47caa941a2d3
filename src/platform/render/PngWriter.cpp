#include "platform/render/PngWriter.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Printable.h"

namespace mw {

namespace {

void append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size);
}

// Every step is checked: a full disk takes the write or the flush and reports it only there,
// and a screenshot that was not written must not be reported as taken.
std::string writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) return std::strerror(writeError);
    if (!closed) return std::strerror(errno);
    return {};
}

} // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != stride * static_cast<std::size_t>(height)) {
        error = "cannot write '" + printable(path) + "': no picture to write";
        return false;
    }
    // stb writes rows top down; a negative stride from the last row flips them without a copy.
    const std::uint8_t* lastRow = rgba.data() + stride * static_cast<std::size_t>(height - 1);
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(append, &png, width, height, 4, lastRow, -static_cast<int>(stride))) {
        error = "cannot write '" + printable(path) + "': the picture could not be encoded";
        return false;
    }
    if (const std::string why = writeFile(path, png); !why.empty()) {
        error = "cannot write '" + printable(path) + "': " + why;
        return false;
    }
    return true;
}

} // namespace mw
