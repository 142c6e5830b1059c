#include "platform/nodetree/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace quillmark {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void* AllocateLargeBlock(std::size_t bytes, bool hugePages)
{
    if (bytes < kHugePage) {
        void* block = std::malloc(bytes == 0 ? 1 : bytes);
        if (block == nullptr)
            throw std::bad_alloc();
        return block;
    }
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = std::aligned_alloc(kHugePage, rounded);
    if (block == nullptr)
        throw std::bad_alloc();
    // Only advice: where the system has no huge pages the block works as any other.
    if (hugePages)
        ::madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block) noexcept { std::free(block); }

}  // namespace quillmark
