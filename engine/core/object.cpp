/*
 * Lends each object a numbered slot with the slot's current generation; ending a lifetime raises
 * that generation, so older copies stop matching even when the slot is used again.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/immortal.h"

namespace nursery {
namespace {

// Slot 0 stands for "no object": its generation never matches an empty lifetime's 0.
constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> free;
};

}  // namespace

// Lets IsAlive answer for empty lifetimes before the first Begin, by comparing 1 with 0.
constinit const std::uint32_t* Lifetime::s_generations = &kFirstGeneration;

Lifetime Lifetime::Begin() {
    auto& slots = Immortal<Slots>();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(kFirstGeneration);
        // Growth may move the array that IsAlive reads through this pointer.
        s_generations = slots.generations.data();
    }
    Lifetime lifetime;
    lifetime._slot = slots.free.back();
    lifetime._generation = slots.generations[lifetime._slot];
    slots.free.pop_back();
    return lifetime;
}

void Lifetime::End() const {
    auto& slots = Immortal<Slots>();
    ++slots.generations[_slot];
    slots.free.push_back(_slot);
}

}  // namespace nursery
