/*
 * Turns a command line into a second process. Main finds its own folder through the /proc/self/exe
 * link and gives the path there, with the arguments after the program path, to StartKestrin, which
 * spawns it. A 0 tells only that the spawn succeeded, not how the process ends.
 */
#include "launcher/mdlStartTorvane.h"

#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace quillmark::mdlStartTorvane {

int StartKestrin(const std::filesystem::path& pthKestrin, std::span<const char* const> colArguments,
                 std::ostream& strErrors)
{
    const std::string strProgram = pthKestrin.string();
    std::vector<char*> argv{const_cast<char*>(strProgram.c_str())};
    for (const char* strArgument : colArguments)
        argv.push_back(const_cast<char*>(strArgument));
    argv.push_back(nullptr);
    // No shell: the arguments reach kestrin as they are, blanks and quotes included.
    pid_t pidKestrin = 0;
    // posix_spawn returns the error number itself, so errno is not read; it also takes the path as
    // it is, without searching PATH.
    const int intError = posix_spawn(&pidKestrin, strProgram.c_str(), nullptr, nullptr, argv.data(), environ);
    if (intError != 0) {
        strErrors << "quillmark: cannot start " << strProgram << ": "
                  << std::generic_category().message(intError) << '\n';
        return 1;
    }
    return 0;
}

int Main(int argc, const char* const* argv)
{
    // The launcher's own program file; without it no folder is trusted.
    std::error_code error;
    const std::filesystem::path pthSelf = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !pthSelf.has_parent_path()) {
        std::cerr << "quillmark: cannot find the folder of its own program file: "
                  << (error ? error.message() : std::string("no folder")) << '\n';
        return 1;
    }
    // With argc 0 the span is empty at argv itself; argc 3 gives two arguments from argv + 1.
    const std::span<const char* const> colArguments(argv + std::min(argc, 1), static_cast<std::size_t>(std::max(argc - 1, 0)));
    return StartKestrin(pthSelf.parent_path() / strKestrinProgram, colArguments, std::cerr);
}

}  // namespace quillmark::mdlStartTorvane
