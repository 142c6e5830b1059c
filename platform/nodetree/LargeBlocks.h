// Storage for the large blocks of a tree (node and record chunks): a block of
// more than half a huge page is rounded up to whole huge pages, aligned to
// them and advised for them, so that filling millions of nodes costs few page
// faults. Memory that is never written is never made resident.
#pragma once

#include <cstddef>

namespace quillmark {

inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// At least `bytes` of raw storage, aligned for any element type; throws
// std::bad_alloc when there is none. Without `hugePages` a large block is
// not advised for huge pages: only the parts written become resident, page
// by page (the first chunk of an array, which may stay small).
void* AllocateLargeBlock(std::size_t bytes, bool hugePages = true);
// Frees a block of AllocateLargeBlock; nothing for nullptr.
void FreeLargeBlock(void* block) noexcept;

}  // namespace quillmark
