// A memory limit met at one allocation, for the tests of code that runs out
// of memory where it does not allocate itself: the next allocation of at
// least a given size that the calling thread asks of malloc gets none, as
// under an address-space limit (Qt then makes a null image, operator new
// throws std::bad_alloc). A test program linked with this has the C
// library's malloc replaced.
#pragma once

#include <cstddef>

namespace quillmark::testing {

void FailNextAllocationFrom(std::size_t lngBytes);
// Whether the allocation failed since; what is left of the request is dropped.
bool AllocationFailed();

}  // namespace quillmark::testing
