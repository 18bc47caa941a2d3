/*
 * Builds message text in memory: quote shortens first and escapes afterwards, so the cut never
 * splits an escape sequence.
 */
#include "platform/core/MessageText.h"

#include <cstdio>

namespace mw {

namespace {
constexpr std::size_t kMaxQuoted = 60;

// Never cut inside a UTF-8 sequence: back up to the start of the character.
std::size_t cutPoint(std::string_view text, std::size_t at) {
    // The index passed in must lie inside the text; with a two-byte character at 59 and 60, 60
    // steps back to 59.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}
} // namespace

std::string quote(std::string_view text) {
    // The limit counts source bytes, so 60 control characters still grow to 360 between the
    // quotes.
    const bool cut = text.size() > kMaxQuoted;
    if (cut)
        text = text.substr(0, cutPoint(text, kMaxQuoted));
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += cut ? "...\"" : "\"";
    return out;
}

std::string joinList(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty())
            out += ", ";
        out += item;
    }
    return out;
}

} // namespace mw
