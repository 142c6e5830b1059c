// An INI file in memory: "[section]" lines and "key=value" lines, with ";"
// comments. Sections and keys are matched without regard to letter case; every
// line that is not changed is kept exactly as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quillmark {

class IniFile {
public:
    // Reads the file; a missing file gives an empty one.
    static std::optional<IniFile> Load(const std::filesystem::path& pthFile, std::error_code& ecError);
    // Writes the file atomically.
    std::error_code Save(const std::filesystem::path& pthFile) const;

    // The key names of the first section of that name, in file order.
    std::vector<std::string> Keys(std::string_view strSection) const;
    // The value, blanks and one pair of surrounding quotes removed.
    std::optional<std::string> Value(std::string_view strSection, std::string_view strKey) const;
    // Replaces the key's line, or adds it at the end of its section (and the
    // section at the end of the file when it is missing).
    void SetValue(std::string_view strSection, std::string_view strKey, std::string_view strValue);

private:
    // The lines of a section, its header line excluded: [lngBegin, lngEnd).
    struct LineRange {
        std::size_t lngBegin;
        std::size_t lngEnd;
    };
    // The lines of the first section of that name; nothing when it is missing.
    std::optional<LineRange> FindSection(std::string_view strSection) const;

    std::vector<std::string> colLines_;
    std::string strLineEnd_ = "\n";
};

}  // namespace quillmark
