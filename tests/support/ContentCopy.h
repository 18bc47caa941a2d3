#pragma once
// A test fixture's content folder copied elsewhere, to change a file of it: its base.json (a
// path from the fixture's own place) is written again to name the same base from anywhere.
#include <string>

namespace mwtest {

void copyContent(const std::string& from, const std::string& to);

} // namespace mwtest
