/*
 * Both functions share one byte-by-byte pass and differ only in the test that decides which bytes
 * stay.
 */
#include "platform/core/Printable.h"

#include <cstdio>

namespace mw {

namespace {
// The text with every byte that `kept` refuses written as \xNN.
template <class Kept> std::string escaped(std::string_view text, Kept kept) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes would otherwise be negative and fail the 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (kept(byte)) {
            out += c;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            out += code;
        }
    }
    return out;
}
} // namespace

std::string printable(std::string_view text) {
    return escaped(text, [](unsigned char byte) { return byte >= 0x20 && byte != 0x7f; });
}

std::string printableAscii(std::string_view text) {
    // Escaping the backslash keeps a literal \x41 distinct: it becomes \x5cx41.
    return escaped(text, [](unsigned char byte) { return byte >= 0x20 && byte < 0x7f && byte != '\\'; });
}

} // namespace mw
