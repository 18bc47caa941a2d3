/*
 * Reads a recipe's note sequence, such as "C4:2 - x:0.5", into notes with frequencies and lengths.
 * parseNotes splits the text at white space, cuts each token at its colon, and leaves the length
 * to parseBeats and the pitch to noteFrequency. The first bad token refuses the whole sequence,
 * with its place and text in the error.
 */
#include "platform/audio/RecipeNotes.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/MessageText.h"

namespace mw {

namespace {

constexpr double kMaxBeats = 64;
constexpr std::size_t kMaxNotes = 4096;

std::optional<double> parseBeats(std::string_view text) {
    double beats = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), beats);
    // The end check refuses leftovers, as in "2x". Writing !(beats > 0) also refuses NaN, which
    // from_chars can parse.
    if (ec != std::errc() || end != text.data() + text.size() || !(beats > 0) || beats > kMaxBeats) return std::nullopt;
    return beats;
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // Trailing white space leaves an empty stretch, which is no token. The tokens are views
        // into `text`, which must outlive them.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

} // namespace

std::optional<double> noteFrequency(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    // The letter was checked above, so the index stays within 0 to 6.
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name.size() == 3) {
        if (name[1] == '#') ++semitone;
        else if (name[1] == 'b') --semitone;
        else return std::nullopt;
        at = 2;
    }
    if (name[at] < '0' || name[at] > '8') return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69 and so exactly 440 Hz; C4 gives 60, about 261.63 Hz.
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<std::vector<SequenceNote>> parseNotes(std::string_view text, std::string& error) {
    const auto all = tokens(text);
    if (all.empty()) {
        error = "has no notes";
        return std::nullopt;
    }
    if (all.size() > kMaxNotes) {
        error = "has " + std::to_string(all.size()) + " notes, more than the " + std::to_string(kMaxNotes) + " a recipe may have";
        return std::nullopt;
    }
    std::vector<SequenceNote> notes;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string_view token = all[i];
        // Counted from 1 for the reader of the message.
        const std::string which = "note " + std::to_string(i + 1) + " " + quote(token);
        const auto colon = token.find(':');
        // Without a colon this is the whole token, and the note keeps its default length of 1
        // beat.
        const std::string_view head = token.substr(0, colon);
        SequenceNote note;
        if (colon != std::string_view::npos) {
            const auto beats = parseBeats(token.substr(colon + 1));
            if (!beats) {
                error = which + ": the length after ':' must be a number of beats above 0 and at most 64";
                return std::nullopt;
            }
            note.beats = *beats;
        }
        // Rests and hits take a length too, and their frequency stays 0.
        if (head == "-") {
            note.kind = SequenceNote::Kind::Rest;
        } else if (head == "x") {
            note.kind = SequenceNote::Kind::Hit;
        } else if (const auto frequency = noteFrequency(head)) {
            note.frequency = *frequency;
        } else {
            error = which + " is not a note; write a pitch such as C4, F#3 or Bb5, \"-\" for a rest or \"x\" for a noise hit";
            return std::nullopt;
        }
        notes.push_back(note);
    }
    return notes;
}

} // namespace mw
