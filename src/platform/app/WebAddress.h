#pragma once
// Which web addresses the game hands to the system's browser: https only, written plainly.
#include <string>
#include <string_view>

namespace mw {

// "" when `url` may be opened, else why not. A usable address is printable ASCII with no
// spaces (anything else is percent-encoded in a real address), starts with "https://" (the
// scheme in any case) and names a host: a name of dot-separated labels or an IPv6 address in
// brackets, then at most a port number. The strict start also means the address can never be
// taken for an option of the program that opens it.
std::string whyNotOpenable(std::string_view url);

// "" when `host` is a plain host name for an address (letters, digits, '-' and '.', an
// optional ":port"), else why not: a setting that names a host can add no path or query.
std::string whyNotAHost(std::string_view host);

} // namespace mw
