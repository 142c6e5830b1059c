// The code page service: the registry of 81 code pages and the conversion of
// byte arrays between any two of them through the common character numbering.
//
// Creation is cheap: the registry and the raw tables are constant data. The
// decode and encode tables of a code page are built the first time a call
// needs them and kept for the life of the instance. Every user (decoder, hex
// view, code page picker) owns its own instance; an instance is not shared
// between threads.
#pragma once

#include "codepages/CharacterNumbering.h"
#include "codepages/CodepageList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quillmark {

class clsCPConversions {
public:
    clsCPConversions() noexcept;
    ~clsCPConversions();
    clsCPConversions(clsCPConversions&&) noexcept;
    clsCPConversions& operator=(clsCPConversions&&) noexcept;
    clsCPConversions(const clsCPConversions&) = delete;
    clsCPConversions& operator=(const clsCPConversions&) = delete;

    // The 81 registered code page numbers in registry order: 37 first, 1200 at
    // position 72, 1275 last.
    std::vector<int32_t> AvailableCodepages() const;

    // Symbol, type and long name of a registered code page ("037", "EBCDIC",
    // "USA/Canada"); three empty strings and false for a number the registry
    // does not hold.
    bool GetSpecificCPInfo(int32_t lngCPNumber, std::string& strSymbol, std::string& strType,
                           std::string& strLongName) const;

    // Makes sure the code page's decode and encode tables are present. True for
    // every registered code page, 1200 included (which loads nothing); false,
    // changing nothing, for a number the registry does not hold.
    bool LoadCodepage(int32_t lngCodepage);

    // Converts every byte of bytSourceArray from lngSourceCP into lngTargetCP
    // and replaces bytTargetArray by the result, which has the source's length.
    // A byte without a character in the source and a character the target lacks
    // both become the target's full stop. Returns false and leaves
    // bytTargetArray as it was when either code page cannot be loaded (the
    // target is not loaded when the source fails), when either is 1200 (UTF-16BE
    // has no table; the callers read it themselves) or when bytSourceArray is
    // empty (the code pages are loaded first; an empty source is a caller's
    // mistake that converts nothing).
    bool ConvertCPArray(int32_t lngSourceCP, int32_t lngTargetCP,
                        std::span<const uint8_t> bytSourceArray,
                        std::vector<uint8_t>& bytTargetArray);

    // The number of code pages whose tables this instance has built.
    int16_t LoadedCount() const noexcept;

private:
    // The tables built for one code page: byte -> character number (80 for a
    // byte without a character) and character number -> byte (the full stop
    // where the code page has no byte for the number).
    struct CodepageTable {
        std::array<int16_t, 256> intDecode{};
        std::array<uint8_t, kHighestCharacterNumber + 1> bytEncode{};
    };

    // The tables of a registered code page with a raw table, built on first
    // use; null for 1200 and for an unregistered number.
    const CodepageTable* LoadTables(int32_t lngCodepage);

    // Indexed by registry position: a code page has at most one set of tables.
    std::array<std::unique_ptr<const CodepageTable>, kCodepageCount> LoadedTables;
};

} // namespace quillmark
