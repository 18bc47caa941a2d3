#pragma once
// A handle read every frame that keeps what it found at its last look-up. A look-up searches
// the world's slots (and, for a component, its object's components by serial number), and it
// finds something else only once an object has been destroyed or a component removed: both
// raise the world's structure version before anything is freed. So while that version is the
// one seen at the last look-up, the same look-up would find the very same pointer, and is left
// out. Giving the handle another target forgets what was kept.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/core/Handles.h"
#include "platform/core/World.h"

namespace game {

template <class Ref> class KeptRef {
public:
    using Target = std::remove_pointer_t<decltype(std::declval<const Ref&>().get())>;

    KeptRef() = default;
    KeptRef(Ref ref) : ref_(std::move(ref)), world_(worldOf(ref_)) {} // NOLINT: set from the handle it keeps
    KeptRef& operator=(Ref ref) {
        ref_ = std::move(ref);
        world_ = worldOf(ref_);
        seenAt_ = kNever;
        return *this;
    }

    Target* get() const {
        if (world_ && world_->structureVersion() == seenAt_) [[likely]]
            return found_;
        return lookUp();
    }
    explicit operator bool() const { return get() != nullptr; }
    Target* operator->() const { return get(); }
    Target& operator*() const { return *get(); }
    const Ref& ref() const { return ref_; }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    // Apart, so that the frame's usual case stays a few loads where the handle is read.
    [[gnu::noinline]] Target* lookUp() const {
        if (!world_) return nullptr;
        found_ = ref_.get();
        seenAt_ = world_->structureVersion();
        return found_;
    }
    static const mw::World* worldOf(const mw::ObjectRef& ref) { return ref.world(); }
    template <class T> static const mw::World* worldOf(const mw::ComponentRef<T>& ref) { return ref.object().world(); }

    Ref ref_;
    const mw::World* world_ = nullptr; // the handle's, kept too: reaching it is a load or two
    mutable Target* found_ = nullptr;
    mutable std::uint64_t seenAt_ = kNever;
};

} // namespace game
