#pragma once
// `marshwick --check-content [DIR]`: checks every scene and template of a content folder.
#include <ostream>
#include <string>

namespace mw {

// Prints every error, one per line, then a summary line. 0 when all is well, 1 otherwise.
int checkContent(const std::string& contentDir, std::ostream& out);

} // namespace mw
