#pragma once
// A run kept so that it can be played again exactly: the seed, the content it ran on (by
// hash), the scene, the platform settings, the stored preferences it started from, and for
// every frame its length and the input that reached the game in it (the window's events and
// scripted actions). Frames are recorded with their real length, so a windowed run of a
// player replays in a headless run to the same state.
//
// The file is text, one record a line, numbers that must come back exactly as hex floats:
//   marshwick replay 1
//   seed 24301                     content 9f3c...          scene TitScrn
//   setting platform iOS           screen 1280 720          pref MusVol f 0x1p-1
//   event 12 keydown ...           action 40 click Btn_Play  frame 12 0x1.47ae147ae147bp-7
// `event` and `action` lines belong to the frame whose `frame` line follows them.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"
#include "platform/storage/PrefStore.h"
#include "platform/window/InputEvents.h"

namespace mw {

struct ReplayFrame {
    double delta = 0;
    InputEvents events;
    std::vector<InputAction> actions;
};

struct Replay {
    std::uint64_t seed = 0;
    std::string contentHash;
    std::string scene;
    std::map<std::string, std::string> settings; // run settings that change what the game does
    int screenWidth = 0, screenHeight = 0;
    std::vector<PrefStore::Entry> prefs;
    std::vector<ReplayFrame> frames;
};

inline constexpr std::size_t kMaxReplayBytes = std::size_t{256} << 20;

// The replay in `path`; false with `error` ("FILE:LINE: what") when it cannot be read or is
// not a replay.
bool loadReplay(const std::string& path, Replay& replay, std::string& error);

// Writes a replay as the run goes. Every write is checked: a recording that could not be kept
// must not pass for one that was.
class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    ~ReplayRecorder();

    // Creates the file and writes everything but the frames; false with `error()` set.
    bool start(const std::string& path, const Replay& header);
    void event(long long frame, const InputEvent& event);
    void action(long long frame, const InputAction& action);
    void frame(long long frame, double delta);
    // Closes the file; false when any write, the flush or the close failed.
    bool finish();
    const std::string& error() const { return error_; }

private:
    void line(const std::string& text);
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
};

} // namespace mw
