/*
 * Runs a program as a child process with a given argument list, environment and working folder,
 * and collects its standard error and exit status. The constructor forks and keeps the read end of
 * a pipe; Wait drains that pipe, reaps the child and clears the process id, after which Signal,
 * the destructor and another Wait have nothing to do. RunProcess does both in one blocking call.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quillmark::testing {

ChildProcess::ChildProcess(const std::filesystem::path& pthProgram, const std::vector<std::string>& colArguments,
                           const std::vector<std::string>& colEnvironment,
                           const std::filesystem::path& pthWorkingFolder)
{
    const std::string strProgram = pthProgram.string();
    // These arrays point into strProgram and the caller's vectors. They are built before the fork,
    // so the child makes only plain system calls before it execs.
    std::vector<char*> argv{const_cast<char*>(strProgram.c_str())};
    for (const std::string& strArgument : colArguments)
        argv.push_back(const_cast<char*>(strArgument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& strEntry : colEnvironment)
        envp.push_back(const_cast<char*>(strEntry.c_str()));
    envp.push_back(nullptr);

    int fdPipe[2];
    if (pipe(fdPipe) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fdPipe[1], STDERR_FILENO);
        close(fdPipe[0]);
        close(fdPipe[1]);
        // The folder changes first, so a relative program path is resolved from there. Exit codes
        // 126 and 127 tell a failed chdir from a failed exec.
        if (!pthWorkingFolder.empty() && chdir(pthWorkingFolder.c_str()) != 0)
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held this write end, the read in Wait would never see the end of the
    // stream.
    close(fdPipe[1]);
    if (pid_ < 0)
        close(fdPipe[0]);
    else
        fdStderr_ = fdPipe[0];
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
}

void ChildProcess::Signal(int intSignal) const
{
    // kill with 0 or -1 would reach other processes, hence the guard.
    if (pid_ > 0)
        kill(pid_, intSignal);
}

ProcessOutcome ChildProcess::Wait()
{
    ProcessOutcome outcome;
    if (pid_ <= 0)
        return outcome;
    char bytBuffer[4096];
    ssize_t lngRead = 0;
    // Reading to the end comes before waitpid, because a child blocked on a full pipe would never
    // exit.
    while ((lngRead = read(fdStderr_, bytBuffer, sizeof bytBuffer)) > 0)
        outcome.strStderr.append(bytBuffer, static_cast<std::size_t>(lngRead));
    close(fdStderr_);
    fdStderr_ = -1;
    int intStatus = 0;
    waitpid(pid_, &intStatus, 0);
    pid_ = -1;
    if (WIFEXITED(intStatus))
        outcome.intExitCode = WEXITSTATUS(intStatus);
    if (WIFSIGNALED(intStatus))
        outcome.intSignal = WTERMSIG(intStatus);
    return outcome;
}

ProcessOutcome RunProcess(const std::filesystem::path& pthProgram, const std::vector<std::string>& colArguments,
                          const std::vector<std::string>& colEnvironment, const std::filesystem::path& pthWorkingFolder)
{
    ChildProcess child(pthProgram, colArguments, colEnvironment, pthWorkingFolder);
    return child.Wait();
}

std::vector<std::string> EnvironmentWith(std::initializer_list<std::string_view> colRemove,
                                         const std::vector<std::string>& colAdd)
{
    std::vector<std::string> colEnvironment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view strEntry = *entry;
        bool bolRemoved = false;
        // The '=' must follow the name directly, so removing LANG leaves LANGUAGE=en in place.
        for (const std::string_view strName : colRemove)
            bolRemoved = bolRemoved || (strEntry.starts_with(strName) && strEntry.substr(strName.size()).starts_with("="));
        if (!bolRemoved)
            colEnvironment.emplace_back(strEntry);
    }
    colEnvironment.insert(colEnvironment.end(), colAdd.begin(), colAdd.end());
    return colEnvironment;
}

std::vector<std::string> EnvironmentWithoutDisplay(const std::filesystem::path& pthConfig,
                                                   const std::vector<std::string>& colAdd)
{
    std::vector<std::string> colEntries{"QUILLMARK_CONFIG_DIR=" + pthConfig.string(), "LC_ALL=C"};
    colEntries.insert(colEntries.end(), colAdd.begin(), colAdd.end());
    // The names of the two fixed entries are removed as well, so inherited values cannot appear
    // beside them.
    return EnvironmentWith({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUILLMARK_CONFIG_DIR", "LC_ALL",
                            "LC_CTYPE", "LC_NUMERIC", "LANG"},
                           colEntries);
}

}  // namespace quillmark::testing
