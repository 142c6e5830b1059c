#include "platform/registry/RegistryDocument.h"

#include "platform/os/TextLines.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <sstream>
#include <utility>

namespace quillmark {

namespace {

constexpr std::string_view strHeader5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view strHeader4 = "REGEDIT4";

// Appends the lines to strTo, each ending in a line feed.
void AppendLines(std::string& strTo, std::string_view strLines)
{
    TextLineReader lines(strLines);
    while (!lines.AtEnd()) {
        strTo += lines.Next();
        strTo += '\n';
    }
}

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

// Parses the data part of a value line; lines may advance over continuation
// lines. On failure enmProblem says why.
bool ParseData(std::string_view strData, TextLineReader& lines, RegistryData& varData, RegistryLineProblem& enmProblem)
{
    if (strData.starts_with('"')) {
        std::size_t lngPos = 0;
        std::string strText;
        if (!ParseQuoted(strData, lngPos, strText) || !TrimText(strData.substr(lngPos)).empty()) {
            enmProblem = RegistryLineProblem::TextNotClosed;
            return false;
        }
        varData = std::move(strText);
        return true;
    }
    if (strData.starts_with("dword:")) {
        uint32_t lngValue = 0;
        if (!ParseHexNumber(TrimText(strData.substr(6)), 8, lngValue)) {
            enmProblem = RegistryLineProblem::DwordDigits;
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
                enmProblem = RegistryLineProblem::HexTypeNumber;
                return false;
            }
            strRest.remove_prefix(lngClose + 1);
        }
        if (!strRest.starts_with(':')) {
            enmProblem = RegistryLineProblem::HexWithoutColon;
            return false;
        }
        std::string strBytes(TrimText(strRest.substr(1)));
        while (!strBytes.empty() && strBytes.back() == '\\') {
            strBytes.pop_back();
            if (lines.AtEnd()) {
                enmProblem = RegistryLineProblem::HexPastTheEnd;
                return false;
            }
            strBytes += TrimText(lines.Next());
        }
        RegistryRawValue rawValue;
        rawValue.lngType = lngType;
        if (!ParseHexBytes(strBytes, rawValue.bytData)) {
            enmProblem = RegistryLineProblem::HexNotAByte;
            return false;
        }
        varData = std::move(rawValue);
        return true;
    }
    enmProblem = RegistryLineProblem::UnknownForm;
    return false;
}

// Reads one value line ("name"=data or @=data) into the key; lines may
// advance over continuation lines. On failure enmProblem says why.
bool ParseValueLine(std::string_view strLine, TextLineReader& lines, RegistryKeyEntry& key,
                    RegistryLineProblem& enmProblem)
{
    std::string strName;
    std::size_t lngPos = 0;
    if (strLine.starts_with('@')) {
        lngPos = 1;
    } else if (!strLine.starts_with('"') || !ParseQuoted(strLine, lngPos, strName)) {
        enmProblem = RegistryLineProblem::ValueNameNotQuoted;
        return false;
    }
    std::string_view strRest = TrimText(strLine.substr(lngPos));
    if (!strRest.starts_with('=')) {
        enmProblem = RegistryLineProblem::ValueNameWithoutEquals;
        return false;
    }
    RegistryData varData;
    if (!ParseData(TrimText(strRest.substr(1)), lines, varData, enmProblem))
        return false;
    key.SetValue(strName, varData);
    return true;
}

// Calls fnLevel with each level of a canonical path, until it gives false:
// the first level is the root key's name with the name of the first sub-key,
// each other one a name. True when every level was given.
template <typename Fn>
bool ForEachPathLevel(std::string_view strPath, Fn fnLevel)
{
    // Levels are short: a plain loop finds their ends sooner than a search.
    bool bolRootName = true;
    std::size_t lngStart = 0;
    for (std::size_t i = 0; i <= strPath.size(); ++i) {
        if (i < strPath.size() && strPath[i] != '\\')
            continue;
        if (std::exchange(bolRootName, false) && i < strPath.size())
            continue;
        if (!fnLevel(strPath.substr(lngStart, i - lngStart)))
            return false;
        lngStart = i + 1;
    }
    return true;
}

// The index's hash of a key: of its parent's place and its folded name.
std::size_t KeyHash(std::size_t lngParent, std::string_view strName)
{
    uint64_t lngHash = 14695981039346656037ULL ^ (lngParent * 0x9E3779B97F4A7C15ULL);
    for (char chr : strName)
        lngHash = (lngHash ^ static_cast<unsigned char>(FoldRegistryChar(chr))) * 1099511628211ULL;
    lngHash ^= lngHash >> 29;
    lngHash *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(lngHash ^ (lngHash >> 32));
}

}  // namespace

const std::vector<RegistryValueEntry>& RegistryKeyEntry::Values() const
{
    static const std::vector<RegistryValueEntry> colNone;
    return content_ ? content_->colValues : colNone;
}

const std::string& RegistryKeyEntry::KeptLines() const
{
    static const std::string strNone;
    return content_ ? content_->strKeptLines : strNone;
}

RegistryKeyEntry::Content& RegistryKeyEntry::OwnContent()
{
    if (!content_)
        content_ = std::make_unique<Content>();
    return *content_;
}

std::size_t RegistryKeyEntry::ValueIndex(std::string_view strName) const
{
    if (!content_)
        return lngNoValue;
    const Content& content = *content_;
    if (content.colValueSlots.empty()) {
        for (std::size_t i = 0; i < content.colValues.size(); ++i) {
            if (EqualsIgnoringCase(content.colValues[i].strName, strName))
                return i;
        }
        return lngNoValue;
    }
    const std::size_t lngMask = content.colValueSlots.size() - 1;
    for (std::size_t lngSlot = KeyHash(0, strName) & lngMask; content.colValueSlots[lngSlot] != 0;
         lngSlot = (lngSlot + 1) & lngMask) {
        const std::size_t lngValue = content.colValueSlots[lngSlot] - 1;
        if (EqualsIgnoringCase(content.colValues[lngValue].strName, strName))
            return lngValue;
    }
    return lngNoValue;
}

void RegistryKeyEntry::Content::IndexValues()
{
    colValueSlots.clear();
    if (colValues.size() <= lngValuesSearched)
        return;
    colValueSlots.assign(std::bit_ceil(colValues.size() * 4), 0);
    for (std::size_t i = 0; i < colValues.size(); ++i)
        PlaceValue(i);
}

void RegistryKeyEntry::Content::PlaceValue(std::size_t lngValue)
{
    const std::size_t lngMask = colValueSlots.size() - 1;
    std::size_t lngSlot = KeyHash(0, colValues[lngValue].strName) & lngMask;
    while (colValueSlots[lngSlot] != 0)
        lngSlot = (lngSlot + 1) & lngMask;
    colValueSlots[lngSlot] = static_cast<uint32_t>(lngValue + 1);
}

const RegistryValueEntry* RegistryKeyEntry::FindValue(std::string_view strName) const
{
    const std::size_t lngValue = ValueIndex(strName);
    return lngValue == lngNoValue ? nullptr : &content_->colValues[lngValue];
}

bool RegistryKeyEntry::SetValue(std::string_view strName, const RegistryData& varData)
{
    const std::size_t lngValue = ValueIndex(strName);
    Content& content = OwnContent();
    if (lngValue == lngNoValue) {
        content.colValues.push_back({std::string(strName), varData});
        // At most half the slots are taken.
        if (content.colValues.size() * 2 > content.colValueSlots.size())
            content.IndexValues();
        else
            content.PlaceValue(content.colValues.size() - 1);
        return true;
    }
    RegistryValueEntry& entry = content.colValues[lngValue];
    if (entry.varData == varData)
        return false;
    entry.varData = varData;
    return true;
}

bool RegistryKeyEntry::RemoveValue(std::string_view strName)
{
    const std::size_t lngValue = ValueIndex(strName);
    if (lngValue == lngNoValue)
        return false;
    std::vector<RegistryValueEntry>& colValues = content_->colValues;
    colValues.erase(colValues.begin() + static_cast<std::ptrdiff_t>(lngValue));
    content_->IndexValues();
    return true;
}

std::optional<RegistryDocument> RegistryDocument::Parse(std::string_view strText, RegistryFileProblem& problem)
{
    if (strText.starts_with("\xEF\xBB\xBF"))
        strText.remove_prefix(3);
    // A text file holds no NUL byte.
    if (strText.find('\0') != std::string_view::npos) {
        problem = {RegistryFileFault::BinaryData, 0, {}};
        return std::nullopt;
    }
    RegistryDocument document;
    TextLineReader lines(strText);
    bool bolHeaderSeen = false;
    // The key that values are read into: none before the first key and after
    // a key line that could not be read (its values belong to no key read).
    std::size_t lngCurrent = lngNoKey;
    bool bolKeyUnreadable = false;
    // The key under which unreadable lines are kept: the last one read (none
    // before the first, then the lines are kept before every key).
    std::size_t lngKeeping = lngNoKey;
    // Keeps the lines read since the mark, the first of them numbered lngFirst.
    const auto keep = [&](std::size_t lngFirst, RegistryLineProblem enmProblem) {
        document.colUnreadable_.push_back({lngFirst, enmProblem});
        // A value that continues past the end stays last: anywhere else it
        // would continue into the line after it.
        const bool bolAtEnd = lngCurrent != lngNoKey && lines.AtEnd() && TrimText(lines.Last()).ends_with('\\');
        AppendLines(bolAtEnd                 ? document.strEndLines_
                    : lngKeeping == lngNoKey ? document.strKeptLines_
                                             : document.colKeys_[lngKeeping].OwnContent().strKeptLines,
                    lines.Marked());
    };
    std::string strPath;  // of the key line, kept from line to line
    while (!lines.AtEnd()) {
        lines.Mark();
        const std::string_view strLine = TrimText(lines.Next());
        const std::size_t lngLine = lines.Number();
        if (strLine.empty() || strLine.starts_with(';'))
            continue;
        if (!bolHeaderSeen) {
            if (strLine != strHeader5 && strLine != strHeader4) {
                problem = {RegistryFileFault::NoHeader, lngLine, {}};
                return std::nullopt;
            }
            bolHeaderSeen = true;
            continue;
        }
        if (strLine.starts_with('[')) {
            uint32_t lngRoot = 0;
            if (!strLine.ends_with(']') || strLine.size() < 3 || strLine[1] == '-') {
                keep(lngLine, RegistryLineProblem::KeyLineForm);
            } else if (const std::string_view strKey = strLine.substr(1, strLine.size() - 2);
                       NormalizeRegistryPath(strKey, strPath, lngRoot) != RegistryError::Success) {
                keep(lngLine, RegistryPathLevels(strKey) > lngMaxKeyLevels ? RegistryLineProblem::KeyPathTooDeep
                                                                           : RegistryLineProblem::KeyPathMalformed);
            } else {
                lngCurrent = document.CreateIndex(strPath, false);
                lngKeeping = lngCurrent;
                bolKeyUnreadable = false;
                continue;
            }
            lngCurrent = lngNoKey;
            bolKeyUnreadable = true;
            continue;
        }
        RegistryLineProblem enmProblem = RegistryLineProblem::UnknownForm;
        if (lngCurrent == lngNoKey)
            enmProblem = bolKeyUnreadable ? RegistryLineProblem::ValueOfUnreadableKey
                                          : RegistryLineProblem::ValueBeforeFirstKey;
        else if (ParseValueLine(strLine, lines, document.colKeys_[lngCurrent], enmProblem))
            continue;
        keep(lngLine, enmProblem);
    }
    if (!bolHeaderSeen && strText.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        problem = {RegistryFileFault::OnlyComments, 0, {}};
        return std::nullopt;
    }
    return document;
}

std::string RegistryDocument::Serialize() const
{
    std::ostringstream out;
    out << strHeader5 << "\n";
    if (!strKeptLines_.empty())
        out << '\n' << strKeptLines_;
    for (std::size_t lngKey = 0; lngKey < colKeys_.size(); ++lngKey) {
        const RegistryKeyEntry& key = colKeys_[lngKey];
        // A parent that holds nothing is made again by the line of the sub-key
        // that follows it: the two stay one line.
        if (!key.bolOwnLine_ && key.Values().empty() && key.KeptLines().empty() && lngKey + 1 < colKeys_.size() &&
            colKeys_[lngKey + 1].Parent() == lngKey)
            continue;
        out << "\n[" << PathOf(key) << "]\n";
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
        out << key.KeptLines();
    }
    out << strEndLines_;
    return out.str();
}

std::size_t RegistryDocument::FindChild(std::size_t lngParent, std::string_view strName, std::size_t lngHash) const
{
    const auto matches = [&](const RegistryKeyEntry& key) {
        return key.lngHash_ == static_cast<std::uint32_t>(lngHash) && key.Parent() == lngParent &&
               EqualsIgnoringCase(NameOf(key), strName);
    };
    if (lngParent != lngNoKey) {
        const std::size_t lngFirst = RegistryKeyEntry::Widen(colKeys_[lngParent].lngFirstChild_);
        if (lngFirst != lngNoKey && matches(colKeys_[lngFirst]))
            return lngFirst;
    }
    if (colSlots_.empty())
        return lngNoKey;
    const std::size_t lngMask = colSlots_.size() - 1;
    for (std::size_t lngSlot = lngHash & lngMask; colSlots_[lngSlot] != 0; lngSlot = (lngSlot + 1) & lngMask) {
        if (matches(colKeys_[colSlots_[lngSlot] - 1]))
            return colSlots_[lngSlot] - 1;
    }
    return lngNoKey;
}

std::size_t RegistryDocument::FindIndex(std::string_view strPath) const
{
    std::size_t lngKey = lngNoKey;
    const bool bolFound = ForEachPathLevel(strPath, [&](std::string_view strLevel) {
        lngKey = FindChild(lngKey, strLevel, KeyHash(lngKey, strLevel));
        return lngKey != lngNoKey;
    });
    return bolFound ? lngKey : lngNoKey;
}

const RegistryKeyEntry* RegistryDocument::FindKey(std::string_view strPath) const
{
    const std::size_t lngKey = FindIndex(strPath);
    return lngKey == lngNoKey ? nullptr : &colKeys_[lngKey];
}

RegistryKeyEntry* RegistryDocument::FindKey(std::string_view strPath)
{
    const std::size_t lngKey = FindIndex(strPath);
    return lngKey == lngNoKey ? nullptr : &colKeys_[lngKey];
}

std::size_t RegistryDocument::CreateIndex(std::string_view strPath, bool bolOwnLines)
{
    // Each missing level is added under its parent as stored, with its own
    // name as written here. Below a new key, every level is new, and the
    // parent's first sub-key.
    std::size_t lngKey = lngNoKey;
    RegistryKeyEntry* keyParent = nullptr;  // the key at lngKey; keys stay in place as keys are added
    bool bolNew = false;
    ForEachPathLevel(strPath, [&](std::string_view strLevel) {
        const std::size_t lngHash = KeyHash(lngKey, strLevel);
        if (!bolNew) {
            const std::size_t lngChild = FindChild(lngKey, strLevel, lngHash);
            if (lngChild != lngNoKey) {
                lngKey = lngChild;
                keyParent = &colKeys_[lngKey];
                return true;
            }
            bolNew = true;
        }
        RegistryKeyEntry& key = colKeys_.emplace_back(static_cast<std::uint32_t>(strNames_.size()),
                                                      static_cast<std::uint32_t>(strLevel.size()), lngKey, lngHash);
        strNames_ += strLevel;
        key.bolOwnLine_ = bolOwnLines;
        const std::size_t lngNew = colKeys_.size() - 1;
        if (keyParent != nullptr && keyParent->lngFirstChild_ == RegistryKeyEntry::kNone)
            keyParent->lngFirstChild_ = static_cast<std::uint32_t>(lngNew);
        else
            EnterInSlots(lngNew);
        lngKey = lngNew;
        keyParent = &key;
        return true;
    });
    if (keyParent != nullptr)
        keyParent->bolOwnLine_ = true;
    return lngKey;
}

RegistryKeyEntry& RegistryDocument::CreateKey(std::string_view strWanted)
{
    const std::string strPath(strWanted);  // the caller's text may live in a key that moves below
    return colKeys_[CreateIndex(strPath, true)];
}

bool RegistryDocument::DeleteKey(std::string_view strPath)
{
    const std::size_t lngKey = FindIndex(strPath);
    if (lngKey == lngNoKey || std::ranges::any_of(colKeys_, [&](const RegistryKeyEntry& key) {
            return key.Parent() == lngKey;
        }))
        return false;
    colKeys_.erase(colKeys_.begin() + static_cast<std::ptrdiff_t>(lngKey));
    for (RegistryKeyEntry& key : colKeys_) {
        if (key.Parent() != RegistryKeyEntry::lngNoParent && key.Parent() > lngKey) {
            --key.lngParent_;
            key.lngHash_ = static_cast<std::uint32_t>(KeyHash(key.Parent(), NameOf(key)));
        }
    }
    RebuildIndex();
    return true;
}

std::vector<std::string> RegistryDocument::SubKeyNames(std::string_view strPath) const
{
    std::vector<std::string> colNames;
    const std::size_t lngKey = FindIndex(strPath);
    if (lngKey == lngNoKey)
        return colNames;
    for (const RegistryKeyEntry& key : colKeys_) {
        if (key.Parent() == lngKey)
            colNames.emplace_back(NameOf(key));
    }
    return colNames;
}

std::string RegistryDocument::PathOf(const RegistryKeyEntry& key) const
{
    std::vector<const RegistryKeyEntry*> colLevels{&key};
    while (colLevels.back()->Parent() != RegistryKeyEntry::lngNoParent)
        colLevels.push_back(&colKeys_[colLevels.back()->Parent()]);
    std::string strPath;
    for (auto itLevel = colLevels.rbegin(); itLevel != colLevels.rend(); ++itLevel) {
        if (!strPath.empty())
            strPath += '\\';
        strPath += NameOf(**itLevel);
    }
    return strPath;
}

std::string_view RegistryDocument::NameOf(const RegistryKeyEntry& key) const
{
    return std::string_view(strNames_).substr(key.lngNameStart_, key.lngNameLength_);
}

void RegistryDocument::IndexKey(std::size_t lngKey)
{
    const std::size_t lngParent = colKeys_[lngKey].Parent();
    if (lngParent != lngNoKey && colKeys_[lngParent].lngFirstChild_ == RegistryKeyEntry::kNone) {
        colKeys_[lngParent].lngFirstChild_ = static_cast<std::uint32_t>(lngKey);
        return;
    }
    EnterInSlots(lngKey);
}

void RegistryDocument::EnterInSlots(std::size_t lngKey)
{
    if (++lngIndexed_ * 2 > colSlots_.size()) {
        // Twice the slots; the keys in them take their new places.
        const std::vector<uint32_t> colOld = std::exchange(colSlots_, {});
        colSlots_.assign(std::max<std::size_t>(16, colOld.size() * 2), 0);
        for (const uint32_t lngEntry : colOld) {
            if (lngEntry != 0)
                PlaceInIndex(lngEntry - 1);
        }
    }
    PlaceInIndex(lngKey);
}

void RegistryDocument::PlaceInIndex(std::size_t lngKey)
{
    const std::size_t lngMask = colSlots_.size() - 1;
    std::size_t lngSlot = colKeys_[lngKey].lngHash_ & lngMask;
    while (colSlots_[lngSlot] != 0)
        lngSlot = (lngSlot + 1) & lngMask;
    colSlots_[lngSlot] = static_cast<uint32_t>(lngKey + 1);
}

void RegistryDocument::RebuildIndex()
{
    for (RegistryKeyEntry& key : colKeys_)
        key.lngFirstChild_ = RegistryKeyEntry::kNone;
    colSlots_.clear();
    lngIndexed_ = 0;
    for (std::size_t i = 0; i < colKeys_.size(); ++i)
        IndexKey(i);
}

}  // namespace quillmark
