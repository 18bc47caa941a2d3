#pragma once
// A fingerprint of a content folder: every file's path (relative to the folder) and bytes, in
// path order. A replay keeps it, so a run recorded on other scenes or templates is refused
// instead of playing on to a different end. A folder on a base (FileContent.h) counts the
// base's files too.
#include <string>

namespace mw {

// 16 hex digits; "" with `error` set when the folder cannot be read.
std::string contentHash(const std::string& folder, std::string& error);

} // namespace mw
