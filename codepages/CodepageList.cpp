#include "codepages/CodepageList.h"

#include "codepages/tables/CharacterTables.h"

#include <array>

namespace quillmark {
namespace {

// The registry in registration order, which is also the order in which the code
// page lists of the program show the code pages. The substitute is the byte of
// the full stop plus one: X'4B' + 1 in EBCDIC, X'2E' + 1 in every other code
// page. An entry with nullptr in place of its table is listed but converts
// nothing until its table is added (see tables/CharacterTables.h).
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
    {382, "382", "EBCDIC", "Germany Pub.", 76, nullptr},
    {385, "385", "EBCDIC", "Canada (France) Pub.", 76, nullptr},
    {386, "386", "EBCDIC", "Denmark/Norway Pub.", 76, nullptr},
    {387, "387", "EBCDIC", "Finland/Sweden Pub.", 76, nullptr},
    {388, "388", "EBCDIC", "France Pub.", 76, nullptr},
    {389, "389", "EBCDIC", "Italy Pub.", 76, nullptr},
    {391, "391", "EBCDIC", "Portugal Pub.", 76, nullptr},
    {392, "392", "EBCDIC", "Spain Pub.", 76, nullptr},
    {393, "393", "EBCDIC", "Latin-America Pub.", 76, nullptr},
    {394, "394", "EBCDIC", "UK Pub.", 76, nullptr},
    {395, "395", "EBCDIC", "USA Pub.", 76, nullptr},
    // AddCodepages420To437
    {420, "420", "EBCDIC", "Arabic", 76, nullptr},
    {424, "424", "EBCDIC", "Israel", 76, nullptr},
    {437, "437", "ASCII", "USA", 47, nullptr},
    // AddCodepage500
    {500, "500", "EBCDIC", "International", 76, &tables::cp500},
    // AddCodepages813To857
    {813, "813", "ASCII", "Greece (ISO 8859-7)", 47, nullptr},
    {819, "819", "ASCII", "Latin-1 (ISO 8859-1, USA/West Europe)", 47, nullptr},
    {850, "850", "ASCII", "Multilingual (OEM/DOS)", 47, nullptr},
    {851, "851", "ASCII", "Greece (DOS)", 47, nullptr},
    {852, "852", "ASCII", "East Europe (DOS)", 47, nullptr},
    {855, "855", "ASCII", "Cyrillic (DOS)", 47, nullptr},
    {857, "857", "ASCII", "Turkey (DOS)", 47, nullptr},
    // AddCodepages860To891
    {860, "860", "ASCII", "Portugal (DOS)", 47, nullptr},
    {862, "862", "ASCII", "Iceland (DOS)", 47, nullptr},
    {863, "863", "ASCII", "Canadian French (DOS)", 47, nullptr},
    {864, "864", "ASCII", "Arabic (DOS)", 47, nullptr},
    {865, "865", "ASCII", "Nordic (DOS)", 47, nullptr},
    {868, "868", "ASCII", "Urdu (DOS)", 47, nullptr},
    {869, "869", "ASCII", "Greece (DOS)", 47, nullptr},
    {870, "870", "EBCDIC", "Latin-2", 76, nullptr},
    {871, "871", "EBCDIC", "Iceland", 76, nullptr},
    {875, "875", "EBCDIC", "Greece", 76, nullptr},
    {878, "878", "ASCII", "Russia Internet", 47, nullptr},
    {891, "891", "ASCII", "Korea", 47, nullptr},
    // AddCodepages903To921
    {903, "903", "ASCII", "China", 47, nullptr},
    {904, "904", "ASCII", "Thaiwan", 47, nullptr},
    {912, "912", "ASCII", "Latin-2 (ISO 8859-2, Central Europe)", 47, nullptr},
    {913, "913", "ASCII", "Latin-3 (ISO 8859-3, Maltese Esperanto)", 47, nullptr},
    {914, "914", "ASCII", "Latin-4 (ISO 8859-4, Baltic)", 47, nullptr},
    {915, "915", "ASCII", "Cyrillic (ISO 8859-5)", 47, nullptr},
    {916, "916", "ASCII", "Hebrew (ISO 8859-8)", 47, nullptr},
    {918, "918", "EBCDIC", "Urdu", 76, nullptr},
    {920, "920", "ASCII", "Latin-5 (ISO 8859-9, Turkish)", 47, nullptr},
    {921, "921", "ASCII", "Baltic", 47, nullptr},
    // AddCodepages1004To1089
    {1004, "1004", "ANSI", "Windows Extended", 47, nullptr},
    {1025, "1025", "EBCDIC", "Cyrillic", 76, nullptr},
    {1026, "1026", "EBCDIC", "Turkey", 76, nullptr},
    {1047, "1047", "EBCDIC", "Open Systems", 76, nullptr},
    {1051, "1051", "ASCII", "HP-Roman-8", 47, nullptr},
    {1089, "1089", "ASCII", "Arabic (ISO 8859-6)", 47, nullptr},
    // AddCodepages1140To1149
    {1140, "1140", "EBCDIC", "USA/Canada with Euro", 76, nullptr},
    {1141, "1141", "EBCDIC", "Germany/Austria with Euro", 76, nullptr},
    {1142, "1142", "EBCDIC", "Denmark/Norway with Euro", 76, nullptr},
    {1143, "1143", "EBCDIC", "Finland/Sweden with Euro", 76, nullptr},
    {1144, "1144", "EBCDIC", "Italy with Euro", 76, nullptr},
    {1145, "1145", "EBCDIC", "Spain with Euro", 76, nullptr},
    {1146, "1146", "EBCDIC", "UK/Ireland with Euro", 76, nullptr},
    {1147, "1147", "EBCDIC", "France with Euro", 76, nullptr},
    {1148, "1148", "EBCDIC", "International with Euro", 76, nullptr},
    {1149, "1149", "EBCDIC", "Iceland with Euro", 76, nullptr},
    // AddCodepages1200To1275
    {1200, "1200", "Unicode", "UTF-16BE", 47, nullptr},
    {1250, "1250", "ANSI", "Windows Latin-2", 47, &tables::cp1250},
    {1251, "1251", "ANSI", "Windows Cyrillic", 47, &tables::cp1251},
    {1252, "1252", "ANSI", "Windows Latin-1", 47, &tables::cp1252},
    {1253, "1253", "ANSI", "Windows Greek", 47, &tables::cp1253},
    {1254, "1254", "ANSI", "Windows Turkish", 47, nullptr},
    {1255, "1255", "ANSI", "Windows Hebrew", 47, nullptr},
    {1256, "1256", "ANSI", "Windows Arabic", 47, nullptr},
    {1257, "1257", "ANSI", "Windows Baltic", 47, nullptr},
    {1275, "1275", "ASCII", "Apple Latin-1", 47, nullptr},
}};

} // namespace

std::span<const CodepageInfo, kCodepageCount> CodepageList() noexcept
{
    return kCodepageList;
}

int FindCodepagePosition(int32_t lngCPNumber) noexcept
{
    for (std::size_t i = 0; i < kCodepageList.size(); ++i) {
        if (kCodepageList[i].intCPNumber == lngCPNumber) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const CodepageInfo* FindCodepage(int32_t lngCPNumber) noexcept
{
    const int position = FindCodepagePosition(lngCPNumber);
    return position < 0 ? nullptr : &kCodepageList[static_cast<std::size_t>(position)];
}

const CharacterTable* FindCharacterTable(int32_t lngCPNumber) noexcept
{
    const CodepageInfo* info = FindCodepage(lngCPNumber);
    return info == nullptr ? nullptr : info->varCharacters;
}

} // namespace quillmark
