#pragma once
// The world's slot table: where every scene object lives, and the look-up of an object by its
// id. Apart from World so that a handle, or an object asking for its parent, finds its object
// inline wherever it is used, without World's definition (which would make every file that
// holds a handle include the whole runtime).
#include <cstdint>
#include <memory>
#include <vector>

namespace mw {

class World;
class SceneObject;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 is never a live generation, so a default id is empty
    bool operator==(const ObjectId&) const = default;
};

class SlotTable {
public:
    // Out of line: making and ending the slots needs SceneObject's definition.
    explicit SlotTable(World& world);
    ~SlotTable();
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    World& world() const { return *world_; }
    // The live object of that id, or null once it is gone (its slot has a newer generation).
    SceneObject* get(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object.get() : nullptr;
    }

private:
    // World fills and empties the slots; it is the only one that makes or frees objects.
    friend class World;
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<SceneObject> object;
    };
    World* world_;
    std::vector<Slot> slots_;
};

} // namespace mw
