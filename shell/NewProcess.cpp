/*
 * Builds the program path, arguments and environment of a further kestrin process but does not
 * start it. The file name is made absolute, then tried out on ParseCommandLine, so the switch
 * rules are kept in one place.
 */
#include "shell/NewProcess.h"

#include <array>

#include "shell/CommandLine.h"

namespace quillmark {

namespace {

// The file name as one argument that the new process reads as that file.
std::string FileArgument(const std::filesystem::path& pthFile)
{
    const std::string strFile = pthFile.string();
    const std::array<std::string, 1> colProbe{strFile};
    // "/search=a/b.afp" would be taken for a switch and leave no file name; as "/./search=a/b.afp"
    // it matches none.
    if (!ParseCommandLine(colProbe, "/").strFilename.empty())
        return strFile;
    // Read as a switch: the same path with "." as its first step.
    return (std::filesystem::path("/.") / pthFile.relative_path()).string();
}

}  // namespace

ProcessCommand NewKestrinProcess(const std::string& strFilename, const RunState& run,
                                 const std::filesystem::path& pthProgramFolder,
                                 const std::filesystem::path& pthWorkingFolder,
                                 const std::optional<StarterWindow>& starter)
{
    ProcessCommand command;
    command.strProgram = (pthProgramFolder / "kestrin").string();
    command.colArguments.emplace_back("/fromkestrin");
    // "INVOICE TOTAL" gives "/search=INVOICE"; a text without a blank is passed whole, since find
    // then gives npos.
    if (!run.strSearchText.empty())
        command.colArguments.push_back("/search=" + run.strSearchText.substr(0, run.strSearchText.find(' ')));
    if (!run.strReloadPath.empty())
        command.colArguments.push_back("/reload=" + run.strReloadPath);
    std::filesystem::path pthFile(strFilename);
    if (pthFile.is_relative())
        pthFile = pthWorkingFolder / pthFile;
    // The path must be absolute by now, because FileArgument puts "/." in front of its relative
    // part.
    command.colArguments.push_back(FileArgument(pthFile));
    if (starter && run.strReloadPath.empty())
        command.colEnvironment.emplace_back(strStarterWindowVariable, StarterWindowText(*starter));
    return command;
}

}  // namespace quillmark
