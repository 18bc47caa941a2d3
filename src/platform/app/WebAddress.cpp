/*
 * Judges whether a text is an address fit to open, giving the reason for a refusal or an empty
 * string. whyNotOpenable checks the bytes first, then the scheme, then has authorityOf cut out the
 * host and port for isHost and isPort to judge; a path or query gets only the byte check. The
 * pieces are views into the caller's string. whyNotAHost stands apart, with its own rules and none
 * of these helpers.
 */
#include "platform/app/WebAddress.h"

#include <cctype>
#include <string>

namespace mw {

namespace {
constexpr std::string_view kScheme = "https://";

bool startsWithSchemeAnyCase(std::string_view url) {
    if (url.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

struct Authority {
    std::string_view host; // with its brackets, for an address literal
    std::string_view port;
    bool hasPort = false;
};

// The authority after any "user@": the host, then any ":port".
Authority authorityOf(std::string_view afterScheme) {
    std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Without a colon this is npos, which substr reads as "to the end" and the test below as "no
    // port".
    std::size_t hostEnd = authority.find(':');
    if (!authority.empty() && authority.front() == '[') {
        // Colons inside brackets belong to the address: "[::1]:8080" splits into "[::1]" and
        // ":8080". An unclosed bracket takes in everything, for isHost to refuse.
        const auto close = authority.find(']');
        hostEnd = close == std::string_view::npos ? authority.size() : close + 1;
        // Anything but a port after the brackets makes the whole a malformed host.
        if (hostEnd < authority.size() && authority[hostEnd] != ':') hostEnd = authority.size();
    }
    Authority a{authority.substr(0, hostEnd), {}, false};
    if (hostEnd < authority.size()) {
        a.hasPort = true;
        // The port keeps its colon, which isPort strips.
        a.port = authority.substr(hostEnd);
    }
    return a;
}

bool isHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// A name of dot-separated labels ("www.example.com", a final dot allowed), or an IPv6
// address in brackets. "[]", "a..b" or "." name nothing a browser could reach.
bool isHost(std::string_view host) {
    // front() needs a non-empty host, so the caller must rule out an empty one first.
    if (host.front() == '[') {
        // The shortest address in brackets is "[::]", four characters.
        if (host.size() < 4 || host.back() != ']') return false;
        const std::string_view inside = host.substr(1, host.size() - 2);
        return inside.find(':') != std::string_view::npos &&
               inside.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
    }
    if (host.back() == '.') host.remove_suffix(1);
    if (host.empty() || host.size() > 253) return false;
    std::size_t label = 0;
    for (const char c : host) {
        // `label` counts characters since the last dot, so the second dot of "a..b" finds it at 0.
        if (c == '.') {
            if (label == 0) return false;
            label = 0;
        } else if (!isHostChar(c) || ++label > 63) {
            return false;
        }
    }
    // Catches a dot still at the end: "a.." loses one above and ends here with an empty label.
    return label > 0;
}

// ":" then a port number, or ":" alone, which means the default port.
bool isPort(std::string_view port) {
    port.remove_prefix(1);
    // Digits only, and at most five, so stoi below can neither throw nor overflow; 65536 gets that
    // far and is refused there.
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return port.empty() || std::stoi(std::string(port)) <= 65535;
}
} // namespace

std::string whyNotOpenable(std::string_view url) {
    if (url.empty()) return "the address is empty";
    // Done before the rest, so a host quoted in a later message is printable ASCII.
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f) return "the address holds a space, a control character or a non-ASCII byte";
    }
    if (!startsWithSchemeAnyCase(url)) return "only https addresses are opened";
    const Authority authority = authorityOf(url.substr(kScheme.size()));
    if (authority.host.empty()) return "the address names no host";
    if (!isHost(authority.host))
        return "the address names no host: \"" + std::string(authority.host) +
               "\" is neither a host name nor an address in brackets";
    if (authority.hasPort && !isPort(authority.port)) return "the port is not a number from 0 to 65535";
    return {};
}

std::string whyNotAHost(std::string_view host) {
    const std::string_view name = host.substr(0, host.find(':'));
    if (name.empty()) return "a host name can't be empty";
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
            return "a host name holds only letters, digits, '-' and '.'";
    // A shorter name means a colon was found. "localhost:" is refused here, though isPort accepts
    // a bare colon.
    if (name.size() < host.size()) {
        const std::string_view port = host.substr(name.size() + 1);
        if (port.empty() || port.size() > 5) return "a port is 1 to 5 digits";
        for (const char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return "a port is 1 to 5 digits";
    }
    return {};
}

} // namespace mw
