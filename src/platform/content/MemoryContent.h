#pragma once
// Scenes, templates and materials held as texts, checked and built exactly as files are: for tools that
// make content on the fly, and for feeding the loader arbitrary text.
#include <map>
#include <string>

#include "platform/content/ContentLibrary.h"

namespace mw {

class MemoryContent final : public ContentLibrary {
public:
    // Messages show each text as if it were a file of folder `label`: "label/scenes/NAME.json".
    explicit MemoryContent(std::map<std::string, std::string> scenes, std::map<std::string, std::string> templates,
                           std::string label = "memory", std::map<std::string, std::string> materials = {});
};

} // namespace mw
