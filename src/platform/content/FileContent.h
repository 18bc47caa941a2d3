#pragma once
// The content folder: scenes/NAME.json, templates/NAME.json and materials/NAME.json. The folders
// are listed when it is made (and on relist); a name is looked up among those files and never
// used as a path of its own.
//
// A folder may build on another, the way the test fixtures build on the shipped content: a file
// `base.json` in it, {"base": "../../content"}, names that folder (a relative path is from this
// folder). Its templates and materials are then this folder's too, except where this folder has a
// file of the same name, which wins; its scenes are not. A base has no base of its own.
#include <optional>
#include <string>

#include "platform/content/ContentLibrary.h"

namespace mw {

class FileContent final : public ContentLibrary {
public:
    explicit FileContent(const std::string& contentDir);
};

// The base folder `contentDir/base.json` names, as a path; nothing when the folder has no
// base.json, or when it can't be used, with `error` saying why ("" when there is none).
std::optional<std::string> baseFolder(const std::string& contentDir, std::string& error);

} // namespace mw
