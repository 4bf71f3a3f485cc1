// Replaces the global operator new with one that counts, for programs that prove a path allocates
// nothing. Include it in exactly one file of a program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace test {
inline std::atomic<long> allocations{0};
}  // namespace test

// Kept out of line, all three: inlined into a call site, GCC takes malloc and free for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    test::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
