// What the commands that write a file of their own (the text dump, the
// extraction) check and report about their target.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace quillmark {

// "13, Permission denied": the number and the system's description.
inline std::string SystemErrorText(const std::error_code& error)
{
    return std::to_string(error.value()) + ", " + error.message();
}

// True when both names lead to the same existing file (also through links).
inline bool NamesSameFile(const std::string& strOne, const std::string& strOther)
{
    std::error_code error;
    return !strOther.empty() && std::filesystem::equivalent(strOne, strOther, error) && !error;
}

}  // namespace quillmark
