/*
 * Copies a content folder with its subfolders and, if the source has a base folder, writes that
 * base's absolute path into the copy's base.json. An error in finding the base throws, after the
 * files are already copied.
 */
#include "support/ContentCopy.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/content/FileContent.h"
#include "support/TempDir.h"

namespace mwtest {

void copyContent(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    fs::copy(from, to, fs::copy_options::recursive);
    std::string error;
    const std::optional<std::string> base = mw::baseFolder(from, error);
    if (!error.empty()) throw std::runtime_error(error);
    if (base) writeBytes(to + "/base.json", nlohmann::json{{"base", fs::absolute(*base).string()}}.dump());
}

} // namespace mwtest
