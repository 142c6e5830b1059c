#include "tests/support/FileText.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quillmark::testing {

std::string ReadFileText(const std::filesystem::path& pthFile)
{
    std::ifstream in(pthFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileText(const std::filesystem::path& pthFile, std::string_view strText)
{
    std::ofstream(pthFile, std::ios::binary | std::ios::trunc) << strText;
}

std::vector<std::string> FolderNames(const std::filesystem::path& pthFolder)
{
    std::vector<std::string> colNames;
    for (const auto& entry : std::filesystem::directory_iterator(pthFolder))
        colNames.push_back(entry.path().filename().string());
    std::sort(colNames.begin(), colNames.end());
    return colNames;
}

}  // namespace quillmark::testing
