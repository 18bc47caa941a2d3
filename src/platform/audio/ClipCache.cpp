#include "platform/audio/ClipCache.h"

#include <algorithm>

#include "platform/audio/Synth.h"

namespace mw {

ClipCache::ClipCache(std::vector<SoundRecipe> recipes, int sampleRate) : sampleRate_(sampleRate) {
    std::sort(recipes.begin(), recipes.end(), [](const SoundRecipe& a, const SoundRecipe& b) { return a.name < b.name; });
    entries_.reserve(recipes.size());
    for (SoundRecipe& r : recipes) entries_.push_back({std::move(r), State::Waiting, {}});
    worker_ = std::thread([this] { work(); });
}

ClipCache::~ClipCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    worker_.join();
}

const ClipCache::Entry* ClipCache::entry(const std::string& name) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                                     [](const Entry& e, const std::string& n) { return e.recipe.name < n; });
    return it != entries_.end() && it->recipe.name == name ? &*it : nullptr;
}

ClipCache::Entry* ClipCache::entry(const std::string& name) {
    return const_cast<Entry*>(static_cast<const ClipCache*>(this)->entry(name));
}

bool ClipCache::has(const std::string& name) const { return entry(name) != nullptr; }

std::optional<Clip> ClipCache::take(const std::string& name) {
    Entry* e = entry(name);
    if (!e) return std::nullopt;
    std::unique_lock lock(mutex_);
    if (e->state == State::Waiting) {
        e->state = State::Making;
        lock.unlock();
        Clip clip = synthesise(e->recipe, sampleRate_);
        lock.lock();
        e->state = State::Taken;
        return clip;
    }
    made_.wait(lock, [e] { return e->state != State::Making; });
    if (e->state == State::Taken) return std::nullopt;
    e->state = State::Taken;
    return std::move(e->clip);
}

void ClipCache::work() {
    // The recipes stay as they are from construction on, so only the states need the lock.
    for (Entry& e : entries_) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            if (e.state != State::Waiting) continue;
            e.state = State::Making;
        }
        Clip clip = synthesise(e.recipe, sampleRate_);
        {
            std::lock_guard lock(mutex_);
            e.clip = std::move(clip);
            e.state = State::Made;
        }
        made_.notify_all();
    }
}

} // namespace mw
