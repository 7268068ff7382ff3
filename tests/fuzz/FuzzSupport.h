#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace dh::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Quiet log and the built assets; once per process.
void StartQuietly();

// A broken invariant is a fault like a crash: stop where it happened.
inline void Require(bool holds)
{
    if (!holds) std::abort();
}

} // namespace dh::fuzz
