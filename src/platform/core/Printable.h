#pragma once
// Outside text (a file name, a line of an input script, an argument) echoed in a message.
#include <string>
#include <string_view>

namespace mw {

// The text with control bytes written as \xNN, so a message that quotes it stays one line
// and cannot move the terminal's cursor; everything else, UTF-8 included, is kept.
std::string printable(std::string_view text);

} // namespace mw
