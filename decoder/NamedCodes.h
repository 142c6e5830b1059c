// Small helpers for the decoder's data tables of codes and names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillmark {

// One entry of a table that names single-byte codes.
struct NamedCode {
    std::uint8_t code;
    std::string_view name;
};

// The name of `code` in `table`, or "" when the table lacks it.
inline std::string_view NameOfCode(std::span<const NamedCode> table, std::uint8_t code)
{
    for (const auto& entry : table) {
        if (entry.code == code)
            return entry.name;
    }
    return {};
}

// A byte as two upper-case hexadecimal digits, appended to a text or as a text.
inline void AppendHexByte(std::string& text, std::uint8_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char digits[] = {kDigits[value >> 4], kDigits[value & 0x0F]};
    text.append(digits, 2);
}

inline std::string HexByte(std::uint8_t value)
{
    std::string text;
    AppendHexByte(text, value);
    return text;
}

}  // namespace quillmark
