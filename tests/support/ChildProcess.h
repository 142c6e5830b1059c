// A program run as a child process by a test: its arguments, environment and
// working folder, its standard error collected, its exit status or signal.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark::testing {

struct ProcessOutcome {
    int intExitCode = -1;  // -1 when the program did not end normally
    int intSignal = 0;     // the signal that ended it, 0 for none
    std::string strStderr;
};

class ChildProcess {
public:
    // Starts the program with the arguments (without the program path), the
    // environment ("NAME=value" entries) and the working folder (empty: this
    // process's). Standard error goes to a pipe that Wait reads.
    ChildProcess(const std::filesystem::path& pthProgram, const std::vector<std::string>& colArguments,
                 const std::vector<std::string>& colEnvironment, const std::filesystem::path& pthWorkingFolder = {});
    // Kills and reaps a child that is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    void Signal(int intSignal) const;
    // Reads standard error to its end and waits for the child.
    ProcessOutcome Wait();

private:
    pid_t pid_ = -1;
    int fdStderr_ = -1;
};

// Runs the program to its end.
ProcessOutcome RunProcess(const std::filesystem::path& pthProgram, const std::vector<std::string>& colArguments,
                          const std::vector<std::string>& colEnvironment, const std::filesystem::path& pthWorkingFolder = {});

// This process's environment without the variables named in colRemove, and
// with the entries of colAdd ("NAME=value").
std::vector<std::string> EnvironmentWith(std::initializer_list<std::string_view> colRemove,
                                         const std::vector<std::string>& colAdd);

// The environment of a run with no display (DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM unset), settings in pthConfig, the "C" locale, and the
// entries of colAdd.
std::vector<std::string> EnvironmentWithoutDisplay(const std::filesystem::path& pthConfig,
                                                   const std::vector<std::string>& colAdd = {});

}  // namespace quillmark::testing
