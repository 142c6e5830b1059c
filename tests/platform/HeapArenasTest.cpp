#include "platform/os/HeapArenas.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quillmark {
namespace {

#if defined(__GLIBC__)

// In a child process, with an address-space limit or without: whether the
// allocator was told to share one heap, and the heaps that four threads
// allocating at once use then, as exit status heaps * 2 + told.
int HeapsOfThreadsInAChild(bool bolLimited)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (bolLimited) {
            // Far more than the process needs.
            const rlimit limit{rlim_t{8} << 30, rlim_t{8} << 30};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(255);
        }
        const bool bolShared = ShareOneHeapUnderAddressLimit();
        std::barrier allAllocated(4);
        std::vector<std::jthread> threads;
        for (int k = 0; k < 4; ++k) {
            threads.emplace_back([&allAllocated] {
                void* volatile block = std::malloc(1000);
                allAllocated.arrive_and_wait();
                std::free(block);
            });
        }
        threads.clear();
        char* text = nullptr;
        std::size_t size = 0;
        FILE* stream = ::open_memstream(&text, &size);
        ::malloc_info(0, stream);
        std::fclose(stream);
        int heaps = 0;
        for (std::string_view rest(text, size); rest.find("<heap nr=") != std::string_view::npos; ++heaps)
            rest.remove_prefix(rest.find("<heap nr=") + 1);
        ::_exit(heaps * 2 + (bolShared ? 1 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Without a limit each thread of glibc allocates from a heap of its own;
// under one every thread allocates from the one heap (a heap of its own
// would take 64 MiB of the limited address space).
TEST(HeapArenasTest, UnderAnAddressSpaceLimitAllThreadsShareOneHeap)
{
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &limit), 0);
    if (limit.rlim_cur == RLIM_INFINITY) {
        const int unlimited = HeapsOfThreadsInAChild(false);
        EXPECT_EQ(unlimited % 2, 0);  // not told
        EXPECT_GT(unlimited / 2, 1);
    }
    const int limited = HeapsOfThreadsInAChild(true);
    EXPECT_EQ(limited % 2, 1);  // told
    EXPECT_EQ(limited / 2, 1);
}

#endif

}  // namespace
}  // namespace quillmark
