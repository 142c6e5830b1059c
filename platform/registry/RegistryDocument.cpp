#include "platform/registry/RegistryDocument.h"

#include "platform/os/TextLines.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace quillmark {

namespace {

constexpr std::string_view strHeader5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view strHeader4 = "REGEDIT4";

// Reads a quoted text starting at strLine[lngPos] == '"'; lngPos ends after the closing quote.
bool ParseQuoted(std::string_view strLine, std::size_t& lngPos, std::string& strText)
{
    strText.clear();
    for (std::size_t i = lngPos + 1; i < strLine.size(); ++i) {
        char chr = strLine[i];
        if (chr == '"') {
            lngPos = i + 1;
            return true;
        }
        if (chr == '\\' && i + 1 < strLine.size()) {
            char chrNext = strLine[i + 1];
            switch (chrNext) {
            case '\\': strText += '\\'; ++i; continue;
            case '"': strText += '"'; ++i; continue;
            case 'n': strText += '\n'; ++i; continue;
            case 'r': strText += '\r'; ++i; continue;
            case '0': strText += '\0'; ++i; continue;
            default: break;  // any other backslash stands for itself
            }
        }
        strText += chr;
    }
    return false;
}

void WriteQuoted(std::ostringstream& out, std::string_view strText)
{
    out << '"';
    for (char chr : strText) {
        switch (chr) {
        case '\\': out << "\\\\"; break;
        case '"': out << "\\\""; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\0': out << "\\0"; break;
        default: out << chr;
        }
    }
    out << '"';
}

bool ParseHexBytes(std::string_view strText, std::vector<uint8_t>& bytData)
{
    bytData.clear();
    strText = TrimText(strText);
    if (strText.empty())
        return true;
    while (true) {
        std::size_t lngComma = strText.find(',');
        std::string_view strByte = TrimText(strText.substr(0, lngComma));
        uint32_t lngByte = 0;
        if (!ParseHexNumber(strByte, 2, lngByte))
            return false;
        bytData.push_back(static_cast<uint8_t>(lngByte));
        if (lngComma == std::string_view::npos)
            return true;
        strText.remove_prefix(lngComma + 1);
    }
}

// Parses the data part of a value line; lngLine may advance over continuation
// lines. On failure strProblem says why.
bool ParseData(std::string_view strData, const std::vector<std::string_view>& colLines, std::size_t& lngLine,
               RegistryData& varData, std::string& strProblem)
{
    if (strData.starts_with('"')) {
        std::size_t lngPos = 0;
        std::string strText;
        if (!ParseQuoted(strData, lngPos, strText) || !TrimText(strData.substr(lngPos)).empty()) {
            strProblem = "a text value is not closed by a double quote";
            return false;
        }
        varData = std::move(strText);
        return true;
    }
    if (strData.starts_with("dword:")) {
        uint32_t lngValue = 0;
        if (!ParseHexNumber(TrimText(strData.substr(6)), 8, lngValue)) {
            strProblem = "a dword value needs 1 to 8 hexadecimal digits";
            return false;
        }
        varData = static_cast<int32_t>(lngValue);
        return true;
    }
    if (strData.starts_with("hex")) {
        uint32_t lngType = REG_BINARY;
        std::string_view strRest = strData.substr(3);
        if (strRest.starts_with('(')) {
            std::size_t lngClose = strRest.find(')');
            if (lngClose == std::string_view::npos || !ParseHexNumber(strRest.substr(1, lngClose - 1), 8, lngType)) {
                strProblem = "a hex value has a bad type number";
                return false;
            }
            strRest.remove_prefix(lngClose + 1);
        }
        if (!strRest.starts_with(':')) {
            strProblem = "a hex value lacks its colon";
            return false;
        }
        std::string strBytes(TrimText(strRest.substr(1)));
        while (!strBytes.empty() && strBytes.back() == '\\') {
            strBytes.pop_back();
            if (lngLine + 1 >= colLines.size()) {
                strProblem = "a hex value continues past the end of the file";
                return false;
            }
            strBytes += TrimText(colLines[++lngLine]);
        }
        RegistryRawValue rawValue;
        rawValue.lngType = lngType;
        if (!ParseHexBytes(strBytes, rawValue.bytData)) {
            strProblem = "a hex value holds something that is not a byte";
            return false;
        }
        varData = std::move(rawValue);
        return true;
    }
    strProblem = "a value of unknown form (only \"text\", dword: and hex: are known)";
    return false;
}

// Reads one value line ("name"=data or @=data) into the key; lngLine may
// advance over continuation lines. On failure strProblem says why.
bool ParseValueLine(std::string_view strLine, const std::vector<std::string_view>& colLines, std::size_t& lngLine,
                    RegistryKeyEntry& key, std::string& strProblem)
{
    std::string strName;
    std::size_t lngPos = 0;
    if (strLine.starts_with('@')) {
        lngPos = 1;
    } else if (!strLine.starts_with('"') || !ParseQuoted(strLine, lngPos, strName)) {
        strProblem = "a value name is not a quoted text or @";
        return false;
    }
    std::string_view strRest = TrimText(strLine.substr(lngPos));
    if (!strRest.starts_with('=')) {
        strProblem = "a value name is not followed by =";
        return false;
    }
    RegistryData varData;
    if (!ParseData(TrimText(strRest.substr(1)), colLines, lngLine, varData, strProblem))
        return false;
    key.SetValue(strName, varData);
    return true;
}

}  // namespace

const RegistryValueEntry* RegistryKeyEntry::FindValue(std::string_view strName) const
{
    auto itValue = mapValues_.find(FoldRegistryName(strName));
    return itValue == mapValues_.end() ? nullptr : &colValues_[itValue->second];
}

bool RegistryKeyEntry::SetValue(std::string_view strName, const RegistryData& varData)
{
    auto [itValue, bolNew] = mapValues_.try_emplace(FoldRegistryName(strName), colValues_.size());
    if (bolNew) {
        colValues_.push_back({std::string(strName), varData});
        return true;
    }
    RegistryValueEntry& entry = colValues_[itValue->second];
    if (entry.varData == varData)
        return false;
    entry.varData = varData;
    return true;
}

bool RegistryKeyEntry::RemoveValue(std::string_view strName)
{
    auto itValue = mapValues_.find(FoldRegistryName(strName));
    if (itValue == mapValues_.end())
        return false;
    colValues_.erase(colValues_.begin() + static_cast<std::ptrdiff_t>(itValue->second));
    mapValues_.clear();
    for (std::size_t i = 0; i < colValues_.size(); ++i)
        mapValues_.emplace(FoldRegistryName(colValues_[i].strName), i);
    return true;
}

std::optional<RegistryDocument> RegistryDocument::Parse(std::string_view strText, std::string& strError)
{
    if (strText.starts_with("\xEF\xBB\xBF"))
        strText.remove_prefix(3);
    // A text file holds no NUL byte.
    if (strText.find('\0') != std::string_view::npos) {
        strError = "the file holds binary data, not text";
        return std::nullopt;
    }
    RegistryDocument document;
    std::vector<std::string_view> colLines = SplitTextLines(strText).colLines;
    bool bolHeaderSeen = false;
    // The key that values are read into: none before the first key and after
    // a key line that could not be read (its values belong to no key read).
    RegistryKeyEntry* keyCurrent = nullptr;
    bool bolKeyUnreadable = false;
    // The key under which unreadable lines are kept: the last one read (empty
    // before the first, then the lines are kept before every key).
    std::string strKeepingKey;
    const auto keep = [&](std::size_t lngFirst, std::size_t lngLast, std::string strProblem) {
        document.colUnreadable_.push_back({lngFirst + 1, std::move(strProblem)});
        RegistryKeyEntry* keyKeeping = strKeepingKey.empty() ? nullptr : document.FindKey(strKeepingKey);
        for (std::size_t k = lngFirst; k <= lngLast && k < colLines.size(); ++k) {
            if (keyKeeping != nullptr)
                keyKeeping->KeepLine(colLines[k]);
            else
                document.colKeptLines_.emplace_back(colLines[k]);
        }
    };
    for (std::size_t lngLine = 0; lngLine < colLines.size(); ++lngLine) {
        std::string_view strLine = TrimText(colLines[lngLine]);
        if (strLine.empty() || strLine.starts_with(';'))
            continue;
        if (!bolHeaderSeen) {
            if (strLine != strHeader5 && strLine != strHeader4) {
                strError = "line " + std::to_string(lngLine + 1) + ": the file does not begin with \"" +
                           std::string(strHeader5) + "\"";
                return std::nullopt;
            }
            bolHeaderSeen = true;
            continue;
        }
        if (strLine.starts_with('[')) {
            std::string strPath;
            uint32_t lngRoot = 0;
            if (!strLine.ends_with(']') || strLine.size() < 3 || strLine[1] == '-') {
                keep(lngLine, lngLine, "a key line is not of the form [key path]");
            } else if (NormalizeRegistryPath(strLine.substr(1, strLine.size() - 2), strPath, lngRoot) !=
                       RegistryError::Success) {
                keep(lngLine, lngLine, "a key path does not begin with a root key name or is malformed");
            } else {
                keyCurrent = &document.CreateKey(strPath);
                strKeepingKey = keyCurrent->Path();
                bolKeyUnreadable = false;
                continue;
            }
            keyCurrent = nullptr;
            bolKeyUnreadable = true;
            continue;
        }
        const std::size_t lngFirst = lngLine;
        std::string strProblem;
        if (keyCurrent == nullptr)
            strProblem = bolKeyUnreadable ? "a value of a key line that could not be read"
                                          : "a value comes before the first key";
        else if (ParseValueLine(strLine, colLines, lngLine, *keyCurrent, strProblem))
            continue;
        keep(lngFirst, lngLine, std::move(strProblem));
    }
    if (!bolHeaderSeen && strText.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        strError = "the file holds only comments";
        return std::nullopt;
    }
    return document;
}

std::string RegistryDocument::Serialize() const
{
    std::ostringstream out;
    out << strHeader5 << "\n";
    const auto writeKept = [&out](const std::vector<std::string>& colLines) {
        for (const std::string& strLine : colLines)
            out << strLine << '\n';
    };
    if (!colKeptLines_.empty()) {
        out << '\n';
        writeKept(colKeptLines_);
    }
    for (const RegistryKeyEntry& key : colKeys_) {
        out << "\n[" << key.Path() << "]\n";
        for (const RegistryValueEntry& value : key.Values()) {
            if (value.strName.empty())
                out << '@';
            else
                WriteQuoted(out, value.strName);
            out << '=';
            if (const auto* strText = std::get_if<std::string>(&value.varData)) {
                WriteQuoted(out, *strText);
            } else if (const auto* lngNumber = std::get_if<int32_t>(&value.varData)) {
                char bytDigits[9];
                std::snprintf(bytDigits, sizeof bytDigits, "%08x", static_cast<uint32_t>(*lngNumber));
                out << "dword:" << bytDigits;
            } else {
                const auto& rawValue = std::get<RegistryRawValue>(value.varData);
                char bytDigits[12];
                if (rawValue.lngType == REG_BINARY)
                    out << "hex:";
                else {
                    std::snprintf(bytDigits, sizeof bytDigits, "%x", rawValue.lngType);
                    out << "hex(" << bytDigits << "):";
                }
                for (std::size_t i = 0; i < rawValue.bytData.size(); ++i) {
                    if (i > 0)
                        out << (i % 24 == 0 ? ",\\\n  " : ",");
                    std::snprintf(bytDigits, sizeof bytDigits, "%02x", rawValue.bytData[i]);
                    out << bytDigits;
                }
            }
            out << '\n';
        }
        writeKept(key.KeptLines());
    }
    return out.str();
}

const RegistryKeyEntry* RegistryDocument::FindKey(std::string_view strPath) const
{
    auto itKey = mapIndex_.find(FoldRegistryName(strPath));
    return itKey == mapIndex_.end() ? nullptr : &colKeys_[itKey->second];
}

RegistryKeyEntry* RegistryDocument::FindKey(std::string_view strPath)
{
    auto itKey = mapIndex_.find(FoldRegistryName(strPath));
    return itKey == mapIndex_.end() ? nullptr : &colKeys_[itKey->second];
}

RegistryKeyEntry& RegistryDocument::CreateKey(std::string_view strWanted)
{
    const std::string strPath(strWanted);  // the caller's text may live in a key that moves below
    if (RegistryKeyEntry* keyExisting = FindKey(strPath))
        return *keyExisting;
    // Walk down from the first sub-key; each missing level is added under its
    // parent's name as stored, with its own name as written here.
    std::string strParent(strPath.substr(0, strPath.find('\\')));
    std::size_t lngPos = strParent.size();
    while (lngPos < strPath.size()) {
        std::size_t lngNext = strPath.find('\\', lngPos + 1);
        if (lngNext == std::string::npos)
            lngNext = strPath.size();
        std::string strLevel = strParent + std::string(strPath.substr(lngPos, lngNext - lngPos));
        if (const RegistryKeyEntry* keyLevel = FindKey(strLevel)) {
            strParent = keyLevel->Path();
        } else {
            mapIndex_.emplace(FoldRegistryName(strLevel), colKeys_.size());
            colKeys_.emplace_back(strLevel);
            strParent = strLevel;
        }
        lngPos = lngNext;
    }
    return colKeys_[mapIndex_.at(FoldRegistryName(strPath))];
}

bool RegistryDocument::DeleteKey(std::string_view strPath)
{
    auto itKey = mapIndex_.find(FoldRegistryName(strPath));
    if (itKey == mapIndex_.end())
        return false;
    colKeys_.erase(colKeys_.begin() + static_cast<std::ptrdiff_t>(itKey->second));
    RebuildIndex();
    return true;
}

std::vector<std::string> RegistryDocument::SubKeyNames(std::string_view strPath) const
{
    std::vector<std::string> colNames;
    std::string strPrefix = FoldRegistryName(strPath) + '\\';
    for (const RegistryKeyEntry& key : colKeys_) {
        std::string_view strKeyPath = key.Path();
        if (strKeyPath.size() > strPrefix.size() && FoldRegistryName(strKeyPath.substr(0, strPrefix.size())) == strPrefix &&
            strKeyPath.find('\\', strPrefix.size()) == std::string_view::npos)
            colNames.emplace_back(strKeyPath.substr(strPrefix.size()));
    }
    return colNames;
}

void RegistryDocument::RebuildIndex()
{
    mapIndex_.clear();
    for (std::size_t i = 0; i < colKeys_.size(); ++i)
        mapIndex_.emplace(FoldRegistryName(colKeys_[i].Path()), i);
}

}  // namespace quillmark
