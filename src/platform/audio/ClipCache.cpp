/*
 * Makes each clip once, on whichever thread claims it first. Under the mutex, take or the worker
 * moves an entry from Waiting to Making, and then synthesises with the mutex released. The
 * worker's clips pass through Made before they are Taken. The list of entries is fixed after
 * construction, so names can be searched without the lock and Entry pointers stay valid.
 */
#include "platform/audio/ClipCache.h"

#include <algorithm>
#include <thread>

#include "platform/audio/Synth.h"

namespace mw {

ClipCache::ClipCache(std::vector<SoundRecipe> recipes, int sampleRate) : shared_(std::make_shared<Shared>()) {
    // entry() does a binary search by name, so the order matters.
    std::sort(recipes.begin(), recipes.end(), [](const SoundRecipe& a, const SoundRecipe& b) { return a.name < b.name; });
    shared_->sampleRate = sampleRate;
    shared_->entries.reserve(recipes.size());
    for (SoundRecipe& r : recipes) shared_->entries.push_back({std::move(r), State::Waiting, {}});
}

void ClipCache::startWorker() {
    if (working_) return;
    working_ = true;
    // The thread holds its own reference to the shared state and never touches the cache, which
    // may be destroyed first.
    std::thread([shared = shared_] { work(shared); }).detach();
}

ClipCache::~ClipCache() {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
}

ClipCache::Entry* ClipCache::entry(const std::string& name) const {
    auto& entries = shared_->entries;
    const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                     [](const Entry& e, const std::string& n) { return e.recipe.name < n; });
    return it != entries.end() && it->recipe.name == name ? &*it : nullptr;
}

bool ClipCache::has(const std::string& name) const { return entry(name) != nullptr; }

std::optional<Clip> ClipCache::take(const std::string& name) {
    Entry* e = entry(name);
    if (!e) return std::nullopt;
    std::unique_lock lock(shared_->mutex);
    if (e->state == State::Waiting) {
        e->state = State::Making;
        // Unlocked while synthesising, so the worker can go on claiming other clips.
        lock.unlock();
        Clip clip = synthesise(e->recipe, shared_->sampleRate);
        lock.lock();
        e->state = State::Taken;
        return clip;
    }
    // Returns at once for Made or Taken; only a clip still being made is waited for.
    shared_->made.wait(lock, [e] { return e->state != State::Making; });
    if (e->state == State::Taken) return std::nullopt;
    e->state = State::Taken;
    return std::move(e->clip);
}

void ClipCache::work(const std::shared_ptr<Shared>& shared) {
    for (Entry& e : shared->entries) {
        {
            std::lock_guard lock(shared->mutex);
            // Looked at once per clip, so a clip already begun is finished.
            if (shared->stopping) return;
            if (e.state != State::Waiting) continue;
            e.state = State::Making;
        }
        Clip clip = synthesise(e.recipe, shared->sampleRate);
        {
            std::lock_guard lock(shared->mutex);
            e.clip = std::move(clip);
            e.state = State::Made;
        }
        shared->made.notify_all();
    }
}

} // namespace mw
