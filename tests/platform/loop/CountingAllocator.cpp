/*
 * Replaces the global new and delete of the whole program with versions built on malloc and free,
 * so that a test can count allocations. The forms of new go through Allocate, which calls Count
 * first; the throwing ones add a check for null on top. Counting happens only while the shared
 * flag is on, and memory taken straight from malloc is not seen.
 */
#include "platform/loop/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace dh::testing {
// Both start from constants, so they are ready before any static constructor can call new.
std::atomic<bool> AllocationCounter::counting{false};
std::atomic<size_t> AllocationCounter::count{0};
} // namespace dh::testing

// Every form of new and delete is replaced, so the pairs always match.
namespace {

void Count()
{
    if (dh::testing::AllocationCounter::counting.load(std::memory_order_relaxed)) {
        // Relaxed order is enough: this is a plain tally, and no other data depends on it.
        dh::testing::AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
    }
}

// Returns null on failure, as the nothrow forms must. Alignment 0 means the default one.
void* Allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    Count();
    // malloc may return null for 0 bytes, which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64
    // = 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(a));
}
// free accepts memory from both malloc and aligned_alloc, so the forms of delete need neither size
// nor alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
