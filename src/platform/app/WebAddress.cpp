#include "platform/app/WebAddress.h"

#include <cctype>
#include <cstdio>

namespace mw {

namespace {
constexpr std::string_view kScheme = "https://";

bool startsWithSchemeAnyCase(std::string_view url) {
    if (url.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

// The host part of the authority: after any "user@", before any ":port".
std::string_view hostOf(std::string_view afterScheme) {
    std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}
} // namespace

std::string whyNotOpenable(std::string_view url) {
    if (url.empty()) return "the address is empty";
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) return "the address holds a space, a control character or a non-ASCII byte";
    }
    if (!startsWithSchemeAnyCase(url)) return "only https addresses are opened";
    if (hostOf(url.substr(kScheme.size())).empty()) return "the address names no host";
    return {};
}

std::string printableForLog(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out;
}

} // namespace mw
