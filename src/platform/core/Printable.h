#pragma once
// Outside text (a file name, a line of an input script, an argument) echoed in a message.
#include <string>
#include <string_view>

namespace mw {

// The text with control bytes written as \xNN, so a message that quotes it stays one line
// and cannot move the terminal's cursor; everything else, UTF-8 included, is kept.
std::string printable(std::string_view text);

// Stricter: only printable ASCII is kept, and backslashes and bytes from 0x7f up are written as
// \xNN too, so the text reads back exactly as it was given (a refused web address).
std::string printableAscii(std::string_view text);

} // namespace mw
