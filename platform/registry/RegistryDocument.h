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
// Each key holds its own name and its parent, so that a key of many levels
// costs no more than its line. A key line is written again as one line: the
// parent keys that it made, and that hold nothing themselves, get no line of
// their own (the key line makes them again when it is read). Keys made by
// CreateKey get a line each, as the registry editor writes them.
//
// A line that cannot be read (a value of unknown form, a key line that is not
// closed or names a key that cannot be, a value of such a key) is left out of
// the values and listed with its number; it is kept as it stands, so that
// nothing of the file is lost, and written again where it is read the same
// way: the lines kept in one stretch of the file (from a key line that could
// be read up to the next) stay together and in order, after the values of
// their key; a later stretch of the same key is written after the key's line
// again, and a value whose lines continue past the end of the text stays at
// the end, under its key. Lines under a key line that could not be read are
// each read on their own (a hex value of such a key continues nowhere), so
// that such a key line stays followed by its own lines. Only a text that is
// no registry file at all (one that holds NUL bytes, or does not begin with
// the header line) cannot be parsed.
#pragma once

#include "platform/registry/RegistryDefs.h"
#include "platform/registry/RegistryPlaceIndex.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmark {

struct RegistryValueEntry {
    std::string strName;  // empty for the key's default value ("@")
    RegistryData varData;
};

// What keeps a line of the text from being read. The program says it in
// words of its own language.
enum class RegistryLineProblem : std::uint8_t {
    KeyLineForm,             // a key line is not of the form [key path]
    KeyPathMalformed,        // a key path does not begin with a root key name, or a name in it is empty
    KeyPathTooDeep,          // a key path has more than lngMaxKeyLevels levels
    ValueBeforeFirstKey,     // a value comes before the first key
    ValueOfUnreadableKey,    // a value of a key line that could not be read
    ValueNameNotQuoted,      // a value name is not a quoted text or @
    ValueNameWithoutEquals,  // a value name is not followed by =
    TextNotClosed,           // a text value is not closed by a double quote
    DwordDigits,             // a dword value does not have 1 to 8 hexadecimal digits
    HexTypeNumber,           // a hex value has a bad type number
    HexWithoutColon,         // a hex value lacks its colon
    HexPastTheEnd,           // a hex value continues past the end of the file
    HexNotAByte,             // a hex value holds something that is not a byte
    UnknownForm,             // a value is neither "text", dword: nor hex: (stays last)
};
inline constexpr std::size_t RegistryLineProblemCount = static_cast<std::size_t>(RegistryLineProblem::UnknownForm) + 1;

// A line of the text that Parse could not read.
struct RegistryUnreadableLine {
    std::size_t lngLine = 0;  // 1 for the first line of the text
    RegistryLineProblem enmProblem = RegistryLineProblem::UnknownForm;
    bool operator==(const RegistryUnreadableLine&) const = default;
};

// Why a registry file cannot be read at all.
enum class RegistryFileFault : std::uint8_t {
    None,
    SystemError,   // the system's error text says why
    NotAFile,      // it is a folder, a pipe or a device
    TooLarge,      // it is larger than the store reads
    BinaryData,    // it holds NUL bytes: binary data, not text
    NoHeader,      // its first line that is no comment is not the header
    OnlyComments,  // it holds only comments
};

struct RegistryFileProblem {
    RegistryFileFault enmFault = RegistryFileFault::None;
    std::size_t lngLine = 0;     // NoHeader: the line
    std::string strSystemText;   // SystemError: as the system gives it
};

class RegistryKeyEntry {
public:
    static constexpr std::size_t lngNoParent = static_cast<std::size_t>(-1);

    RegistryKeyEntry(std::size_t lngNameStart, std::size_t lngNameLength, std::size_t lngParent, std::size_t lngHash)
        : lngNameStart_(static_cast<std::uint32_t>(lngNameStart)),
          lngNameLength_(static_cast<std::uint32_t>(lngNameLength)), lngParent_(Narrow(lngParent)),
          lngHash_(static_cast<std::uint32_t>(lngHash))
    {
    }

    // The parent's place among the document's keys; lngNoParent on the first level.
    std::size_t Parent() const { return Widen(lngParent_); }
    const std::vector<RegistryValueEntry>& Values() const;

    const RegistryValueEntry* FindValue(std::string_view strName) const;
    // Sets or adds the value (a new value keeps the name as written); true when the key changed.
    bool SetValue(std::string_view strName, const RegistryData& varData);
    // True when the value existed.
    bool RemoveValue(std::string_view strName);
    // The unreadable lines that stood under the key, as they stood, each
    // followed by a line break: one block for each stretch of the file that
    // held some, in the order of the file.
    const std::vector<std::string>& KeptBlocks() const;

private:
    friend class RegistryDocument;

    // A key of up to this many values finds a value by going through them;
    // one of more keeps an index of their names.
    static constexpr std::size_t lngValuesSearched = 16;

    // What a key holds; most keys of a file hold nothing and have none.
    struct Content {
        std::vector<std::string> colKeptBlocks;
        std::vector<RegistryValueEntry> colValues;
        RegistryPlaceIndex values;  // beyond lngValuesSearched values
        // Makes the index anew (none for few values), or enters one more value.
        void IndexValues();
        void EnterValue(std::size_t lngValue);
    };
    Content& OwnContent();
    bool HoldsNothing() const;
    // The place of the value among Values(), or RegistryPlaceIndex::lngNone.
    std::size_t ValueIndex(std::string_view strName) const;

    // Places are kept in 32 bits, so that the many keys a large file may make
    // cost little (a file the store reads holds far fewer); a place that does
    // not exist is kNone.
    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    static std::uint32_t Narrow(std::size_t lngPlace)
    {
        return lngPlace == lngNoParent ? kNone : static_cast<std::uint32_t>(lngPlace);
    }
    static std::size_t Widen(std::uint32_t lngPlace) { return lngPlace == kNone ? lngNoParent : lngPlace; }

    // The key's own name as first written, among the document's names; that
    // of a key of the first level begins with its root key's name
    // ("HKEY_CURRENT_USER\Software").
    std::uint32_t lngNameStart_;
    std::uint32_t lngNameLength_;
    std::uint32_t lngParent_;
    std::uint32_t lngHash_;  // of the parent's place and the name, for the document's index
    // The place of the first sub-key made, which the index leaves out: a key
    // line of many levels is a chain of first sub-keys, which costs no place in it.
    std::uint32_t lngFirstChild_ = kNone;
    bool bolOwnLine_ = false;  // the key is written as a line even when it holds nothing
    std::unique_ptr<Content> content_;
};

class RegistryDocument {
public:
    // Parses the text of a registry file. An empty text is an empty registry.
    // A text that is no registry file gives nothing and the reason in
    // problem; lines that cannot be read are skipped (UnreadableLines).
    static std::optional<RegistryDocument> Parse(std::string_view strText, RegistryFileProblem& problem);
    std::string Serialize() const;
    // The lines that Parse could not read, in the order of the text.
    const std::vector<RegistryUnreadableLine>& UnreadableLines() const { return colUnreadable_; }

    // Paths are canonical (see NormalizeRegistryPath); letter case does not matter.
    const RegistryKeyEntry* FindKey(std::string_view strPath) const;
    RegistryKeyEntry* FindKey(std::string_view strPath);
    // Creates the key and its missing parents; an existing key is returned as it is.
    RegistryKeyEntry& CreateKey(std::string_view strPath);
    // Removes a key that has no sub-keys, with the lines kept under it; false
    // when it does not exist or has some.
    bool DeleteKey(std::string_view strPath);
    // The names of the key's direct sub-keys, in creation order.
    std::vector<std::string> SubKeyNames(std::string_view strPath) const;
    // The canonical full path of a key of the document.
    std::string PathOf(const RegistryKeyEntry& key) const;
    // The key's own name as first written.
    std::string_view NameOf(const RegistryKeyEntry& key) const;

private:
    // The key's place, or lngNoKey.
    static constexpr std::size_t lngNoKey = RegistryKeyEntry::lngNoParent;
    std::size_t FindIndex(std::string_view strPath) const;
    // The place of the parent's sub-key of that name (and hash), or lngNoKey.
    std::size_t FindChild(std::size_t lngParent, std::string_view strName, std::size_t lngHash) const;
    // Creates the missing keys of the path; each gets a line of its own when
    // bolOwnLines is set, the key itself always. Gives the key's place.
    std::size_t CreateIndex(std::string_view strPath, bool bolOwnLines);
    // Enters the key at lngKey as its parent's first sub-key, or into the
    // index; keys are entered in the order of their making.
    void IndexKey(std::size_t lngKey);
    // Whether the key gets no line of its own: it holds nothing and the key
    // after it is its sub-key, whose line makes it.
    bool MadeByNextLine(std::size_t lngKey) const;

    // In the order of their making; a deque, so that keys stay in place as keys are added.
    std::deque<RegistryKeyEntry> colKeys_;
    // The keys' own names, one after another.
    std::string strNames_;
    // The keys that are not the first sub-key of their parent (each key of
    // the first level is), by their parent's place and name.
    RegistryPlaceIndex keys_;
    // Unreadable lines before the first key that could be read, as they stood,
    // each followed by a line break.
    std::string strLeadingLines_;
    // The lines of a value that continued past the end of the text, and the
    // key they stood under: written last.
    std::string strEndLines_;
    std::size_t lngEndKey_ = lngNoKey;
    std::vector<RegistryUnreadableLine> colUnreadable_;
};

}  // namespace quillmark
