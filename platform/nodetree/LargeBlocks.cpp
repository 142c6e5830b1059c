#include "platform/nodetree/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace quillmark {

void* AllocateLargeBlock(std::size_t bytes, bool hugePages)
{
    // A chunk of elements whose size does not divide a huge page falls a few
    // bytes short of it: it still takes one.
    if (bytes <= kHugePageSize / 2) {
        void* block = std::malloc(bytes == 0 ? 1 : bytes);
        if (block == nullptr)
            throw std::bad_alloc();
        return block;
    }
    const std::size_t rounded = (bytes + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    void* block = std::aligned_alloc(kHugePageSize, rounded);
    if (block == nullptr)
        throw std::bad_alloc();
    // Only advice: where the system has no huge pages the block works as any other.
    if (hugePages)
        ::madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block) noexcept { std::free(block); }

}  // namespace quillmark
