#pragma once
// Note sequences as recipes write them: "C5 E5 G5:2 - x:0.5". A token is a pitch (a letter,
// an optional # or b, an octave 0-8), "-" for a rest or "x" for a hit of a noise voice, with
// an optional ":beats" length (one beat when left out).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Recipe.h"

namespace mw {

// The frequency of a pitch name ("A4" is 440 Hz), or nothing when it is not one.
std::optional<double> noteFrequency(std::string_view name);

// The notes, or nothing with `error` naming the token at fault.
std::optional<std::vector<SequenceNote>> parseNotes(std::string_view text, std::string& error);

} // namespace mw
