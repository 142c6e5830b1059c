/*
 * Turns name bytes into blank-trimmed UTF-8; DeclaredName falls back on EbcdicName, which gives an
 * empty name when its conversion fails.
 */
#include "viewengine/FieldBytes.h"

#include "codepages/UnicodeText.h"
#include "decoder/TrimBlanks.h"

namespace quillmark::field_bytes {

namespace {

constexpr std::int32_t kNamesCodepage = 500;

}  // namespace

std::string EbcdicName(std::span<const std::uint8_t> bytes)
{
    std::string name = CodepageBytesToUtf8(kNamesCodepage, bytes).value_or(std::string());
    return std::string(TrimBlanks(name));
}

std::string DeclaredName(std::span<const std::uint8_t> bytes, std::optional<std::int32_t> codepage)
{
    std::optional<std::string> name;
    if (codepage)
        name = CodepageBytesToUtf8(*codepage, bytes);
    // Reached with no declared code page and also when conversion from the declared one failed.
    if (!name)
        return EbcdicName(bytes);
    return std::string(TrimBlanks(*name));
}

}  // namespace quillmark::field_bytes
