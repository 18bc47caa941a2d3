#pragma once
// Code listeners of an interface event (a click, a selection, a slider's new value).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace mw {

template <class... Args> class Listeners {
public:
    using Id = std::uint64_t;

    // The id to remove it by. An empty function is not added and gets 0, which no listener has.
    Id addListener(std::function<void(Args...)> fn) {
        if (!fn) return 0;
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    bool removeListener(Id id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void removeAllListeners() { entries_.clear(); }
    std::size_t count() const { return entries_.size(); }

    // In the order they were added. A listener may add or remove listeners: one added now
    // waits for the next event, and one removed now does not run, even later in this one.
    void invoke(Args... args) {
        std::vector<Id> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) ids.push_back(e.id);
        for (Id id : ids) {
            auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == entries_.end()) continue;
            auto fn = it->fn; // a copy: the listener may remove itself while it runs
            fn(args...);
        }
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

} // namespace mw
