/*
 * Reads a recorded run back from its text file, and writes one as the run goes. Loading goes line
 * by line: parseLine puts header records straight into the Replay and gathers events and actions
 * in a pending frame, which the next frame line closes and moves into replay.frames.
 * ReplayRecorder writes the same records, so eventLine and actionText have to agree with what
 * parseEvent and parseLine read. Its calls go start, then for each frame its events and actions
 * followed by frame, then finish.
 */
#include "platform/app/Replay.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/core/Printable.h"
#include "platform/core/TextFile.h"

namespace mw {

namespace {

constexpr const char* kFirstLine = "marshwick replay 1";

// The position of a name is the number of its InputEvent::Type: eventLine looks the name up by
// type and parseEvent turns the index back into one. The order therefore has to follow the enum.
constexpr std::array<const char*, 11> kEventTypes{
    "pointerdown", "pointerup", "pointermove", "keydown", "keyup", "paddown", "padup",
    "focuslost",   "focusgained", "resized",   "quit"};

// %a writes the exact binary value, 0.5 as 0x1p-1, so strtod in readDouble gets the same double
// back.
std::string hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// strtod sets errno on a range error but doesn't clear it on success, hence the reset first. The
// end test refuses a word with anything left over, such as "1.5x", and isfinite refuses inf and
// nan.
bool readDouble(std::istringstream& words, double& out) {
    std::string text;
    if (!(words >> text)) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

template <class T> bool readWhole(std::istringstream& words, T& out) {
    std::string text;
    if (!(words >> text)) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
    return ec == std::errc() && end == text.data() + text.size();
}

// The fields stand in the order in which parseEvent reads them. Key and pad button are written as
// their enum numbers, so reordering either enum would change what existing recordings mean.
std::string eventLine(long long frame, const InputEvent& e) {
    std::ostringstream out;
    out << "event " << frame << ' ' << kEventTypes[static_cast<std::size_t>(e.type)] << ' ' << hex(e.pixel.x) << ' '
        << hex(e.pixel.y) << ' ' << e.pointer << ' ' << static_cast<int>(e.key) << ' ' << e.repeat << ' ' << e.alt
        << ' ' << static_cast<int>(e.pad) << ' ' << e.width << ' ' << e.height;
    return out.str();
}

std::string parseEvent(std::istringstream& words, InputEvent& e) {
    std::string type;
    words >> type;
    std::size_t index = 0;
    while (index < kEventTypes.size() && type != kEventTypes[index]) ++index;
    if (index == kEventTypes.size()) return "unknown event type '" + type + "'";
    e.type = static_cast<InputEvent::Type>(index);
    double x = 0, y = 0;
    int key = 0, repeat = 0, alt = 0, pad = 0;
    if (!readDouble(words, x) || !readDouble(words, y) || !readWhole(words, e.pointer) || !readWhole(words, key) ||
        !readWhole(words, repeat) || !readWhole(words, alt) || !readWhole(words, pad) || !readWhole(words, e.width) ||
        !readWhole(words, e.height))
        return "an event needs x, y, pointer, key, repeat, alt, pad, width and height";
    if (key > static_cast<int>(Key::Other) || pad > static_cast<int>(PadButton::Other) || repeat > 1 || alt > 1)
        return "an event's key, pad button or flag is out of range";
    e.pixel = {static_cast<float>(x), static_cast<float>(y)};
    e.key = static_cast<Key>(key);
    e.pad = static_cast<PadButton>(pad);
    e.repeat = repeat == 1;
    e.alt = alt == 1;
    return {};
}

// parseLine hands this text to parseInputScript, so it has to be a valid script action, such as
// "click Btn_Play". %.9g keeps nine significant digits, enough for a float to read back unchanged.
std::string actionText(const InputAction& a) {
    std::string text = a.action;
    if (!a.name.empty()) text += " " + a.name;
    if (a.action == "slider") {
        char value[32];
        std::snprintf(value, sizeof value, "%.9g", a.value);
        text += std::string(" ") + value;
    }
    return text;
}

// One line of a replay, into `replay` and `pending` (the input of the frame being read).
std::string parseLine(const std::string& line, Replay& replay, ReplayFrame& pending) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    std::string extra;
    if (kind == "seed") {
        if (!readWhole(words, replay.seed)) return "'seed' needs a whole number";
    } else if (kind == "content") {
        if (!(words >> replay.contentHash)) return "'content' needs the content's hash";
    } else if (kind == "scene") {
        if (!(words >> replay.scene)) return "'scene' needs a scene name";
    } else if (kind == "setting") {
        std::string name, value;
        if (!(words >> name >> value)) return "'setting' needs a name and a value";
        replay.settings[name] = value;
    } else if (kind == "screen") {
        if (!readWhole(words, replay.screenWidth) || !readWhole(words, replay.screenHeight))
            return "'screen' needs a width and a height";
    } else if (kind == "pref") {
        PrefStore::Entry entry{};
        std::string type;
        if (!(words >> entry.key >> type)) return "'pref' needs a key, a type and a value";
        entry.isFloat = type == "f";
        double value = 0;
        // An 'f' whose number is bad goes on to the second test, where a type other than 'i'
        // fails, so both types share one error.
        if (type == "f" && readDouble(words, value))
            entry.floatValue = static_cast<float>(value);
        else if (type != "i" || !readWhole(words, entry.intValue))
            return "'pref' needs 'i' and a whole number or 'f' and a number";
        replay.prefs.push_back(entry);
    } else if (kind == "event" || kind == "action" || kind == "frame") {
        // Frames are numbered from 0 without gaps: once frames 0 to 11 are closed, size() is 12
        // and the next event, action or frame line has to name 12.
        long long frame = 0;
        if (!readWhole(words, frame) || frame != static_cast<long long>(replay.frames.size()))
            return "'" + kind + "' names frame " + std::to_string(frame) + ", but the next frame is " +
                   std::to_string(replay.frames.size());
        if (kind == "event") {
            InputEvent e;
            if (std::string why = parseEvent(words, e); !why.empty()) return why;
            pending.events.push_back(e);
        } else if (kind == "action") {
            std::string rest;
            std::getline(words, rest);
            // rest still begins with the space after the frame number, so this makes a script line
            // of a time and an action, "0 click Btn_Play". The 0 only fills the place of the time;
            // the action goes into the pending frame.
            const InputScript one = parseInputScript("0" + rest, "action");
            if (!one.error.empty() || one.actions.size() != 1) return "not an input action: '" + rest + "'";
            pending.actions.push_back(one.actions.front());
        } else {
            if (!readDouble(words, pending.delta) || pending.delta <= 0) return "'frame' needs a length above 0";
            replay.frames.push_back(std::move(pending));
            // A moved-from frame is left in no certain state, so it is reset; otherwise input
            // could carry over into the next frame.
            pending = {};
        }
        return {};
    } else {
        return "unknown record '" + kind + "'";
    }
    if (words >> extra) return "unexpected '" + extra + "'";
    return {};
}

} // namespace

// replay has to come in fresh, since prefs and frames are appended and frame numbers are checked
// against the frames already there. When this returns false it may be partly filled.
bool loadReplay(const std::string& path, Replay& replay, std::string& error) {
    std::string text;
    const TextFileRules rules{"the replay file", kMaxReplayBytes, "that is longer than any recorded run"};
    if (!readTextFile(path, rules, text, error)) {
        error = printable(path + ": " + error);
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    ReplayFrame pending;
    while (std::getline(lines, line)) {
        // Blank lines are counted too, so the number in an error is the line in the file.
        ++number;
        std::string why;
        if (number == 1)
            why = line == kFirstLine ? "" : "not a marshwick replay (the first line is not '" + std::string(kFirstLine) + "')";
        else if (!line.empty())
            why = parseLine(line, replay, pending);
        if (!why.empty()) {
            error = printable(path + ":" + std::to_string(number) + ": " + why);
            return false;
        }
    }
    if (number == 0) {
        error = printable(path + ": the replay file is empty");
        return false;
    }
    if (replay.scene.empty() || replay.contentHash.empty()) {
        error = printable(path + ": the replay names no scene or no content hash");
        return false;
    }
    if (!pending.events.empty() || !pending.actions.empty()) {
        error = printable(path + ": the replay ends inside a frame (input with no 'frame' line after it)");
        return false;
    }
    return true;
}

// Closes a file that is still open but drops the result; call finish first to learn whether the
// recording was kept.
ReplayRecorder::~ReplayRecorder() { finish(); }

bool ReplayRecorder::start(const std::string& path, const Replay& header) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error_ = std::strerror(errno);
        return false;
    }
    line(kFirstLine);
    line("seed " + std::to_string(header.seed));
    line("content " + header.contentHash);
    line("scene " + header.scene);
    for (const auto& [name, value] : header.settings) line("setting " + name + " " + value);
    line("screen " + std::to_string(header.screenWidth) + " " + std::to_string(header.screenHeight));
    for (const PrefStore::Entry& e : header.prefs)
        line("pref " + e.key + (e.isFloat ? " f " + hex(e.floatValue) : " i " + std::to_string(e.intValue)));
    return error_.empty();
}

void ReplayRecorder::event(long long frame, const InputEvent& e) { line(eventLine(frame, e)); }

void ReplayRecorder::action(long long frame, const InputAction& a) {
    line("action " + std::to_string(frame) + " " + actionText(a));
}

void ReplayRecorder::frame(long long frame, double delta) { line("frame " + std::to_string(frame) + " " + hex(delta)); }

void ReplayRecorder::line(const std::string& text) {
    // After the first failure nothing more is written, so error_ keeps the first cause.
    if (!file_ || !error_.empty()) return;
    if (std::fputs(text.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF) error_ = std::strerror(errno);
}

bool ReplayRecorder::finish() {
    if (file_) {
        // Both calls are made whatever the first returns, so the file is closed even after a
        // failed flush. Clearing file_ lets a second finish, as from the destructor, just return
        // the same result.
        const bool flushed = std::fflush(file_) == 0;
        const bool closed = std::fclose(file_) == 0;
        if ((!flushed || !closed) && error_.empty()) error_ = std::strerror(errno);
        file_ = nullptr;
    }
    return error_.empty();
}

} // namespace mw
