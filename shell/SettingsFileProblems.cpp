#include "shell/SettingsFileProblems.h"

#include <algorithm>
#include <cstddef>

namespace quillmark {

namespace {

// The unreadable lines named one by one; the rest are counted.
constexpr std::size_t kLinesNamed = 10;

std::string UnreadableLinesText(const std::vector<RegistryUnreadableLine>& colLines)
{
    std::string strText;
    const std::size_t lngNamed = std::min(colLines.size(), kLinesNamed);
    for (std::size_t k = 0; k < lngNamed; ++k) {
        if (k > 0)
            strText += ", ";
        strText += "line " + std::to_string(colLines[k].lngLine) + " (" + colLines[k].strProblem + ")";
    }
    if (colLines.size() > lngNamed)
        strText += " and " + std::to_string(colLines.size() - lngNamed) + " more";
    return strText;
}

}  // namespace

std::vector<std::string> SettingsFileProblems(const RegistryFileCheck& check, const std::filesystem::path& pthFile)
{
    std::vector<std::string> colProblems;
    const std::string strFile = "The settings file " + pthFile.string();
    if (check.bolSetAside) {
        colProblems.push_back(strFile + " could not be read (" + check.strProblem + "). It was kept as " +
                              check.pthKeptAs.string() + "; the program starts with default settings.");
    } else if (check.lngResult != RegistryError::Success) {
        std::string strProblem = strFile + " could not be read (" + check.strProblem + "); default settings are used.";
        // A file that is no settings file was to be set aside, and could not be.
        if (check.bolNotRegistryFile && check.lngResult != RegistryError::BadDatabase)
            strProblem += " It could not be set aside (error " + std::to_string(check.lngResult) +
                          "): the settings cannot be saved.";
        colProblems.push_back(std::move(strProblem));
    }
    if (!check.colUnreadableLines.empty())
        colProblems.push_back("Lines of the settings file " + pthFile.string() +
                              " could not be read and are not used: " + UnreadableLinesText(check.colUnreadableLines) +
                              ". The other settings are used; the lines stay in the file as they are.");
    if (check.bolReadOnly)
        colProblems.push_back("The settings folder " + pthFile.parent_path().string() +
                              " is read-only: the settings cannot be saved.");
    return colProblems;
}

}  // namespace quillmark
