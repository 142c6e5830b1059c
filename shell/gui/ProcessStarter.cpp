/*
 * Builds the command for a further process and starts it detached. The hook is a closure that owns
 * its starter and window source, gathers the current state when called, and passes on the
 * starter's result.
 */
#include "shell/gui/ProcessStarter.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "platform/os/UserFolders.h"
#include "shell/CommandLine.h"
#include "shell/RunState.h"

namespace quillmark {

bool StartDetachedProcess(const ProcessCommand& command)
{
    QStringList colArguments;
    for (const std::string& strArgument : command.colArguments)
        colArguments << QString::fromStdString(strArgument);
    QProcess process;
    process.setProgram(QString::fromStdString(command.strProgram));
    process.setArguments(colArguments);
    // A process environment set here replaces the inherited one entirely, so the command's
    // variables are added to a copy of this process's own.
    if (!command.colEnvironment.empty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [strName, strValue] : command.colEnvironment)
            environment.insert(QString::fromStdString(strName), QString::fromStdString(strValue));
        process.setProcessEnvironment(environment);
    }
    return process.startDetached();
}

std::function<bool(const std::string& strFilename)> NewProcessHook(
    ProcessStarter starter, std::function<std::optional<StarterWindow>()> starterWindow)
{
    return [starter = std::move(starter), starterWindow = std::move(starterWindow)](const std::string& strFilename) {
        // Asked at each call, not when the hook is made, so the place is current. Calling an empty
        // std::function would throw, hence the test.
        const std::optional<StarterWindow> window = starterWindow ? starterWindow() : std::nullopt;
        return starter(NewKestrinProcess(strFilename, ProcessRunState(), ProgramFolder(), WorkingFolder(), window));
    };
}

}  // namespace quillmark
