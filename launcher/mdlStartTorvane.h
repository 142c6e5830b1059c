// The launcher quillmark: starts the kestrin that lies in the launcher's own
// folder (found from the launcher's program file, never from the working
// folder) with the launcher's own arguments, unchanged and each one argument
// of its own, and ends without waiting for it.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>

namespace quillmark::mdlStartTorvane {

// The file name of the main program beside the launcher.
inline constexpr const char* strKestrinProgram = "kestrin";

// Starts pthKestrin with colArguments (without the program path) and returns
// at once. 0 when the process was started; otherwise a message on strErrors
// ("quillmark: cannot start ...: No such file or directory") and 1.
int StartKestrin(const std::filesystem::path& pthKestrin, std::span<const char* const> colArguments,
                 std::ostream& strErrors);

// The launcher's start: the kestrin beside the running program file with the
// arguments of main() after the program path. Returns the exit status.
int Main(int argc, const char* const* argv);

}  // namespace quillmark::mdlStartTorvane
