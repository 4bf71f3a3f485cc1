// Free lists per 16-byte size class, filled a run of blocks at a time. The storage stays with the
// process: the next level reuses it. Large blocks, and everything under AddressSanitizer (so that it
// still catches a use after free), go straight to the system allocator. Scene objects are made and
// dropped on the game's thread only, so the lists take no lock.
#include "platform/pool.h"

#include <array>
#include <new>

namespace engine::detail {

namespace {

constexpr std::size_t step = alignof(std::max_align_t);
constexpr std::size_t largestPooled = 512;
constexpr std::size_t blocksPerRun = 64;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooling = false;
#else
constexpr bool pooling = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, largestPooled / step + 1> freeLists{};

// An empty request still takes a block of its own.
std::size_t sizeClass(std::size_t size) {
    return size == 0 ? 1 : (size + step - 1) / step;
}

}  // namespace

void* takeBlock(std::size_t size) {
    if (!pooling || size > largestPooled)
        return ::operator new(size);
    FreeBlock*& head = freeLists[sizeClass(size)];
    if (!head) {
        const std::size_t blockSize = sizeClass(size) * step;
        auto* run = static_cast<std::byte*>(::operator new(blockSize* blocksPerRun));
        for (std::size_t i = 0; i < blocksPerRun; ++i)
            head = new (run + i * blockSize) FreeBlock{head};
    }
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void giveBlock(void* block, std::size_t size) noexcept {
    if (!pooling || size > largestPooled) {
        ::operator delete(block, size);
        return;
    }
    FreeBlock*& head = freeLists[sizeClass(size)];
    head = new (block) FreeBlock{head};
}

}  // namespace engine::detail
