// Runs a piece of a benchmark in a child process of its own, so that its peak
// memory is its own and nothing of it stays in the parent.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <type_traits>

namespace quillmark::bench {

// Calls work() in a child process and returns its result, which the child
// hands back through a pipe; a value-initialised Result when the child failed.
// `peakKB`, when given, receives the child's peak resident memory in KB.
template <typename Result, typename Work>
Result RunInChild(Work work, long* peakKB = nullptr)
{
    static_assert(std::is_trivially_copyable_v<Result>);
    int channel[2];
    if (pipe(channel) != 0)
        return Result{};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Result result = work();
        const auto written = write(channel[1], &result, sizeof result);
        std::_Exit(written == sizeof result ? 0 : 1);
    }
    close(channel[1]);
    Result result{};
    const auto got = read(channel[0], &result, sizeof result);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    if (child > 0)
        wait4(child, &status, 0, &usage);
    if (peakKB != nullptr)
        *peakKB = usage.ru_maxrss;
    return got == sizeof result ? result : Result{};
}

}  // namespace quillmark::bench
