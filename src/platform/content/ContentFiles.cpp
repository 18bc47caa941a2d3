/*
 * Decides which names can be content names, and words each kind for messages.
 */
#include "platform/content/ContentFiles.h"

namespace mw {

bool isContentName(std::string_view name) {
    // The length 3 keeps the NUL in the searched set.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

const char* kindWord(ContentKind kind) {
    switch (kind) {
    case ContentKind::Scene: return "scene";
    case ContentKind::Template: return "template";
    case ContentKind::Material: return "material";
    }
    return "file";
}

} // namespace mw
