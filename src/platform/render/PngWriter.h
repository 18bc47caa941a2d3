#pragma once
// Writes pixels as a PNG file, for screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace mw {

// `rgba` holds width x height pixels, four bytes each, rows from the bottom up as OpenGL reads
// them; the file has them top down as pictures do. False, with `error` naming the file and
// the reason, when it cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

} // namespace mw
