// Storage for the large blocks of a tree (node and record chunks, caption
// chunks): a block of 2 MB and more is aligned to 2 MB and advised for huge
// pages, so that filling millions of nodes costs few page faults. Memory that
// is never written is never made resident.
#pragma once

#include <cstddef>

namespace quillmark {

// At least `bytes` of raw storage, aligned for any element type; throws
// std::bad_alloc when there is none. Without `hugePages` a block of 2 MB and
// more is not advised for huge pages: only the parts written become resident,
// page by page (the first chunk of an array, which may stay small).
void* AllocateLargeBlock(std::size_t bytes, bool hugePages = true);
// Frees a block of AllocateLargeBlock; nothing for nullptr.
void FreeLargeBlock(void* block) noexcept;

}  // namespace quillmark
