/*
 * Defines malloc for the whole program, handing requests to glibc's __libc_malloc unless the
 * calling thread has armed a size threshold that the request reaches.
 */
#include "tests/support/FailingMalloc.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t kNoFailure = std::numeric_limits<std::size_t>::max();
thread_local std::size_t lngFailFrom = kNoFailure;
thread_local bool bolFailed = false;

}  // namespace

extern "C" void* __libc_malloc(std::size_t lngSize) noexcept;

extern "C" void* malloc(std::size_t lngSize) noexcept
{
    if (lngSize >= lngFailFrom) {
        // Disarmed before returning, so a single request fails and the allocations of the error
        // handling after it can succeed.
        lngFailFrom = kNoFailure;
        bolFailed = true;
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(lngSize);
}

namespace quillmark::testing {

void FailNextAllocationFrom(std::size_t lngBytes)
{
    bolFailed = false;
    lngFailFrom = lngBytes;
}

bool AllocationFailed()
{
    lngFailFrom = kNoFailure;
    return bolFailed;
}

}  // namespace quillmark::testing
