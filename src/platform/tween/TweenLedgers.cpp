#include "platform/tween/TweenLedgers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace mw::detail {

namespace {

glm::dvec3 identity(Channel c) { return c == Channel::Scale ? glm::dvec3(1) : glm::dvec3(0); }

glm::dvec3 combine(Channel c, const glm::dvec3& a, const glm::dvec3& b) { return c == Channel::Scale ? a * b : a + b; }

Vec3 readVector(const SceneObject& o, Channel c) { return c == Channel::Scale ? o.localScale() : o.localPosition(); }

// Turns to a rotation; whole turns are dropped first so that they come out as no rotation
// exactly, however many there have been.
Quat turnsToRotation(const glm::dvec3& turns) {
    const glm::dvec3 part = turns - glm::floor(turns);
    return quatFromEuler(Vec3(part * 360.0));
}

} // namespace

TweenLedgers::Ledger TweenLedgers::open(const SceneObject& object, Channel channel) {
    Ledger l;
    l.settled = identity(channel);
    if (channel == Channel::Rotation) {
        l.baseRotation = l.writtenRotation = object.localRotation();
    } else {
        l.written = readVector(object, channel);
        l.base = glm::dvec3(l.written);
    }
    return l;
}

glm::dvec3 TweenLedgers::combinedShares(const Ledger& l, Channel channel) {
    glm::dvec3 all = identity(channel);
    for (const auto& [tween, share] : l.shares) all = combine(channel, all, share);
    return all;
}

void TweenLedgers::rebase(Ledger& l, const SceneObject& object, Channel channel) {
    // The new base is what is there now, and `settled` cancels the running shares so that the
    // value does not jump: from here on only their further change is added.
    const glm::dvec3 running = combinedShares(l, channel);
    if (channel == Channel::Rotation) {
        if (object.localRotation() == l.writtenRotation) return;
        l.baseRotation = object.localRotation();
        l.settled = -running;
        return;
    }
    const Vec3 now = readVector(object, channel);
    for (int i = 0; i < 3; ++i) {
        if (now[i] == l.written[i]) continue;
        l.base[i] = now[i];
        if (channel == Channel::Scale)
            l.settled[i] = running[i] != 0 ? 1 / running[i] : 1; // a share of 0 has nothing to undo
        else
            l.settled[i] = -running[i];
    }
}

void TweenLedgers::write(Ledger& l, SceneObject& object, Channel channel) {
    const glm::dvec3 total = combine(channel, l.settled, combinedShares(l, channel));
    switch (channel) {
    case Channel::Position:
        object.setLocalPosition(Vec3(l.base + total));
        l.written = object.localPosition();
        break;
    case Channel::Scale:
        object.setLocalScale(Vec3(l.base * total));
        l.written = object.localScale();
        break;
    case Channel::Rotation:
        object.setLocalRotation(l.baseRotation * turnsToRotation(total));
        l.writtenRotation = object.localRotation();
        break;
    }
}

void TweenLedgers::contribute(SceneObject& object, Channel channel, std::uint64_t tween, const glm::dvec3& share) {
    auto [it, opened] = ledgers_.try_emplace(keyOf(object.id(), channel));
    Ledger& l = it->second;
    if (opened)
        l = open(object, channel);
    else
        rebase(l, object, channel);
    auto mine = std::find_if(l.shares.begin(), l.shares.end(), [tween](const auto& s) { return s.first == tween; });
    if (mine == l.shares.end())
        l.shares.emplace_back(tween, share);
    else
        mine->second = share;
    write(l, object, channel);
}

void TweenLedgers::overwritten(SceneObject& object, Channel channel) {
    auto it = ledgers_.find(keyOf(object.id(), channel));
    if (it == ledgers_.end()) return;
    Ledger& l = it->second;
    const Vec3 now = readVector(object, channel);
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        if (now[i] == l.written[i]) continue;
        l.base[i] = now[i];
        l.settled[i] = identity(channel)[i];
        changed = true;
    }
    if (changed) write(l, object, channel);
}

void TweenLedgers::settle(ObjectId object, Channel channel, std::uint64_t tween) {
    auto it = ledgers_.find(keyOf(object, channel));
    if (it == ledgers_.end()) return;
    Ledger& l = it->second;
    auto mine = std::find_if(l.shares.begin(), l.shares.end(), [tween](const auto& s) { return s.first == tween; });
    if (mine == l.shares.end()) return;
    l.settled = combine(channel, l.settled, mine->second);
    l.shares.erase(mine);
    if (l.shares.empty()) ledgers_.erase(it);
}

void TweenLedgers::forget(ObjectId object) {
    for (Channel c : {Channel::Position, Channel::Scale, Channel::Rotation}) ledgers_.erase(keyOf(object, c));
}

} // namespace mw::detail
