// The registry's contents in memory, and their text form: the ".reg" export
// format of the Windows registry editor.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Torvane\Quillmark]
//   "Codepage"=dword:00000025
//   "Name"="text with \"quotes\" and \\ backslashes"
//   "Other"=hex(2):41,00,00,00
//
// Texts are UTF-8. Besides the editor's escapes \\ and \" a text may hold \n,
// \r and \0, so that every text survives a round trip on one line. Keys keep the
// order in which they were created; a key's parent keys always exist.
//
// A line that cannot be read (a value of unknown form, a key line that is not
// closed, a value of such a key) is left out of the values and listed with its
// number; it is kept as it stands and written again after the values of the
// key it stood under, so that nothing of the file is lost. Only a text that is
// no registry file at all (one that holds NUL bytes, or does not begin with the
// header line) cannot be parsed.
#pragma once

#include "platform/registry/RegistryDefs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillmark {

struct RegistryValueEntry {
    std::string strName;  // empty for the key's default value ("@")
    RegistryData varData;
};

// A line of the text that Parse could not read.
struct RegistryUnreadableLine {
    std::size_t lngLine = 0;  // 1 for the first line of the text
    std::string strProblem;   // what is wrong with it
};

class RegistryKeyEntry {
public:
    explicit RegistryKeyEntry(std::string strPath) : strPath_(std::move(strPath)) {}

    const std::string& Path() const { return strPath_; }  // canonical full path as first written
    const std::vector<RegistryValueEntry>& Values() const { return colValues_; }

    const RegistryValueEntry* FindValue(std::string_view strName) const;
    // Sets or adds the value (a new value keeps the name as written); true when the key changed.
    bool SetValue(std::string_view strName, const RegistryData& varData);
    // True when the value existed.
    bool RemoveValue(std::string_view strName);
    // The unreadable lines that stood under the key, as they stood.
    const std::vector<std::string>& KeptLines() const { return colKeptLines_; }
    void KeepLine(std::string_view strLine) { colKeptLines_.emplace_back(strLine); }

private:
    std::string strPath_;
    std::vector<std::string> colKeptLines_;
    std::vector<RegistryValueEntry> colValues_;
    std::unordered_map<std::string, std::size_t> mapValues_;  // folded name -> index
};

class RegistryDocument {
public:
    // Parses the text of a registry file. An empty text is an empty registry.
    // A text that is no registry file gives nothing and the reason in
    // strError; lines that cannot be read are skipped (UnreadableLines).
    static std::optional<RegistryDocument> Parse(std::string_view strText, std::string& strError);
    std::string Serialize() const;
    // The lines that Parse could not read, in the order of the text.
    const std::vector<RegistryUnreadableLine>& UnreadableLines() const { return colUnreadable_; }

    // Paths are canonical (see NormalizeRegistryPath); letter case does not matter.
    const RegistryKeyEntry* FindKey(std::string_view strPath) const;
    RegistryKeyEntry* FindKey(std::string_view strPath);
    // Creates the key and its missing parents; an existing key is returned as it is.
    RegistryKeyEntry& CreateKey(std::string_view strPath);
    // Removes a key that has no sub-keys; false when it does not exist.
    bool DeleteKey(std::string_view strPath);
    // The names of the key's direct sub-keys, in creation order.
    std::vector<std::string> SubKeyNames(std::string_view strPath) const;

private:
    void RebuildIndex();

    std::vector<RegistryKeyEntry> colKeys_;
    std::unordered_map<std::string, std::size_t> mapIndex_;  // folded path -> index
    // Unreadable lines before the first key that could be read, as they stood.
    std::vector<std::string> colKeptLines_;
    std::vector<RegistryUnreadableLine> colUnreadable_;
};

}  // namespace quillmark
