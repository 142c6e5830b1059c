#include "shell/HelpFile.h"

#include <string>

namespace quillmark {

std::filesystem::path HelpFilePath(const std::filesystem::path& pthFolder, std::string_view strHelpFile)
{
    std::string name(strHelpFile);
    constexpr std::string_view kOldEnding = ".hlp";
    if (name.ends_with(kOldEnding))
        name.erase(name.size() - kOldEnding.size());
    // Only a file name: a name with folders in it stays in the program's folder.
    std::filesystem::path file = std::filesystem::path(name + ".html").filename();
    return pthFolder / file;
}

}  // namespace quillmark
