/*
 * Reads and writes whole files through binary streams, so that no bytes are converted, lists a
 * folder by name and polls for a file.
 */
#include "tests/support/FileText.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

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
    // directory_iterator gives entries in no specified order; sorting makes the result comparable
    // with a fixed list.
    std::sort(colNames.begin(), colNames.end());
    return colNames;
}

bool WaitForFile(const std::filesystem::path& pthFile, std::chrono::seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The file is looked for before the clock is, so a zero timeout still finds one that exists.
    // Its writer may not have finished by then.
    while (!std::filesystem::exists(pthFile)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace quillmark::testing
