// Whole files as text, and the names in a folder, for tests that check what
// a program wrote.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark::testing {

// The bytes of the file; empty when it cannot be read.
std::string ReadFileText(const std::filesystem::path& pthFile);
// Writes the bytes as the whole file.
void WriteFileText(const std::filesystem::path& pthFile, std::string_view strText);
// The names of the entries of a folder, sorted.
std::vector<std::string> FolderNames(const std::filesystem::path& pthFolder);
// Waits for the file to appear (as another process writes it); false when it
// has not appeared within the time.
bool WaitForFile(const std::filesystem::path& pthFile, std::chrono::seconds timeout);

}  // namespace quillmark::testing
