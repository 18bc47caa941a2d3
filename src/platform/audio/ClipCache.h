#pragma once
// The game's sounds, synthesised when first asked for or, ahead of that, by a worker thread
// of their own once it is started, so that start-up waits for no clip and the first frame only
// for the clips it plays. A music loop takes far longer to make than the rest of the palette
// together.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/Recipe.h"

namespace mw {

class ClipCache {
public:
    // Until startWorker(), each clip is made when it is taken.
    ClipCache(std::vector<SoundRecipe> recipes, int sampleRate);
    // Starts making the clips not yet taken on a worker thread, in name order (once; later
    // calls do nothing). The game starts it once its first frame is shown: made any earlier,
    // the clips would take the processor from the start itself.
    void startWorker();
    // Does not wait for the worker: it finishes the clip in hand on its own and stops, so that
    // closing the game never waits for a music loop nobody will hear.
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
    // What the worker shares with the cache; it lives as long as either of them.
    struct Shared {
        int sampleRate = 0;
        std::vector<Entry> entries; // by name; only the states and clips change
        std::mutex mutex;
        std::condition_variable made;
        bool stopping = false;
    };
    Entry* entry(const std::string& name) const;
    static void work(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    bool working_ = false;
};

} // namespace mw
