#include "platform/tween/TweensByObject.h"

#include <algorithm>

namespace mw::detail {

namespace {
const std::vector<std::uint64_t> kNoTweens;
}

TweensByObject::Entry* TweensByObject::entryOf(ObjectId object) {
    if (object.index >= entries_.size()) return nullptr;
    Entry& e = entries_[object.index];
    return e.generation == object.generation ? &e : nullptr;
}

void TweensByObject::add(ObjectId object, std::uint64_t tween) {
    if (object.index >= entries_.size()) entries_.resize(object.index + 1);
    Entry& e = entries_[object.index];
    if (e.generation != object.generation) {
        // A new object in the slot: the last one's list was emptied when it went.
        e.generation = object.generation;
        e.tweens.clear();
    }
    e.tweens.push_back(tween); // ids only grow, so the list stays in creation order
}

void TweensByObject::remove(ObjectId object, std::uint64_t tween) {
    if (Entry* e = entryOf(object)) {
        auto it = std::find(e->tweens.begin(), e->tweens.end(), tween);
        if (it != e->tweens.end()) e->tweens.erase(it);
    }
}

const std::vector<std::uint64_t>& TweensByObject::of(ObjectId object) const {
    if (object.index >= entries_.size()) return kNoTweens;
    const Entry& e = entries_[object.index];
    return e.generation == object.generation ? e.tweens : kNoTweens;
}

void TweensByObject::forget(ObjectId object) {
    if (Entry* e = entryOf(object)) e->tweens.clear();
}

} // namespace mw::detail
