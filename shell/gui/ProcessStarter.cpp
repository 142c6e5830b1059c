#include "shell/gui/ProcessStarter.h"

#include <QProcess>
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
    return QProcess::startDetached(QString::fromStdString(command.strProgram), colArguments);
}

std::function<bool(const std::string& strFilename)> NewProcessHook(ProcessStarter starter)
{
    return [starter = std::move(starter)](const std::string& strFilename) {
        return starter(NewKestrinProcess(strFilename, ProcessRunState(), ProgramFolder(), WorkingFolder()));
    };
}

}  // namespace quillmark
