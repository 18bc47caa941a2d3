/*
 * Checks a content folder and turns the outcome into text and an exit code. checkContent lets
 * FileContent go through the scenes, templates and materials, then checkSounds appends its recipe
 * errors to that same report, so both have to run before the errors are printed and counted.
 */
#include "platform/app/CheckContent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/RecipeParser.h"
#include "platform/content/FileContent.h"

namespace mw {

namespace {
// Adds a plain "s" unless n is 1, so "0 scenes", "1 scene", "2 scenes"; the word passed in must
// form its plural that way.
std::string count(int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// Sound recipes are content too: a typo in one should fail the check, not just mute a sound.
int checkSounds(const std::string& soundsDir, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A content folder without sounds is valid: it counts as 0 sounds and adds no error.
    if (!fs::is_directory(soundsDir, ec)) return 0;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(soundsDir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the error lines in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const RecipeParse parsed = parseRecipe(text.str(), file.string(), file.stem().string());
        if (!parsed.recipe) errors.push_back(parsed.error);
    }
    // Recipes that failed are counted too: three files with one bad give "3 sounds" and one error.
    return static_cast<int>(files.size());
}
} // namespace

int checkContent(const std::string& contentDir, std::ostream& out) {
    FileContent content(contentDir);
    ContentReport report = content.checkAll();
    const int sounds = checkSounds(contentDir + "/sounds", report.errors);
    for (const auto& line : report.errors)
        out << line << '\n';
    std::string baseError;
    const std::optional<std::string> base = baseFolder(contentDir, baseError);
    const std::string folder = base ? contentDir + " (on " + *base + ")" : contentDir;
    const std::string checked = count(report.scenes, "scene") + ", " + count(report.templates, "template") + ", " +
                                count(report.materials, "material") + " and " + count(sounds, "sound");
    if (report.errors.empty()) {
        out << "check-content: " << folder << ": " << checked << ", no errors\n";
        return 0;
    }
    out << "check-content: " << folder << ": " << checked << ", "
        << count(static_cast<int>(report.errors.size()), "error") << '\n';
    return 1;
}

} // namespace mw
