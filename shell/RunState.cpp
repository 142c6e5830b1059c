/*
 * Copies four start values of the command line into one process-wide state, built on first use and
 * shared by reference.
 */
#include "shell/RunState.h"

#include "shell/CommandLine.h"

namespace quillmark {

void RunState::TakeCommandLine(const CommandLine& line)
{
    strSearchText = line.strSearchText;
    strReloadPath = line.strReloadPath;
    bolStartedByInstance = line.bolStartedByInstance;
    bolExtract = line.bolExtract;
}

RunState& ProcessRunState()
{
    static RunState state;
    return state;
}

}  // namespace quillmark
