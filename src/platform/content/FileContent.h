#pragma once
// The content folder: content/scenes/NAME.json and content/templates/NAME.json. The folders
// are listed once, when it is made; a name is looked up among those files and never used as
// a path of its own.
#include <string>

#include "platform/content/ContentLibrary.h"

namespace mw {

class FileContent final : public ContentLibrary {
public:
    explicit FileContent(const std::string& contentDir);
};

} // namespace mw
