#pragma once
// Small text helpers for the loader's messages.
#include <string>
#include <string_view>
#include <vector>

namespace mw::content {

// A name or value in double quotes, control characters escaped and long text cut short, so a
// message stays one readable line whatever the file held.
std::string quote(std::string_view text);

// "a, b, c"
std::string joinList(const std::vector<std::string>& items);

} // namespace mw::content
