#include "shell/gui/ProcessStarter.h"

#include <filesystem>
#include <system_error>

#include <QProcess>
#include <QStringList>

#include "platform/os/UserFolders.h"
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
        std::error_code error;
        std::filesystem::path pthWorkingFolder = std::filesystem::current_path(error);
        if (error)
            pthWorkingFolder = "/";
        return starter(NewKestrinProcess(strFilename, ProcessRunState(), ProgramFolder(), pthWorkingFolder));
    };
}

}  // namespace quillmark
