/*
 * Limits glibc's malloc to one arena when the process has a finite address space limit, and tells
 * whether that took effect.
 */
#include "platform/os/HeapArenas.h"

#include <sys/resource.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmark {

bool ShareOneHeapUnderAddressLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
#if defined(__GLIBC__)
    return ::mallopt(M_ARENA_MAX, 1) == 1;
#else
    return false;
#endif
}

}  // namespace quillmark
