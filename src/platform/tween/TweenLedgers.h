#pragma once
// How by-tweens add up without drift. Each by-tween keeps its share of the change so far
// (an offset, a scale factor or a number of turns) in the ledger of its object and channel,
// and the ledger writes base (+ or x) every share. Adding each frame's increment straight
// into the object's float values would round on every frame, so two scale-bys of 0.8 and
// 1.2 would end a few float steps off 0.96; this way the end value is rounded once.
//
// A ledger takes the value it finds as its base, and takes a new base whenever the value is
// not what it last wrote (code or a to-tween changed it), which is the same as adding the
// increments to whatever is there.
//
// A by-tween in the middle of a leg may instead keep its write back (defer): it marks the ledger
// and the object pending, and the write is made by writePending() when something reads or
// writes the object's pose (SceneObject calls back through the world's PendingPoseWriter); the
// tweens then bring each share that is behind up to its tween's time. A to-tween of a channel
// on which no ledger is open may keep its write back too (keepWrite): what it writes then is
// worked out from the tween and the axes it does not drive, which nothing changes unseen. The value is a function of
// the base, the settled shares and the shares alone, so the one late write is bit for bit the
// last of the writes it stands for, as long as every other use of the ledger (a re-base, a
// settle, a to-tween's overwrite, a forget) comes after it; each does, as each reads or writes
// the object first, or writes it explicitly.
// Private to the tween layer.
#include <cstdint>
#include <array>
#include <utility>
#include <vector>

#include "platform/core/Handles.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace mw::detail {

// Position shares add (local position), scale shares multiply (local scale), rotation shares
// are turns about the object's own axes.
enum class Channel : std::uint8_t { Position, Scale, Rotation };

// A tween as the ledgers name it: its id, and where the tweens last found it (theirs to keep
// up; the ledgers only hold it), so that a kept-back write needs no search to find its tween.
struct TweenRef {
    std::uint64_t id = 0;
    std::uint32_t hint = 0;
};

class TweenLedgers {
public:
    // Sets the tween's share and writes the object's value.
    void contribute(SceneObject& object, Channel channel, std::uint64_t tween, const glm::dvec3& share);
    // Keeps the tween's write back, marking its ledger and the object pending; the caller
    // brings the tween's share up to date when writePending asks. False (and nothing done)
    // when the tween has no share in a ledger yet, which contribute() opens.
    bool defer(SceneObject& object, Channel channel, std::uint64_t tween);
    // Keeps a to-tween's write of the channel back, marking the object pending. False
    // (and nothing done) when a ledger is open on the channel (its shares go on top of what
    // is there, so the write must be made first) or another tween's write is kept back on it.
    bool keepWrite(SceneObject& object, Channel channel, TweenRef tween);
    // Forgets the tween's own kept-back write, for a tween about to write the channel over at
    // the end of its leg: true when that write would be its alone (the ledger's only share, or
    // its to-tween write), so that making it first would change nothing the next write leaves.
    // False (and nothing done) when the write holds other tweens' shares.
    bool dropOwnPending(SceneObject& object, Channel channel, std::uint64_t tween);
    // Whether any write is still kept back on the object (a pending ledger or a to-tween's).
    bool anyKeptBack(const SceneObject& object) const;
    // Makes the writes kept back on the object: on each pending ledger, after `refresh(tween,
    // share)` has been called on each of its shares (to set those that are behind); on each
    // channel with a to-tween's write kept back, `writeKept(tween)`, which writes it.
    template <class Refresh, class WriteKept>
    void writePending(SceneObject& object, Refresh&& refresh, WriteKept&& writeKept) {
        const ObjectId id = object.id();
        if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
        for (std::size_t c = 0; c < 3; ++c) {
            // Looked up again each time: nothing below opens a ledger, but it costs nothing.
            Slot& slot = slots_[id.index];
            if (slot.ledger[c] != kNone) {
                Ledger& l = ledgers_[static_cast<std::size_t>(slot.ledger[c])];
                if (!l.pending) continue;
                l.pending = false;
                for (Share& s : l.shares) refresh(s.tween, s.value);
                // The sum contribute() would have made at the last share set: the same shares
                // in the same order, so the same bits.
                write(l, object, static_cast<Channel>(c), combinedShares(l, static_cast<Channel>(c)));
            } else if (slot.kept[c].id != 0) {
                writeKept(std::exchange(slot.kept[c], TweenRef{}));
            }
        }
    }
    // A to-tween has just written the object's position or scale: the axes it changed take
    // that value as their base, with nothing of the shares left in it, and the running
    // shares are put back on top. (Other outside changes are taken as moves of their own,
    // which keep the shares that were in the value.)
    void overwritten(SceneObject& object, Channel channel);
    // Keeps the tween's share in the value for good and stops tracking the tween.
    void settle(ObjectId object, Channel channel, std::uint64_t tween);
    // The same at the end of a cycle whose next cycle's share is set at once, with nothing in
    // between: for the ledger's only share, what settling, closing the ledger and opening one
    // for that share would leave (the value just written as the base, nothing settled), made
    // without closing it.
    void restart(ObjectId object, Channel channel, std::uint64_t tween);
    void forget(ObjectId object);

private:
    struct Share {
        TweenRef tween;
        glm::dvec3 value{0};
    };
    struct Ledger {
        glm::dvec3 base{0};
        glm::dvec3 settled{0}; // shares of tweens that are done, and the offset of a re-base
        Quat baseRotation{1, 0, 0, 0};
        Vec3 written{0};
        Quat writtenRotation{1, 0, 0, 0};
        std::vector<Share> shares;
        // A write is kept back; while it is, nothing else has written the value (a write would
        // have made it first), so it is still `written`.
        bool pending = false;
    };
    // The ledgers of the object in a slot, one per channel, as places in `ledgers_` (or none),
    // and the to-tweens' writes kept back on channels that have no ledger.
    struct Slot {
        std::uint32_t generation = 0;
        std::array<std::int32_t, 3> ledger{kNone, kNone, kNone};
        std::array<TweenRef, 3> kept{};
    };
    static constexpr std::int32_t kNone = -1;

    Ledger* find(ObjectId object, Channel channel);
    // The object's slot, made (or taken over from an object that had it) if need be.
    Slot& slotFor(ObjectId object);
    Ledger& open(const SceneObject& object, Channel channel);
    void close(Slot& slot, Channel channel);
    static glm::dvec3 combinedShares(const Ledger& l, Channel channel);
    static void rebase(Ledger& l, const SceneObject& object, Channel channel);
    // Writes base (+ or x) the settled shares and `shares`, the running shares combined.
    static void write(Ledger& l, SceneObject& object, Channel channel, const glm::dvec3& shares);
    template <Channel C> static void writeOn(Ledger& l, SceneObject& object, const glm::dvec3& shares);
    template <Channel C> void contributeOn(SceneObject& object, std::uint64_t tween, const glm::dvec3& share);
    template <Channel C> bool deferOn(SceneObject& object, std::uint64_t tween);

    // Looked up for every by-tween every frame: by the object's slot number, with no hashing.
    // A closed ledger's place is reused, shares list and all, so a looping by-tween that settles
    // every cycle allocates nothing.
    std::vector<Slot> slots_;
    std::vector<Ledger> ledgers_;
    std::vector<std::int32_t> free_;
};

} // namespace mw::detail
