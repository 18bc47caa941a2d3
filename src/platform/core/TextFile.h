#pragma once
// Reading a text file that came from outside (an input script, a replay) safely: only a
// regular file or standard input ("-") is read, never a folder, a device or a FIFO, and never
// more than a cap, so a wrong path cannot hang the run or exhaust memory.
#include <cstddef>
#include <string>

namespace mw {

struct TextFileRules {
    std::string what;    // how messages name the file: "the input file"
    std::size_t maxBytes = 0;
    std::string tooLargeHint; // said after the size limit: "an input script is a short text file"
};

// False, with `error` saying why (in the words of `rules.what`), when the file cannot be read.
bool readTextFile(const std::string& path, const TextFileRules& rules, std::string& text, std::string& error);

} // namespace mw
