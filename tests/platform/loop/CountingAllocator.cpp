#include "platform/loop/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace dh::testing {
std::atomic<bool> AllocationCounter::counting{false};
std::atomic<size_t> AllocationCounter::count{0};
} // namespace dh::testing

namespace {

void* Allocate(std::size_t size)
{
    if (dh::testing::AllocationCounter::counting.load(std::memory_order_relaxed)) {
        dh::testing::AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The library's nothrow forms would otherwise pair their own allocator with our free
// (std::stable_sort's buffer does), which the address sanitizer rejects.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
