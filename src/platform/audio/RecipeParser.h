#pragma once
// Reads one sound recipe (the JSON of content/sounds/NAME.json) strictly: an unknown key, a
// missing one or a value out of range refuses the whole recipe with one line that names the
// file and the field, so a typo is found at once instead of sounding slightly wrong.
#include <optional>
#include <string>

#include "platform/audio/Recipe.h"

namespace mw {

struct RecipeParse {
    std::optional<SoundRecipe> recipe;
    std::string error; // when there is no recipe: the one line to log
};

// `file` is how messages show the file; `name` becomes the recipe's (and the clip's) name.
RecipeParse parseRecipe(const std::string& text, const std::string& file, const std::string& name);

} // namespace mw
