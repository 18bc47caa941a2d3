#pragma once
// Which tweens each object has, so that what concerns one object (its destruction, killAll,
// a to-tween taking over axes) touches its own few tweens instead of every tween in the
// world. Kept by the object's slot number, whose generation tells a reused slot from the
// object that had it. Private to the tween layer.
#include <cstdint>
#include <vector>

#include "platform/core/Handles.h"

namespace mw::detail {

class TweensByObject {
public:
    void add(ObjectId object, std::uint64_t tween);
    void remove(ObjectId object, std::uint64_t tween);
    // The object's tweens in creation order, dead ones not yet removed included.
    const std::vector<std::uint64_t>& of(ObjectId object) const;
    void forget(ObjectId object);

private:
    struct Entry {
        std::uint32_t generation = 0;
        std::vector<std::uint64_t> tweens;
    };
    Entry* entryOf(ObjectId object);

    std::vector<Entry> entries_; // by slot index
};

} // namespace mw::detail
