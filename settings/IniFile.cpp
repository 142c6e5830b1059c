/*
 * Keeps a settings file as a plain list of lines, so that comments, blank lines and unknown text
 * survive a load and a save. Nothing is indexed: every query scans the lines again, with
 * FindSection narrowing the scan to one section and KeyAndValue taking a single line apart.
 * SetValue changes only the list in memory; the file changes when Save is called.
 */
#include "settings/IniFile.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/TextLines.h"

#include <utility>

namespace quillmark {

namespace {

constexpr std::size_t lngIniLimit = 16 * 1024 * 1024;

// The name of a "[section]" line.
std::optional<std::string_view> SectionName(std::string_view strLine)
{
    strLine = TrimText(strLine);
    if (!strLine.starts_with('['))
        return std::nullopt;
    // Text after the bracket is ignored, so "[Fonts] ; note" names "Fonts". The bracket cannot be
    // at position 0, so lngClose - 1 never wraps; "[]" gives an empty name.
    std::size_t lngClose = strLine.find(']');
    if (lngClose == std::string_view::npos)
        return std::nullopt;
    return TrimText(strLine.substr(1, lngClose - 1));
}

// The key and the raw value of a "key=value" line.
std::optional<std::pair<std::string_view, std::string_view>> KeyAndValue(std::string_view strLine)
{
    std::string_view strTrimmed = TrimText(strLine);
    if (strTrimmed.empty() || strTrimmed.starts_with(';') || strTrimmed.starts_with('['))
        return std::nullopt;
    // The first equals sign splits the line, so "a = b=c" gives "a" and "b=c".
    std::size_t lngEqual = strTrimmed.find('=');
    if (lngEqual == std::string_view::npos)
        return std::nullopt;
    return std::pair{TrimText(strTrimmed.substr(0, lngEqual)), TrimText(strTrimmed.substr(lngEqual + 1))};
}

}  // namespace

std::optional<IniFile> IniFile::Load(const std::filesystem::path& pthFile, std::error_code& ecError)
{
    IniFile file;
    std::string strText;
    ecError = ReadWholeFile(pthFile, strText, lngIniLimit);
    // A missing file is no error: the caller gets an empty object and a cleared ecError, while any
    // other failure gives nothing and leaves ecError set.
    if (ecError == std::errc::no_such_file_or_directory) {
        ecError.clear();
        return file;
    }
    if (ecError)
        return std::nullopt;
    TextLines lines = SplitTextLines(strText);
    // The split lines are views into strText, which ends with this function, so they are copied
    // into strings.
    file.colLines_.assign(lines.colLines.begin(), lines.colLines.end());
    if (!lines.strLineEnd.empty())
        file.strLineEnd_ = lines.strLineEnd;
    return file;
}

std::error_code IniFile::Save(const std::filesystem::path& pthFile) const
{
    std::string strText;
    for (const std::string& strLine : colLines_)
        strText += strLine + strLineEnd_;
    return WriteFileAtomically(pthFile, strText, 0644);
}

std::optional<IniFile::LineRange> IniFile::FindSection(std::string_view strSection) const
{
    for (std::size_t i = 0; i < colLines_.size(); ++i) {
        std::optional<std::string_view> strName = SectionName(colLines_[i]);
        if (!strName || !EqualsIgnoringCase(*strName, strSection))
            continue;
        std::size_t lngEnd = i + 1;
        // The next header of any name ends the section. For "[A]", "x=1", "[B]" the range of A is
        // {1, 2}.
        while (lngEnd < colLines_.size() && !SectionName(colLines_[lngEnd]))
            ++lngEnd;
        return LineRange{i + 1, lngEnd};
    }
    return std::nullopt;
}

std::vector<std::string> IniFile::Keys(std::string_view strSection) const
{
    std::vector<std::string> colKeys;
    std::optional<LineRange> section = FindSection(strSection);
    if (!section)
        return colKeys;
    for (std::size_t i = section->lngBegin; i < section->lngEnd; ++i) {
        if (auto keyValue = KeyAndValue(colLines_[i]))
            colKeys.emplace_back(keyValue->first);
    }
    return colKeys;
}

std::optional<std::string> IniFile::Value(std::string_view strSection, std::string_view strKey) const
{
    std::optional<LineRange> section = FindSection(strSection);
    if (!section)
        return std::nullopt;
    for (std::size_t i = section->lngBegin; i < section->lngEnd; ++i) {
        auto keyValue = KeyAndValue(colLines_[i]);
        if (!keyValue || !EqualsIgnoringCase(keyValue->first, strKey))
            continue;
        std::string_view strValue = keyValue->second;
        // Both ends must be the same quote character, and the length check keeps a lone quote from
        // serving as both.
        if (strValue.size() >= 2 && (strValue.front() == '"' || strValue.front() == '\'') &&
            strValue.back() == strValue.front())
            strValue = strValue.substr(1, strValue.size() - 2);
        return std::string(strValue);
    }
    return std::nullopt;
}

void IniFile::SetValue(std::string_view strSection, std::string_view strKey, std::string_view strValue)
{
    std::string strLine = std::string(strKey) + "=" + std::string(strValue);
    std::optional<LineRange> section = FindSection(strSection);
    if (!section) {
        colLines_.push_back("[" + std::string(strSection) + "]");
        colLines_.push_back(strLine);
        return;
    }
    std::size_t lngInsert = section->lngBegin;
    for (std::size_t i = section->lngBegin; i < section->lngEnd; ++i) {
        auto keyValue = KeyAndValue(colLines_[i]);
        if (keyValue && EqualsIgnoringCase(keyValue->first, strKey)) {
            colLines_[i] = strLine;
            return;
        }
        // A new key goes after the last line that has text, so blank lines before the next section
        // stay below it. In "[A]", "x=1", "", "[B]" it goes in at index 2.
        if (!TrimText(colLines_[i]).empty())
            lngInsert = i + 1;
    }
    colLines_.insert(colLines_.begin() + static_cast<std::ptrdiff_t>(lngInsert), strLine);
}

}  // namespace quillmark
