#pragma once
#include <cstddef>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (GCC ships the library without this header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dh::test {

// Bytes the program holds on the heap now (the sanitizer's allocator when it has one).
inline size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace dh::test
