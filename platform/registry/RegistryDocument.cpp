/*
 * Reads a registry text into a tree of keys and writes it back, keeping the lines it cannot read.
 * The keys lie in colKeys_ with each parent before its sub-keys, refer to their parent by
 * position, and have their names in the one text strNames_. Parse() builds the tree through
 * CreateIndex() and ParseValueLine(); FindIndex() walks down it level by level, helped by keys_
 * and each parent's first child. Since hashes and links rest on positions, DeleteKey() has to
 * renumber and enter the keys again. Paths are expected in the canonical form
 * NormalizeRegistryPath gives.
 */
#include "platform/registry/RegistryDocument.h"

#include "platform/os/TextLines.h"

#include <algorithm>
#include <utility>

namespace quillmark {

namespace {

// Either header is accepted on reading; Serialize() writes only this one.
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
    // lngPos moves only when a closing quote is found. C:\\temp reads as C:\temp, and so does
    // C:\temp, since \t is no escape here; \n becomes a line feed.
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

// The reverse of ParseQuoted(). Every backslash is doubled, so a backslash followed by the letter
// n comes back as these two characters and not as a line feed. Line breaks must be escaped because
// a quoted text is read from a single line.
void WriteQuoted(std::string& strOut, std::string_view strText)
{
    strOut += '"';
    for (char chr : strText) {
        switch (chr) {
        case '\\': strOut += "\\\\"; break;
        case '"': strOut += "\\\""; break;
        case '\n': strOut += "\\n"; break;
        case '\r': strOut += "\\r"; break;
        case '\0': strOut += "\\0"; break;
        default: strOut += chr;
        }
    }
    strOut += '"';
}

bool ParseHexBytes(std::string_view strText, std::vector<uint8_t>& bytData)
{
    bytData.clear();
    strText = TrimText(strText);
    // No bytes at all is a value too: "hex:" gives empty data. A comma, though, must be followed
    // by a byte, so "01," fails on the empty piece after it.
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
        // All 32 bits are kept: ffffffff becomes -1, and AppendValueLine() casts it back to write
        // the same digits.
        varData = static_cast<int32_t>(lngValue);
        return true;
    }
    if (strData.starts_with("hex")) {
        // A plain "hex:" is REG_BINARY; a type in parentheses is itself hexadecimal, so hex(10) is
        // type 16. The data stays raw bytes even for hex(1), and is not turned into text.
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
        // The bytes are gathered in a string of their own because a value may span lines:
        // "hex:01,02,\" followed by "  03" becomes "01,02,03". The lines taken here belong to this
        // value also when it fails, and Parse() keeps them with it through Marked().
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
    // Reached only when the whole value was read, so a bad line leaves the key as it was. A name
    // met twice keeps its first place and spelling and takes the later data.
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
    // The first backslash does not end a level: HKEY_USERS\a\b gives "HKEY_USERS\a" and then "b".
    // The last level is given at i == size, so a path ending in a backslash would add an empty
    // one.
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


void AppendKeyLine(std::string& strOut, std::string_view strPath)
{
    strOut += "\n[";
    strOut += strPath;
    strOut += "]\n";
}

void AppendValueLine(std::string& strOut, const RegistryValueEntry& value)
{
    static constexpr char bytHexDigits[] = "0123456789abcdef";
    const auto appendHex = [&](uint32_t lngNumber, int intDigits) {
        for (int intShift = (intDigits - 1) * 4; intShift >= 0; intShift -= 4)
            strOut += bytHexDigits[(lngNumber >> intShift) & 0xF];
    };
    if (value.strName.empty())
        strOut += '@';
    else
        WriteQuoted(strOut, value.strName);
    strOut += '=';
    if (const auto* strText = std::get_if<std::string>(&value.varData)) {
        WriteQuoted(strOut, *strText);
    } else if (const auto* lngNumber = std::get_if<int32_t>(&value.varData)) {
        strOut += "dword:";
        appendHex(static_cast<uint32_t>(*lngNumber), 8);
    } else {
        const auto& rawValue = std::get<RegistryRawValue>(value.varData);
        if (rawValue.lngType == REG_BINARY) {
            strOut += "hex:";
        } else {
            strOut += "hex(";
            // Counts the digits the type needs, at least one: 0x10 gives 2 and is written hex(10).
            // Stopping at 8 keeps the shift below the 32 bits of the number.
            int intDigits = 1;
            while (intDigits < 8 && (rawValue.lngType >> (intDigits * 4)) != 0)
                ++intDigits;
            appendHex(rawValue.lngType, intDigits);
            strOut += "):";
        }
        for (std::size_t i = 0; i < rawValue.bytData.size(); ++i) {
            // The line is broken after each 24 bytes with a comma, a backslash, a line feed and
            // two blanks, which ParseData() joins and trims again. With 25 bytes, the last stands
            // on the second line.
            if (i > 0)
                strOut += i % 24 == 0 ? ",\\\n  " : ",";
            appendHex(rawValue.bytData[i], 2);
        }
    }
    strOut += '\n';
}

}  // namespace

const std::vector<RegistryValueEntry>& RegistryKeyEntry::Values() const
{
    static const std::vector<RegistryValueEntry> colNone;
    return content_ ? content_->colValues : colNone;
}

const std::vector<std::string>& RegistryKeyEntry::KeptBlocks() const
{
    static const std::vector<std::string> colNone;
    return content_ ? content_->colKeptBlocks : colNone;
}

RegistryKeyEntry::Content& RegistryKeyEntry::OwnContent()
{
    if (!content_)
        content_ = std::make_unique<Content>();
    return *content_;
}

bool RegistryKeyEntry::HoldsNothing() const
{
    return !content_ || (content_->colValues.empty() && content_->colKeptBlocks.empty());
}

// Keys with few values have an empty index and are searched in order; beyond lngValuesSearched
// values the index is asked. Equal hashes do not prove equal names, so the comparison goes along.
// The place found holds only until a value is removed.
std::size_t RegistryKeyEntry::ValueIndex(std::string_view strName) const
{
    if (!content_)
        return RegistryPlaceIndex::lngNone;
    const std::vector<RegistryValueEntry>& colValues = content_->colValues;
    const auto matches = [&](std::size_t lngValue) { return EqualsIgnoringCase(colValues[lngValue].strName, strName); };
    if (content_->values.Empty()) {
        for (std::size_t i = 0; i < colValues.size(); ++i) {
            if (matches(i))
                return i;
        }
        return RegistryPlaceIndex::lngNone;
    }
    return content_->values.Find(RegistryPlaceIndex::Hash(0, strName), matches);
}

// Builds the index from nothing, or leaves it empty when there are few enough values; ValueIndex()
// takes an empty index as the sign to search in order.
void RegistryKeyEntry::Content::IndexValues()
{
    values.Clear();
    if (colValues.size() <= lngValuesSearched)
        return;
    for (std::size_t i = 0; i < colValues.size(); ++i)
        EnterValue(i);
}

void RegistryKeyEntry::Content::EnterValue(std::size_t lngValue)
{
    values.Enter(lngValue, RegistryPlaceIndex::Hash(0, colValues[lngValue].strName), [&](const auto& fnPlace) {
        for (std::size_t i = 0; i < lngValue; ++i)
            fnPlace(i, RegistryPlaceIndex::Hash(0, colValues[i].strName));
    });
}

const RegistryValueEntry* RegistryKeyEntry::FindValue(std::string_view strName) const
{
    const std::size_t lngValue = ValueIndex(strName);
    return lngValue == RegistryPlaceIndex::lngNone ? nullptr : &content_->colValues[lngValue];
}

bool RegistryKeyEntry::SetValue(std::string_view strName, const RegistryData& varData)
{
    const std::size_t lngValue = ValueIndex(strName);
    Content& content = OwnContent();
    if (lngValue == RegistryPlaceIndex::lngNone) {
        content.colValues.push_back({std::string(strName), varData});
        // With an empty index, IndexValues() decides anew whether there are now enough values for
        // one, and then enters all of them; an index in use needs only the new value.
        if (content.values.Empty())
            content.IndexValues();
        else
            content.EnterValue(content.colValues.size() - 1);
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
    if (lngValue == RegistryPlaceIndex::lngNone)
        return false;
    std::vector<RegistryValueEntry>& colValues = content_->colValues;
    colValues.erase(colValues.begin() + static_cast<std::ptrdiff_t>(lngValue));
    // The values after the erased one have moved down by one, so the places in the index no longer
    // fit. The rebuild also leaves the index empty when the count has fallen to lngValuesSearched.
    content_->IndexValues();
    return true;
}

// Only a fault of the whole file gives nullopt; a bad line after the header is noted in
// colUnreadable_ and kept as text. Blank lines and comments between the entries are passed over
// and so are missing from what Serialize() writes.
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
    // The key of the stretch, whose lines are kept in a block of their own
    // (made with the first of them); before the first key, the lines are
    // kept before every key.
    std::size_t lngKeeping = lngNoKey;
    bool bolBlockMade = false;
    // Keeps the lines read since the mark, the first of them numbered lngFirst.
    const auto keep = [&](std::size_t lngFirst, RegistryLineProblem enmProblem) {
        document.colUnreadable_.push_back({lngFirst, enmProblem});
        // A value that continues past the end stays last: anywhere else it
        // would continue into the line after it.
        if (enmProblem == RegistryLineProblem::HexPastTheEnd) {
            document.lngEndKey_ = lngCurrent;
            AppendLines(document.strEndLines_, lines.Marked());
        } else if (lngKeeping == lngNoKey) {
            AppendLines(document.strLeadingLines_, lines.Marked());
        } else {
            // Each stretch gets its own block because a kept block may hold an unreadable key
            // line. Lines of a later stretch, added straight after it, would be read as belonging
            // to that key; Serialize() puts the key line between the blocks instead.
            std::vector<std::string>& colBlocks = document.colKeys_[lngKeeping].OwnContent().colKeptBlocks;
            if (!std::exchange(bolBlockMade, true))
                colBlocks.emplace_back();
            AppendLines(colBlocks.back(), lines.Marked());
        }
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
            // Given up before the line is checked: after an unreadable key line, values must not
            // land in the key before it. lngKeeping stays, so that key's block receives the
            // unreadable line and what follows it.
            lngCurrent = lngNoKey;
            if (!strLine.ends_with(']') || strLine.size() < 3 || strLine[1] == '-') {
                keep(lngLine, RegistryLineProblem::KeyLineForm);
            } else if (const std::string_view strKey = strLine.substr(1, strLine.size() - 2);
                       NormalizeRegistryPath(strKey, strPath, lngRoot) != RegistryError::Success) {
                keep(lngLine, RegistryPathLevels(strKey) > lngMaxKeyLevels ? RegistryLineProblem::KeyPathTooDeep
                                                                           : RegistryLineProblem::KeyPathMalformed);
            } else {
                // With false, levels made on the way get no line of their own, so MadeByNextLine()
                // can leave them out again.
                lngCurrent = document.CreateIndex(strPath, false);
                lngKeeping = lngCurrent;
                bolBlockMade = false;
                bolKeyUnreadable = false;
                continue;
            }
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

// True for a key that needs no line because reading the next key's line makes it. From
// [HKEY_USERS\a\b] alone come two keys, and only the line of b is written. Should the next key be
// left out too, the one after it makes both; the last key is never left out, so such a run ends at
// a written line.
bool RegistryDocument::MadeByNextLine(std::size_t lngKey) const
{
    const RegistryKeyEntry& key = colKeys_[lngKey];
    return !key.bolOwnLine_ && key.HoldsNothing() && lngKey != lngEndKey_ &&
           lngKey + 1 < colKeys_.size() && colKeys_[lngKey + 1].Parent() == lngKey;
}

std::string RegistryDocument::Serialize() const
{
    std::string strOut(strHeader5);
    strOut += '\n';
    if (!strLeadingLines_.empty()) {
        strOut += '\n';
        strOut += strLeadingLines_;
    }
    for (std::size_t lngKey = 0; lngKey < colKeys_.size(); ++lngKey) {
        if (MadeByNextLine(lngKey))
            continue;
        const RegistryKeyEntry& key = colKeys_[lngKey];
        const std::string strPath = PathOf(key);
        AppendKeyLine(strOut, strPath);
        // Values come before the kept blocks: after an unreadable key line in a block, they would
        // be read as values of that key and lost to this one.
        for (const RegistryValueEntry& value : key.Values())
            AppendValueLine(strOut, value);
        // Each later stretch of the key is one again, under its key line.
        const std::vector<std::string>& colBlocks = key.KeptBlocks();
        for (std::size_t lngBlock = 0; lngBlock < colBlocks.size(); ++lngBlock) {
            if (lngBlock > 0)
                AppendKeyLine(strOut, strPath);
            strOut += colBlocks[lngBlock];
        }
    }
    if (lngEndKey_ != lngNoKey) {
        // Under its key, which the last stretch written may not be.
        if (lngEndKey_ + 1 != colKeys_.size() || !colKeys_.back().KeptBlocks().empty())
            AppendKeyLine(strOut, PathOf(colKeys_[lngEndKey_]));
        strOut += strEndLines_;
    }
    return strOut;
}

// The first child is held by its parent and not in keys_, so it has to be tried by itself; the top
// level has no parent and is looked up in keys_ alone. The hash is compared in the 32 bits the key
// keeps, before the slower comparison of names.
std::size_t RegistryDocument::FindChild(std::size_t lngParent, std::string_view strName, std::size_t lngHash) const
{
    const auto matches = [&](std::size_t lngKey) {
        const RegistryKeyEntry& key = colKeys_[lngKey];
        return key.lngHash_ == static_cast<std::uint32_t>(lngHash) && key.Parent() == lngParent &&
               EqualsIgnoringCase(NameOf(key), strName);
    };
    if (lngParent != lngNoKey) {
        const std::size_t lngFirst = RegistryKeyEntry::Widen(colKeys_[lngParent].lngFirstChild_);
        if (lngFirst != lngNoKey && matches(lngFirst))
            return lngFirst;
    }
    return keys_.Find(lngHash, matches);
}

std::size_t RegistryDocument::FindIndex(std::string_view strPath) const
{
    std::size_t lngKey = lngNoKey;
    const bool bolFound = ForEachPathLevel(strPath, [&](std::string_view strLevel) {
        lngKey = FindChild(lngKey, strLevel, RegistryPlaceIndex::Hash(lngKey, strLevel));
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

// Gives the position of the key, making what is missing; bolOwnLines says whether new levels on
// the way are written with a line of their own. strPath must not be a view into strNames_, which
// is appended to here.
std::size_t RegistryDocument::CreateIndex(std::string_view strPath, bool bolOwnLines)
{
    // Each missing level is added under its parent as stored, with its own
    // name as written here. Below a new key, every level is new.
    std::size_t lngKey = lngNoKey;
    bool bolNew = false;
    ForEachPathLevel(strPath, [&](std::string_view strLevel) {
        const std::size_t lngHash = RegistryPlaceIndex::Hash(lngKey, strLevel);
        if (!bolNew) {
            const std::size_t lngChild = FindChild(lngKey, strLevel, lngHash);
            if (lngChild != lngNoKey) {
                lngKey = lngChild;
                return true;
            }
            bolNew = true;
        }
        // The name's start is the length of strNames_ before the name is appended on the next
        // line, so these two must stay in this order.
        colKeys_.emplace_back(strNames_.size(), strLevel.size(), lngKey, lngHash).bolOwnLine_ = bolOwnLines;
        strNames_ += strLevel;
        lngKey = colKeys_.size() - 1;
        IndexKey(lngKey);
        return true;
    });
    // The key asked for gets its line even when it was there already: [HKEY_USERS\a\b] followed by
    // [HKEY_USERS\a] marks a as well.
    if (lngKey != lngNoKey)
        colKeys_[lngKey].bolOwnLine_ = true;
    return lngKey;
}

// A parent's first child is remembered in the parent, the other sub-keys and the top level in
// keys_. The listing of earlier keys has to follow the same rule, or it would name first children
// too.
void RegistryDocument::IndexKey(std::size_t lngKey)
{
    const std::size_t lngParent = colKeys_[lngKey].Parent();
    if (lngParent != lngNoKey && colKeys_[lngParent].lngFirstChild_ == RegistryKeyEntry::kNone) {
        colKeys_[lngParent].lngFirstChild_ = RegistryKeyEntry::Narrow(lngKey);
        return;
    }
    keys_.Enter(lngKey, colKeys_[lngKey].lngHash_, [&](const auto& fnPlace) {
        for (std::size_t i = 0; i < lngKey; ++i) {
            const RegistryKeyEntry& key = colKeys_[i];
            if (key.Parent() == lngNoKey || RegistryKeyEntry::Widen(colKeys_[key.Parent()].lngFirstChild_) != i)
                fnPlace(i, key.lngHash_);
        }
    });
}

RegistryKeyEntry& RegistryDocument::CreateKey(std::string_view strWanted)
{
    const std::string strPath(strWanted);  // the caller's text may be a name of the document, which grows below
    return colKeys_[CreateIndex(strPath, true)];
}

// Deletes a key with its values and kept lines; false when it does not exist or still has
// sub-keys, which would lose their parent. Its name stays in strNames_, so the name positions of
// the other keys remain right.
bool RegistryDocument::DeleteKey(std::string_view strPath)
{
    const std::size_t lngKey = FindIndex(strPath);
    if (lngKey == lngNoKey || std::ranges::any_of(colKeys_, [&](const RegistryKeyEntry& key) {
            return key.Parent() == lngKey;
        }))
        return false;
    colKeys_.erase(colKeys_.begin() + static_cast<std::ptrdiff_t>(lngKey));
    if (lngEndKey_ == lngKey) {
        lngEndKey_ = lngNoKey;
        strEndLines_.clear();
    } else if (lngEndKey_ != lngNoKey && lngEndKey_ > lngKey) {
        --lngEndKey_;
    }
    // The keys after it move up: every key is entered anew.
    keys_.Clear();
    for (std::size_t i = 0; i < colKeys_.size(); ++i) {
        RegistryKeyEntry& key = colKeys_[i];
        // With key 3 deleted, a parent at 5 is now at 4, while one at 2 stays. The hash was made
        // from the old position and must be made again.
        if (key.Parent() != lngNoKey && key.Parent() > lngKey) {
            --key.lngParent_;
            key.lngHash_ = static_cast<std::uint32_t>(RegistryPlaceIndex::Hash(key.Parent(), NameOf(key)));
        }
        key.lngFirstChild_ = RegistryKeyEntry::kNone;
    }
    // Entered in order, so the lowest sub-key left becomes its parent's first child, also when the
    // deleted key had been that.
    for (std::size_t i = 0; i < colKeys_.size(); ++i)
        IndexKey(i);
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
    // Climbs to the top level and then joins the names in reverse. The topmost name already holds
    // the root, so "HKEY_USERS\a" and "b" give HKEY_USERS\a\b.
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
    // A view into strNames_: making another key may move that text, so the name must not be held
    // across it.
    return std::string_view(strNames_).substr(key.lngNameStart_, key.lngNameLength_);
}

}  // namespace quillmark
