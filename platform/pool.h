// Recycled storage for scene objects and components. A board level makes and drops hundreds of
// each at once, more than the system allocator keeps at hand per size, so most of them took its slow
// path; here freed blocks wait in a list per size and are handed out again.
#pragma once

#include <cstddef>

namespace engine::detail {

// A block of at least `size` bytes, aligned for any ordinary type.
void* takeBlock(std::size_t size);
// Gives back a block from takeBlock with the same `size`.
void giveBlock(void* block, std::size_t size) noexcept;

// A standard container's allocator taking its storage from the pool: the lists of children and
// components come and go with their objects.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(takeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { giveBlock(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

// Base of the types whose instances come from the pool; deleting through a virtual destructor hands
// the deleting function the whole object's size, so derived types share it.
struct Pooled {
    static void* operator new(std::size_t size) { return takeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { giveBlock(block, size); }
};

}  // namespace engine::detail
