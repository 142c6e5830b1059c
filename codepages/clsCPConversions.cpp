/*
 * Looks up registry entries and converts bytes between code pages by way of a common character
 * number. Each conversion fetches a decode table for the source and an encode table for the
 * target, both from LoadTables, which builds a page's pair on first use and keeps it in the slot
 * of its registry position. Code page 1200 has no table, so the public methods test for it before
 * asking for one.
 */
#include "codepages/clsCPConversions.h"

#include <algorithm>
#include <utility>

namespace quillmark {

clsCPConversions::clsCPConversions() noexcept = default;
clsCPConversions::~clsCPConversions() = default;
// A move hands over the built tables; the emptied instance has only null slots and would build its
// tables anew.
clsCPConversions::clsCPConversions(clsCPConversions&&) noexcept = default;
clsCPConversions& clsCPConversions::operator=(clsCPConversions&&) noexcept = default;

std::vector<int32_t> clsCPConversions::AvailableCodepages() const
{
    std::vector<int32_t> lngCPNumber;
    lngCPNumber.reserve(kCodepageCount);
    for (const CodepageInfo& info : CodepageList()) {
        lngCPNumber.push_back(info.intCPNumber);
    }
    return lngCPNumber;
}

bool clsCPConversions::GetSpecificCPInfo(int32_t lngCPNumber, std::string& strSymbol,
                                         std::string& strType, std::string& strLongName) const
{
    strSymbol.clear();
    strType.clear();
    strLongName.clear();
    const CodepageInfo* info = FindCodepage(lngCPNumber);
    if (info == nullptr) {
        return false;
    }
    strSymbol = info->strSymbol;
    strType = info->strType;
    strLongName = info->strLongName;
    return true;
}

int16_t clsCPConversions::LoadedCount() const noexcept
{
    return static_cast<int16_t>(std::count_if(LoadedTables.begin(), LoadedTables.end(),
                                              [](const auto& table) { return table != nullptr; }));
}

bool clsCPConversions::LoadCodepage(int32_t lngCodepage)
{
    if (lngCodepage == kUnicodeCodepage) {
        return true;
    }
    return LoadTables(lngCodepage) != nullptr;
}

const clsCPConversions::CodepageTable* clsCPConversions::LoadTables(int32_t lngCodepage)
{
    const int position = FindCodepagePosition(lngCodepage);
    if (position < 0) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(position);
    // A filled slot is not rebuilt, so a pointer handed out earlier stays valid while further code
    // pages load; ConvertCPArray relies on this when it loads the target after the source.
    if (LoadedTables[slot]) {
        return LoadedTables[slot].get();
    }
    const CodepageInfo& info = CodepageList()[slot];
    if (info.varCharacters == nullptr) {
        return nullptr;
    }

    auto table = std::make_unique<CodepageTable>();
    // Every number starts out as the full stop's byte, and the loop then overwrites those the page
    // has. The substitute counts from one: with the full stop at X'2E' (46), as in 1255, it is 47.
    table->bytEncode.fill(static_cast<uint8_t>(info.intSubstitute - 1));
    // Bytes in rising order: should two bytes carry one number, the higher wins.
    for (std::size_t b = 0; b < info.varCharacters->size(); ++b) {
        const int16_t n = (*info.varCharacters)[b];
        // The range test keeps the index inside bytEncode. It also guarantees that intDecode holds
        // only valid indexes, which ConvertCPArray uses unchecked.
        if (n > 0 && n <= kHighestCharacterNumber) {
            table->intDecode[b] = n;
            table->bytEncode[static_cast<std::size_t>(n)] = static_cast<uint8_t>(b);
        } else {
            table->intDecode[b] = kFullStopCharacter;
        }
    }
    LoadedTables[slot] = std::move(table);
    return LoadedTables[slot].get();
}

bool clsCPConversions::ConvertCPArray(int32_t lngSourceCP, int32_t lngTargetCP,
                                      std::span<const uint8_t> bytSourceArray,
                                      std::vector<uint8_t>& bytTargetArray)
{
    // Load the source, then the target, as LoadCodepage would; 1200 loads nothing.
    const CodepageTable* source = nullptr;
    if (lngSourceCP != kUnicodeCodepage) {
        source = LoadTables(lngSourceCP);
        if (source == nullptr) {
            return false;
        }
    }
    const CodepageTable* target = nullptr;
    if (lngTargetCP != kUnicodeCodepage) {
        target = LoadTables(lngTargetCP);
        if (target == nullptr) {
            return false;
        }
    }
    // A null pointer at this point means that side is 1200, as failed loads have already returned.
    if (source == nullptr || target == nullptr || bytSourceArray.empty()) {
        return false;
    }

    // Filling a separate vector lets bytSourceArray be a view of bytTargetArray itself.
    std::vector<uint8_t> converted(bytSourceArray.size());
    for (std::size_t i = 0; i < bytSourceArray.size(); ++i) {
        const int16_t n = source->intDecode[bytSourceArray[i]];
        // From 393 to 1255, X'C1' decodes to 99 and encodes to X'41'; X'6A' decodes to 242, which
        // 1255 lacks, and becomes X'2E'.
        converted[i] = target->bytEncode[static_cast<std::size_t>(n)];
    }
    bytTargetArray = std::move(converted);
    return true;
}

} // namespace quillmark
