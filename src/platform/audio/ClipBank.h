#pragma once
// The game's sounds, synthesised once at start-up from the recipes in content/sounds/ (one
// NAME.json per clip; NAME is what AudioSource.clip names). A bad recipe is logged in one line
// and left out; the rest of the game's sounds still play.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/Recipe.h"

namespace mw {

// The valid recipes of a folder, sorted by name; one log line for each file refused.
std::vector<SoundRecipe> loadRecipes(const std::string& soundsDir);

class ClipBank {
public:
    static ClipBank load(const std::string& soundsDir, int sampleRate);

    const Clip* find(const std::string& name) const;
    const std::map<std::string, Clip>& clips() const { return clips_; }

private:
    std::map<std::string, Clip> clips_;
};

} // namespace mw
