/*
 * Replaces the global operator new and delete so that heap traffic can be read as three
 * process-wide totals: allocations, frees and live bytes. The throwing forms go through
 * AllocateOrThrow and the nothrow forms straight to Allocate, while the delete forms all end in
 * Free. Both ends measure a block with malloc_usable_size, so its release takes away what its
 * allocation added. The totals are never reset, so a caller reads them before and after the work
 * and subtracts.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

// Relaxed: background loads allocate on their own threads, only the totals matter.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> frees{0};
std::atomic<int64_t> liveBytes{0};

void* Allocate(std::size_t size, std::size_t alignment = 0)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // operator new must give a non-null pointer even for zero bytes, but malloc(0) may return
    // null, which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
    // at alignment 64 become (100 + 63) / 64 * 64 = 128. The default alignment of 0 takes the
    // malloc branch.
    void* block = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                        : std::malloc(size);
    if (block) liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

void Free(void* block) noexcept
{
    if (!block) return;
    frees.fetch_add(1, std::memory_order_relaxed);
    // Has to come before std::free, since a freed block may no longer be queried.
    liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    void* block = Allocate(size, alignment);
    if (!block) throw std::bad_alloc();
    return block;
}

} // namespace

namespace dh::bench {

uint64_t AllocationCounter::Allocations() { return allocations.load(std::memory_order_relaxed); }
uint64_t AllocationCounter::Frees() { return frees.load(std::memory_order_relaxed); }
int64_t AllocationCounter::LiveBytes() { return liveBytes.load(std::memory_order_relaxed); }

} // namespace dh::bench

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateOrThrow(size, static_cast<std::size_t>(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateOrThrow(size, static_cast<std::size_t>(alignment)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return Allocate(size, static_cast<std::size_t>(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return Allocate(size, static_cast<std::size_t>(alignment)); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
// The size passed in is not needed: Free asks the heap for it, and std::free takes blocks from
// malloc and aligned_alloc alike.
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, std::align_val_t) noexcept { Free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Free(block); }
