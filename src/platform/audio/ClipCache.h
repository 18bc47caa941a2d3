#pragma once
// The game's sounds, synthesised when first asked for or, ahead of that, by a worker thread
// of their own, so that start-up waits for no clip and the first frame only for the clips it
// plays. A music loop takes far longer to make than the rest of the palette together.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/Recipe.h"

namespace mw {

class ClipCache {
public:
    // Starts making the clips in the background at once.
    ClipCache(std::vector<SoundRecipe> recipes, int sampleRate);
    ~ClipCache();
    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;

    bool has(const std::string& name) const;
    // The clip's samples, made now on the calling thread if the worker has not started on them,
    // awaited if it has; nothing for a name without a recipe or one already taken. Each clip is
    // handed out once: the caller keeps what it makes of it.
    std::optional<Clip> take(const std::string& name);

private:
    enum class State { Waiting, Making, Made, Taken };
    struct Entry {
        SoundRecipe recipe;
        State state = State::Waiting;
        Clip clip;
    };
    Entry* entry(const std::string& name);
    const Entry* entry(const std::string& name) const;
    void work();

    const int sampleRate_;
    std::vector<Entry> entries_; // by name
    mutable std::mutex mutex_;
    std::condition_variable made_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace mw
