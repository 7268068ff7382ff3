#pragma once
#include <cstdint>
#include <deque>
#include <vector>

namespace dh {

// Things kept in reused slots and reached through a slot number and that slot's
// generation: freeing a slot moves its generation on, so a handle to something that ended
// never reaches what takes the slot next. Routines and tweens keep theirs here. References
// stay valid while the pool grows: callbacks start routines and tweens while others run.
template <typename T>
class HandlePool {
public:
    // A fresh T in a free slot; returns the slot.
    uint32_t Acquire()
    {
        uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[slot].live = true;
        return slot;
    }

    // What the handle names, or null once its slot was freed.
    T* Find(uint32_t slot, uint32_t generation)
    {
        T* value = Live(slot);
        return value && slots[slot].generation == generation ? value : nullptr;
    }
    // What lives in the slot now, whichever generation.
    T* Live(uint32_t slot) { return slot < slots.size() && slots[slot].live ? &slots[slot].value : nullptr; }
    uint32_t Generation(uint32_t slot) const { return slot < slots.size() ? slots[slot].generation : 0; }
    uint32_t Size() const { return static_cast<uint32_t>(slots.size()); }

    // Ends what the slot holds: a fresh T waits there under the next generation.
    void Release(uint32_t slot)
    {
        Slot& s = slots[slot];
        s.value = T{};
        s.live = false;
        ++s.generation;
        freeSlots.push_back(slot);
    }

private:
    struct Slot {
        T value{};
        uint32_t generation = 0;
        bool live = false;
    };
    std::deque<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

} // namespace dh
