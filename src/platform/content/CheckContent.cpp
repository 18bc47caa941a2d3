/*
 * Checks a whole content folder, prints each error on its own line and a summary last, and returns
 * 0 only when there were no errors.
 */
#include "platform/content/CheckContent.h"

#include "platform/content/FileContent.h"

namespace mw {

namespace {
// Just 1 stays singular, so 0 gives "0 scenes"; the word must take a plain s.
std::string count(int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }
} // namespace

int checkContent(const std::string& contentDir, std::ostream& out) {
    FileContent content(contentDir);
    const ContentReport report = content.checkAll();
    for (const auto& line : report.errors)
        out << line << '\n';
    const std::string checked = count(report.scenes, "scene") + " and " + count(report.templates, "template");
    if (report.errors.empty()) {
        out << "check-content: " << contentDir << ": " << checked << ", no errors\n";
        return 0;
    }
    out << "check-content: " << contentDir << ": " << checked << ", "
        << count(static_cast<int>(report.errors.size()), "error") << '\n';
    return 1;
}

} // namespace mw
