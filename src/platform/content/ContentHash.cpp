#include "platform/content/ContentHash.h"

#include "platform/content/FileContent.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace mw {

namespace {

// 64-bit FNV-1a: small, stable across machines and builds, and plenty to tell versions apart
// (this is no defence against a forged file, which a replay does not need).
class Fnv1a {
public:
    void add(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= static_cast<unsigned char>(data[i]);
            hash_ *= 0x100000001b3ull;
        }
    }
    void add(const std::string& text) { add(text.data(), text.size() + 1); } // with its NUL, as a separator
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Every file of the folder, path (after `prefix`) then bytes, in path order.
bool addFolder(Fnv1a& hash, const std::string& folder, const std::string& prefix, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), folder, ec).generic_string());
    if (ec) {
        error = "cannot read the content folder '" + folder + "': " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    std::vector<char> buffer(1 << 16);
    for (const std::string& file : files) {
        hash.add(prefix + file);
        std::ifstream in(fs::path(folder) / file, std::ios::binary);
        if (!in) {
            error = "cannot read '" + file + "' of the content folder '" + folder + "'";
            return false;
        }
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            hash.add(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    return true;
}

} // namespace

std::string contentHash(const std::string& folder, std::string& error) {
    Fnv1a hash;
    if (!addFolder(hash, folder, "", error)) return {};
    // A folder on a base plays with the base's templates too, so they are part of what it is.
    std::string baseError;
    if (const std::optional<std::string> base = baseFolder(folder, baseError))
        if (!addFolder(hash, *base, "base:", error)) return {};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value()));
    return text;
}

} // namespace mw
