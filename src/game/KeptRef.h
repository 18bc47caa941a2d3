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
    KeptRef(Ref ref) : ref_(std::move(ref)) {} // NOLINT: set from the handle it keeps
    KeptRef& operator=(Ref ref) {
        ref_ = std::move(ref);
        seenAt_ = kNever;
        return *this;
    }

    Target* get() const {
        const mw::World* world = worldOf(ref_);
        if (!world) return nullptr;
        if (world->structureVersion() != seenAt_) {
            found_ = ref_.get();
            seenAt_ = world->structureVersion();
        }
        return found_;
    }
    explicit operator bool() const { return get() != nullptr; }
    Target* operator->() const { return get(); }
    Target& operator*() const { return *get(); }
    const Ref& ref() const { return ref_; }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    static const mw::World* worldOf(const mw::ObjectRef& ref) { return ref.world(); }
    template <class T> static const mw::World* worldOf(const mw::ComponentRef<T>& ref) { return ref.object().world(); }

    Ref ref_;
    mutable Target* found_ = nullptr;
    mutable std::uint64_t seenAt_ = kNever;
};

} // namespace game
