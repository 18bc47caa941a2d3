#include "platform/tween/TweenLedgers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace mw::detail {

namespace {

glm::dvec3 identity(Channel c) { return c == Channel::Scale ? glm::dvec3(1) : glm::dvec3(0); }

glm::dvec3 combine(Channel c, const glm::dvec3& a, const glm::dvec3& b) { return c == Channel::Scale ? a * b : a + b; }

Vec3 readVector(const SceneObject& o, Channel c) { return c == Channel::Scale ? o.localScale() : o.localPosition(); }

// The channel's value as stored. A ledger's own write is the only one kept back on its channel,
// so this is the value itself unless that ledger is pending, and then it is still `written`,
// which is what a re-base compares with: it never needs another channel's write made first.
Vec3 storedVector(const SceneObject& o, Channel c) {
    return c == Channel::Scale ? o.storedLocalScale() : o.storedLocalPosition();
}

// Turns to a rotation; whole turns are dropped first so that they come out as no rotation
// exactly, however many there have been.
Quat turnsToRotation(const glm::dvec3& turns) {
    glm::dvec3 part(0);
    for (int i = 0; i < 3; ++i)
        if (turns[i] != 0) part[i] = turns[i] - std::floor(turns[i]); // a zero of either sign leaves +0
    return quatFromEuler(Vec3(part * 360.0));
}

} // namespace

TweenLedgers::Ledger* TweenLedgers::find(ObjectId object, Channel channel) {
    if (object.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[object.index];
    if (slot.generation != object.generation) return nullptr;
    const std::int32_t place = slot.ledger[static_cast<std::size_t>(channel)];
    return place == kNone ? nullptr : &ledgers_[static_cast<std::size_t>(place)];
}

TweenLedgers::Slot& TweenLedgers::slotFor(ObjectId id) {
    if (id.index >= slots_.size()) slots_.resize(id.index + 1);
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) {
        // A new object in the slot: the last one's ledgers were closed when it went.
        for (Channel c : {Channel::Position, Channel::Scale, Channel::Rotation}) close(slot, c);
        slot.kept = {};
        slot.generation = id.generation;
    }
    return slot;
}

TweenLedgers::Ledger& TweenLedgers::open(const SceneObject& object, Channel channel) {
    Slot& slot = slotFor(object.id());
    std::int32_t place;
    if (free_.empty()) {
        place = static_cast<std::int32_t>(ledgers_.size());
        ledgers_.emplace_back();
    } else {
        place = free_.back();
        free_.pop_back();
    }
    slot.ledger[static_cast<std::size_t>(channel)] = place;
    Ledger& l = ledgers_[static_cast<std::size_t>(place)];
    l.shares.clear();
    l.pending = false;
    l.settled = identity(channel);
    if (channel == Channel::Rotation) {
        l.baseRotation = l.writtenRotation = object.localRotation();
    } else {
        l.written = readVector(object, channel);
        l.base = glm::dvec3(l.written);
    }
    return l;
}

void TweenLedgers::close(Slot& slot, Channel channel) {
    std::int32_t& place = slot.ledger[static_cast<std::size_t>(channel)];
    if (place == kNone) return;
    free_.push_back(place);
    place = kNone;
}

glm::dvec3 TweenLedgers::combinedShares(const Ledger& l, Channel channel) {
    glm::dvec3 all = identity(channel);
    for (const Share& s : l.shares) all = combine(channel, all, s.value);
    return all;
}

void TweenLedgers::rebase(Ledger& l, const SceneObject& object, Channel channel) {
    // The new base is what is there now, and `settled` cancels the running shares so that the
    // value does not jump: from here on only their further change is added.
    if (channel == Channel::Rotation) {
        if (object.storedLocalRotation() == l.writtenRotation) return;
        l.baseRotation = object.storedLocalRotation();
        l.settled = -combinedShares(l, channel);
        return;
    }
    const Vec3 now = storedVector(object, channel);
    if (now == l.written) return;
    const glm::dvec3 running = combinedShares(l, channel);
    for (int i = 0; i < 3; ++i) {
        if (now[i] == l.written[i]) continue;
        l.base[i] = now[i];
        if (channel == Channel::Scale)
            l.settled[i] = running[i] != 0 ? 1 / running[i] : 1; // a share of 0 has nothing to undo
        else
            l.settled[i] = -running[i];
    }
}

void TweenLedgers::write(Ledger& l, SceneObject& object, Channel channel, const glm::dvec3& shares) {
    switch (channel) {
    case Channel::Position: writeOn<Channel::Position>(l, object, shares); break;
    case Channel::Scale: writeOn<Channel::Scale>(l, object, shares); break;
    case Channel::Rotation: writeOn<Channel::Rotation>(l, object, shares); break;
    }
}

template <Channel C> void TweenLedgers::writeOn(Ledger& l, SceneObject& object, const glm::dvec3& shares) {
    const glm::dvec3 total = combine(C, l.settled, shares);
    if constexpr (C == Channel::Position) {
        object.setLocalPosition(Vec3(l.base + total));
        l.written = object.localPosition();
    } else if constexpr (C == Channel::Scale) {
        object.setLocalScale(Vec3(l.base * total));
        l.written = object.localScale();
    } else {
        object.setLocalRotation(l.baseRotation * turnsToRotation(total));
        l.writtenRotation = object.localRotation();
    }
}

void TweenLedgers::contribute(SceneObject& object, Channel channel, std::uint64_t tween, const glm::dvec3& share) {
    // The writes kept back on the object come first, as they would have come before this one.
    object.writePendingPose();
    // Once per by-tween per frame (a car's every wheel): the channel is dispatched on once, so
    // that the sums and the write below are each channel's own straight-line code.
    switch (channel) {
    case Channel::Position: contributeOn<Channel::Position>(object, tween, share); break;
    case Channel::Scale: contributeOn<Channel::Scale>(object, tween, share); break;
    case Channel::Rotation: contributeOn<Channel::Rotation>(object, tween, share); break;
    }
}

template <Channel C>
void TweenLedgers::contributeOn(SceneObject& object, std::uint64_t tween, const glm::dvec3& share) {
    Ledger* found = find(object.id(), C);
    if (found)
        rebase(*found, object, C);
    Ledger& l = found ? *found : open(object, C);
    // The tween's share is set and all the shares combined in one walk, in the ledger's order.
    // The usual ledger holds one share, this tween's own (a wheel alone on its rotation): the
    // same sum, identity combined with the share, without the walk.
    glm::dvec3 all = identity(C);
    if (l.shares.size() == 1 && l.shares.front().tween.id == tween) {
        l.shares.front().value = share;
        all = combine(C, all, share);
        writeOn<C>(l, object, all);
        return;
    }
    bool listed = false;
    for (Share& s : l.shares) {
        if (s.tween.id == tween) {
            s.value = share;
            listed = true;
        }
        all = combine(C, all, s.value);
    }
    if (!listed) {
        l.shares.push_back({{tween, 0}, share});
        all = combine(C, all, share);
    }
    writeOn<C>(l, object, all);
}

bool TweenLedgers::defer(SceneObject& object, Channel channel, std::uint64_t tween) {
    switch (channel) {
    case Channel::Position: return deferOn<Channel::Position>(object, tween);
    case Channel::Scale: return deferOn<Channel::Scale>(object, tween);
    case Channel::Rotation: return deferOn<Channel::Rotation>(object, tween);
    }
    return false;
}

template <Channel C> bool TweenLedgers::deferOn(SceneObject& object, std::uint64_t tween) {
    Ledger* found = find(object.id(), C);
    if (!found) return false;
    Ledger& l = *found;
    if (l.pending) {
        // Listed already: a pending ledger holds only shares that have been written once.
        object.markPoseWritePending();
        return true;
    }
    const bool listed = (l.shares.size() == 1 && l.shares.front().tween.id == tween) ||
                        std::any_of(l.shares.begin(), l.shares.end(), [tween](const Share& s) { return s.tween.id == tween; });
    if (!listed) return false;
    // What contribute() does before it sets the share: take an outside change as the new base,
    // with the shares as last written (none is behind while the ledger is not pending).
    rebase(l, object, C);
    l.pending = true;
    object.markPoseWritePending();
    return true;
}

bool TweenLedgers::keepWrite(SceneObject& object, Channel channel, TweenRef tween) {
    Slot& slot = slotFor(object.id());
    const auto c = static_cast<std::size_t>(channel);
    if (slot.ledger[c] != kNone) return false;
    if (slot.kept[c].id != 0 && slot.kept[c].id != tween.id) return false;
    slot.kept[c] = tween;
    object.markPoseWritePending();
    return true;
}

bool TweenLedgers::dropOwnPending(SceneObject& object, Channel channel, std::uint64_t tween) {
    const ObjectId id = object.id();
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return false;
    Slot& slot = slots_[id.index];
    const auto c = static_cast<std::size_t>(channel);
    if (slot.ledger[c] == kNone) {
        if (slot.kept[c].id != tween) return false;
        slot.kept[c] = {};
        return true;
    }
    // While it is pending the value is still `written`, which is what the next write's
    // re-base compares with: the next write is the same with or without this one first.
    Ledger& l = ledgers_[static_cast<std::size_t>(slot.ledger[c])];
    if (!l.pending || l.shares.size() != 1 || l.shares.front().tween.id != tween) return false;
    l.pending = false;
    return true;
}

bool TweenLedgers::anyKeptBack(const SceneObject& object) const {
    const ObjectId id = object.id();
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return false;
    const Slot& slot = slots_[id.index];
    for (std::size_t c = 0; c < 3; ++c) {
        if (slot.kept[c].id != 0) return true;
        if (slot.ledger[c] != kNone && ledgers_[static_cast<std::size_t>(slot.ledger[c])].pending) return true;
    }
    return false;
}

void TweenLedgers::overwritten(SceneObject& object, Channel channel) {
    Ledger* found = find(object.id(), channel);
    if (!found) return;
    Ledger& l = *found;
    const Vec3 now = readVector(object, channel);
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        if (now[i] == l.written[i]) continue;
        l.base[i] = now[i];
        l.settled[i] = identity(channel)[i];
        changed = true;
    }
    if (changed) write(l, object, channel, combinedShares(l, channel));
}

void TweenLedgers::settle(ObjectId object, Channel channel, std::uint64_t tween) {
    Ledger* found = find(object, channel);
    if (!found) return;
    Ledger& l = *found;
    auto mine = std::find_if(l.shares.begin(), l.shares.end(), [tween](const Share& s) { return s.tween.id == tween; });
    if (mine == l.shares.end()) return;
    l.settled = combine(channel, l.settled, mine->value);
    l.shares.erase(mine);
    if (l.shares.empty()) close(slots_[object.index], channel);
}

void TweenLedgers::restart(ObjectId object, Channel channel, std::uint64_t tween) {
    Ledger* found = find(object, channel);
    if (!found) return;
    Ledger& l = *found;
    if (l.pending || l.shares.size() != 1 || l.shares.front().tween.id != tween) {
        settle(object, channel, tween);
        return;
    }
    // open() reads the value back, which is what the write just made left (`written`); the
    // share is set by the next write before anything sees it.
    l.settled = identity(channel);
    if (channel == Channel::Rotation)
        l.baseRotation = l.writtenRotation;
    else
        l.base = glm::dvec3(l.written);
}

void TweenLedgers::forget(ObjectId object) {
    if (object.index >= slots_.size()) return;
    Slot& slot = slots_[object.index];
    if (slot.generation != object.generation) return;
    for (Channel c : {Channel::Position, Channel::Scale, Channel::Rotation}) close(slot, c);
    slot.kept = {};
}

} // namespace mw::detail
