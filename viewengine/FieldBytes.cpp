#include "viewengine/FieldBytes.h"

#include "codepages/UnicodeText.h"
#include "decoder/TrimBlanks.h"

namespace quillmark::field_bytes {

namespace {

constexpr std::int32_t kUtf16 = 1200, kUcs2 = 13488, kUtf8 = 1208, kNamesCodepage = 500;

}  // namespace

std::string EbcdicName(std::span<const std::uint8_t> bytes)
{
    std::string name = CodepageBytesToUtf8(kNamesCodepage, bytes).value_or(std::string());
    return std::string(TrimBlanks(name));
}

std::optional<std::int32_t> DeclaredCodepage(std::span<const std::uint8_t> triplets)
{
    std::optional<std::int32_t> codepage;
    ForEachTriplet(triplets, [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
        // Two bytes of graphic character set (0 with a CCSID), two of code page or CCSID.
        if (tid == 0x01 && c.size() >= 4 && !codepage) {
            const auto number = static_cast<std::int32_t>(U16(c, 2));
            codepage = number == kUcs2 ? kUtf16 : number;
        }
    });
    return codepage;
}

std::string DeclaredName(std::span<const std::uint8_t> bytes, std::optional<std::int32_t> codepage)
{
    std::optional<std::string> name;
    if (codepage == kUtf8)
        name = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    else if (codepage)
        name = CodepageBytesToUtf8(*codepage, bytes);
    if (!name)
        return EbcdicName(bytes);
    return std::string(TrimBlanks(*name));
}

}  // namespace quillmark::field_bytes
