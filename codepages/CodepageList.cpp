/*
 * Keeps a fixed, compile-time registry of code pages and answers look-ups in it by number.
 * FindCodepagePosition does the one search, a binary one; FindCodepage turns its position into a
 * pointer to the entry, and FindCharacterTable takes the raw table from that entry. A
 * static_assert proves the rising order that the search depends on, so a misplaced entry stops the
 * build rather than making look-ups miss. Everything handed out refers to constant data that lives
 * as long as the program, so callers free nothing and the functions need no set-up call and no
 * locking.
 */
#include "codepages/CodepageList.h"

#include "codepages/tables/CharacterTables.h"

#include <algorithm>
#include <array>

namespace quillmark {
namespace {

// The registry in registration order, which is also the order in which the code
// page lists of the program show the code pages. The substitute is the byte of
// the full stop plus one: X'4B' + 1 in EBCDIC, X'2E' + 1 in every other code
// page. Every entry but 1200 (UTF-16BE, converted by its callers) has a raw
// table (see tables/CharacterTables.h).
constexpr std::array<CodepageInfo, kCodepageCount> kCodepageList{{
    // AddCodepage037
    {37, "037", "EBCDIC", "USA/Canada", 76, &tables::cp037},
    // AddCodepages273To297
    {273, "273", "EBCDIC", "Germany/Austria", 76, &tables::cp273},
    {274, "274", "EBCDIC", "Belgium", 76, &tables::cp274},
    {277, "277", "EBCDIC", "Denmark/Norway", 76, &tables::cp277},
    {278, "278", "EBCDIC", "Finland/Sweden", 76, &tables::cp278},
    {280, "280", "EBCDIC", "Italy", 76, &tables::cp280},
    {281, "281", "EBCDIC", "Japan", 76, &tables::cp281},
    {284, "284", "EBCDIC", "Spain", 76, &tables::cp284},
    {285, "285", "EBCDIC", "UK/Ireland", 76, &tables::cp285},
    {290, "290", "EBCDIC", "Japan (Katakana)", 76, &tables::cp290},
    {297, "297", "EBCDIC", "France", 76, &tables::cp297},
    // AddCodepages382To395
    {382, "382", "EBCDIC", "Germany Pub.", 76, &tables::cp382},
    {385, "385", "EBCDIC", "Canada (France) Pub.", 76, &tables::cp385},
    {386, "386", "EBCDIC", "Denmark/Norway Pub.", 76, &tables::cp386},
    {387, "387", "EBCDIC", "Finland/Sweden Pub.", 76, &tables::cp387},
    {388, "388", "EBCDIC", "France Pub.", 76, &tables::cp388},
    {389, "389", "EBCDIC", "Italy Pub.", 76, &tables::cp389},
    {391, "391", "EBCDIC", "Portugal Pub.", 76, &tables::cp391},
    {392, "392", "EBCDIC", "Spain Pub.", 76, &tables::cp392},
    {393, "393", "EBCDIC", "Latin-America Pub.", 76, &tables::cp393},
    {394, "394", "EBCDIC", "UK Pub.", 76, &tables::cp394},
    {395, "395", "EBCDIC", "USA Pub.", 76, &tables::cp395},
    // AddCodepages420To437
    {420, "420", "EBCDIC", "Arabic", 76, &tables::cp420},
    {424, "424", "EBCDIC", "Israel", 76, &tables::cp424},
    {437, "437", "ASCII", "USA", 47, &tables::cp437},
    // AddCodepage500
    {500, "500", "EBCDIC", "International", 76, &tables::cp500},
    // AddCodepages813To857
    {813, "813", "ASCII", "Greece (ISO 8859-7)", 47, &tables::cp813},
    {819, "819", "ASCII", "Latin-1 (ISO 8859-1, USA/West Europe)", 47, &tables::cp819},
    {850, "850", "ASCII", "Multilingual (OEM/DOS)", 47, &tables::cp850},
    {851, "851", "ASCII", "Greece (DOS)", 47, &tables::cp851},
    {852, "852", "ASCII", "East Europe (DOS)", 47, &tables::cp852},
    {855, "855", "ASCII", "Cyrillic (DOS)", 47, &tables::cp855},
    {857, "857", "ASCII", "Turkey (DOS)", 47, &tables::cp857},
    // AddCodepages860To891
    {860, "860", "ASCII", "Portugal (DOS)", 47, &tables::cp860},
    {862, "862", "ASCII", "Iceland (DOS)", 47, &tables::cp862},
    {863, "863", "ASCII", "Canadian French (DOS)", 47, &tables::cp863},
    {864, "864", "ASCII", "Arabic (DOS)", 47, &tables::cp864},
    {865, "865", "ASCII", "Nordic (DOS)", 47, &tables::cp865},
    {868, "868", "ASCII", "Urdu (DOS)", 47, &tables::cp868},
    {869, "869", "ASCII", "Greece (DOS)", 47, &tables::cp869},
    {870, "870", "EBCDIC", "Latin-2", 76, &tables::cp870},
    {871, "871", "EBCDIC", "Iceland", 76, &tables::cp871},
    {875, "875", "EBCDIC", "Greece", 76, &tables::cp875},
    {878, "878", "ASCII", "Russia Internet", 47, &tables::cp878},
    {891, "891", "ASCII", "Korea", 47, &tables::cp891},
    // AddCodepages903To921
    {903, "903", "ASCII", "China", 47, &tables::cp903},
    {904, "904", "ASCII", "Thaiwan", 47, &tables::cp904},
    {912, "912", "ASCII", "Latin-2 (ISO 8859-2, Central Europe)", 47, &tables::cp912},
    {913, "913", "ASCII", "Latin-3 (ISO 8859-3, Maltese Esperanto)", 47, &tables::cp913},
    {914, "914", "ASCII", "Latin-4 (ISO 8859-4, Baltic)", 47, &tables::cp914},
    {915, "915", "ASCII", "Cyrillic (ISO 8859-5)", 47, &tables::cp915},
    {916, "916", "ASCII", "Hebrew (ISO 8859-8)", 47, &tables::cp916},
    {918, "918", "EBCDIC", "Urdu", 76, &tables::cp918},
    {920, "920", "ASCII", "Latin-5 (ISO 8859-9, Turkish)", 47, &tables::cp920},
    {921, "921", "ASCII", "Baltic", 47, &tables::cp921},
    // AddCodepages1004To1089
    {1004, "1004", "ANSI", "Windows Extended", 47, &tables::cp1004},
    {1025, "1025", "EBCDIC", "Cyrillic", 76, &tables::cp1025},
    {1026, "1026", "EBCDIC", "Turkey", 76, &tables::cp1026},
    {1047, "1047", "EBCDIC", "Open Systems", 76, &tables::cp1047},
    {1051, "1051", "ASCII", "HP-Roman-8", 47, &tables::cp1051},
    {1089, "1089", "ASCII", "Arabic (ISO 8859-6)", 47, &tables::cp1089},
    // AddCodepages1140To1149
    {1140, "1140", "EBCDIC", "USA/Canada with Euro", 76, &tables::cp1140},
    {1141, "1141", "EBCDIC", "Germany/Austria with Euro", 76, &tables::cp1141},
    {1142, "1142", "EBCDIC", "Denmark/Norway with Euro", 76, &tables::cp1142},
    {1143, "1143", "EBCDIC", "Finland/Sweden with Euro", 76, &tables::cp1143},
    {1144, "1144", "EBCDIC", "Italy with Euro", 76, &tables::cp1144},
    {1145, "1145", "EBCDIC", "Spain with Euro", 76, &tables::cp1145},
    {1146, "1146", "EBCDIC", "UK/Ireland with Euro", 76, &tables::cp1146},
    {1147, "1147", "EBCDIC", "France with Euro", 76, &tables::cp1147},
    {1148, "1148", "EBCDIC", "International with Euro", 76, &tables::cp1148},
    {1149, "1149", "EBCDIC", "Iceland with Euro", 76, &tables::cp1149},
    // AddCodepages1200To1275
    {1200, "1200", "Unicode", "UTF-16BE", 47, nullptr},
    {1250, "1250", "ANSI", "Windows Latin-2", 47, &tables::cp1250},
    {1251, "1251", "ANSI", "Windows Cyrillic", 47, &tables::cp1251},
    {1252, "1252", "ANSI", "Windows Latin-1", 47, &tables::cp1252},
    {1253, "1253", "ANSI", "Windows Greek", 47, &tables::cp1253},
    {1254, "1254", "ANSI", "Windows Turkish", 47, &tables::cp1254},
    {1255, "1255", "ANSI", "Windows Hebrew", 47, &tables::cp1255},
    {1256, "1256", "ANSI", "Windows Arabic", 47, &tables::cp1256},
    {1257, "1257", "ANSI", "Windows Baltic", 47, &tables::cp1257},
    {1275, "1275", "ASCII", "Apple Latin-1", 47, &tables::cp1275},
}};

// Registration order is rising number order: a number is found by halving.
constexpr bool NumbersRise()
{
    // Starts at 1 because each entry is compared with the one before it.
    for (std::size_t i = 1; i < kCodepageList.size(); ++i) {
        // Equal numbers fail too, so a duplicate is refused as well as a wrong order; a number
        // therefore has at most one position.
        if (kCodepageList[i - 1].intCPNumber >= kCodepageList[i].intCPNumber) {
            return false;
        }
    }
    return true;
}
// Also catches a kCodepageCount larger than the list: the entries left over would be zero-filled,
// and a 0 after 1275 does not rise. A count that is too small already fails as too many
// initializers.
static_assert(NumbersRise(), "the code pages are registered in rising number order");

} // namespace

// The view has its length in its type and copies no entry. Index i in it is the same position that
// FindCodepagePosition returns, so the two can be used together.
std::span<const CodepageInfo, kCodepageCount> CodepageList() noexcept
{
    return kCodepageList;
}

// Gives the zero-based place of a code page in CodepageList(), or -1 for a number that is not
// registered: 37 gives 0, 273 gives 1. Zero is a valid result, so callers must test for a negative
// value, not for zero.
int FindCodepagePosition(int32_t lngCPNumber) noexcept
{
    // Finds the first entry whose number is not below the one sought. The comparison is made in 32
    // bits, so a number beyond the 16-bit range is not cut down to a registered one: 65573 does
    // not match 37.
    const auto found = std::lower_bound(
        kCodepageList.begin(), kCodepageList.end(), lngCPNumber,
        [](const CodepageInfo& info, int32_t number) { return info.intCPNumber < number; });
    // lower_bound stops at the next higher entry when the number is absent: 275 lands on 277 and
    // is turned down by the second test. A number above 1275 gives the end, which must be tested
    // first because it cannot be dereferenced.
    if (found == kCodepageList.end() || found->intCPNumber != lngCPNumber) {
        return -1;
    }
    return static_cast<int>(found - kCodepageList.begin());
}

// Null means that the number is not registered. The pointer refers to the registry's own entry, so
// it stays valid and must not be deleted.
const CodepageInfo* FindCodepage(int32_t lngCPNumber) noexcept
{
    const int position = FindCodepagePosition(lngCPNumber);
    return position < 0 ? nullptr : &kCodepageList[static_cast<std::size_t>(position)];
}

// Null has two meanings here: the number is unknown, or it is 1200, which is registered without a
// table. A caller that must tell them apart asks FindCodepage, which returns an entry for 1200.
const CharacterTable* FindCharacterTable(int32_t lngCPNumber) noexcept
{
    const CodepageInfo* info = FindCodepage(lngCPNumber);
    // The entry is tested before its table is read, since an unknown number yields no entry; the
    // null table of 1200 passes through unchanged.
    return info == nullptr ? nullptr : info->varCharacters;
}

} // namespace quillmark
