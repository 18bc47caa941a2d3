/*
 * Turns a folder of JSON recipes into clips found by name. loadRecipes lists the files, reads each
 * through readRecipeFile and parses the text; ClipBank::load then synthesises each recipe it
 * returns. A file that can't be read or parsed costs only its own sound, while a failure to list
 * the folder leaves no sounds at all.
 */
#include "platform/audio/ClipBank.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/RecipeParser.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/core/MessageText.h"

namespace mw {

namespace {

// Far above any recipe; a larger file is a mistake, not a sound.
constexpr std::uintmax_t kMaxRecipeBytes = 1 << 20;

std::optional<std::string> readRecipeFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // The error_code form reports a missing or unreadable file without throwing.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > kMaxRecipeBytes) {
        error = "is " + std::to_string(size) + " bytes, too large for a sound recipe";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Inserting from a buffer that yields no characters sets the stream's failbit, so an empty
    // file is refused here too.
    if (!(in && text << in.rdbuf())) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

} // namespace

std::vector<SoundRecipe> loadRecipes(const std::string& soundsDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // increment(ec) is used because ++ would throw on a read error; here the error ends the loop
    // and is logged below.
    for (fs::directory_iterator it(soundsDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) {
        logLine("sounds: the folder '" + soundsDir + "' cannot be read (" + ec.message() + "); the game plays without sounds");
        return {};
    }
    // A directory is listed in no particular order; sorting gives the same recipe and log order on
    // each run.
    std::sort(files.begin(), files.end());

    std::vector<SoundRecipe> recipes;
    for (const fs::path& file : files) {
        // "jump.json" gives the name "jump".
        const std::string name = file.stem().string();
        std::string error;
        const auto text = readRecipeFile(file, error);
        if (!text) {
            logLine(file.string() + ": " + error + "; the sound " + quote(name) + " is skipped");
            continue;
        }
        RecipeParse parsed = parseRecipe(*text, file.string(), name);
        if (parsed.recipe) recipes.push_back(std::move(*parsed.recipe));
        else logLine(parsed.error);
    }
    return recipes;
}

ClipBank ClipBank::load(const std::string& soundsDir, int sampleRate) {
    ClipBank bank;
    for (const SoundRecipe& recipe : loadRecipes(soundsDir)) bank.clips_.emplace(recipe.name, synthesise(recipe, sampleRate));
    return bank;
}

// The pointer leads into clips_, which doesn't change after load, so it holds as long as the bank
// does.
const Clip* ClipBank::find(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

} // namespace mw
