// The heaps of the C library's allocator under an address-space limit
// (ulimit -v).
//
// glibc gives each further thread a heap of its own, reserving 64 MiB of
// address space for it (128 MiB while it is made). Under a limit the threads
// soon take more of the address space than the program's data, and a thread
// that cannot have its heap asks the system for every allocation anew: a
// batch dump of half a second took more than half a minute. Sharing one heap
// costs the threads nothing that could be measured.
#pragma once

namespace quillmark {

// Under an address-space limit, every thread of the process allocates from
// the one heap; to be called at the start, before any thread is started.
// True when the allocator was told so; false without a limit, or with another
// C library.
bool ShareOneHeapUnderAddressLimit();

}  // namespace quillmark
