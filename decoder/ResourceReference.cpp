/*
 * Turns a resource reference into one line of text and back, and cuts a font name down to its
 * matching key. Formatting escapes separators inside the name and key, and parsing undoes the
 * escapes in the same pass that splits the parts, so a name A/B travels as A\/B and comes back
 * whole.
 */
#include "decoder/ResourceReference.h"

#include <array>
#include <cstddef>

namespace quillmark {

namespace {

constexpr char kSeparator = '/';
constexpr char kEscape = '\\';

void AppendEscaped(std::string& to, std::string_view part)
{
    for (const char c : part) {
        if (c == kSeparator || c == kEscape)
            to += kEscape;
        to += c;
    }
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string FormatResourceReference(const ResourceReference& reference)
{
    std::string value = std::to_string(reference.intKind);
    value += reference.bolEmbedded ? "/I/" : "/E/";
    AppendEscaped(value, reference.strName);
    value += kSeparator;
    AppendEscaped(value, reference.strKey);
    return value;
}

std::optional<ResourceReference> ParseResourceReference(std::string_view value)
{
    std::array<std::string, 4> parts;
    std::size_t part = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // The escaped character is taken as it is and never splits. A backslash at the very end
        // has nothing to escape and is kept as an ordinary character.
        if (c == kEscape && i + 1 < value.size()) {
            parts[part] += value[++i];
        } else if (c == kSeparator) {
            // Refuses a fourth separator before it could index past the array.
            if (++part == parts.size())
                return std::nullopt;
        } else {
            parts[part] += c;
        }
    }
    if (part != parts.size() - 1)
        return std::nullopt;

    const std::string& kind = parts[0];
    // Four digits give at most 9999, so the 16-bit number below cannot overflow.
    if (kind.empty() || kind.size() > 4)
        return std::nullopt;
    std::int16_t number = 0;
    for (const char digit : kind) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = static_cast<std::int16_t>(number * 10 + (digit - '0'));
    }
    return ResourceReference{number, parts[1] == "I", std::move(parts[2]), std::move(parts[3])};
}

std::string FontResourceKey(std::string_view name)
{
    std::size_t at = 0;
    for (int dropped = 0; dropped < 2 && at < name.size(); ++dropped) {
        ++at;
        // Skips the rest of a multi-byte UTF-8 character, so the cut never falls inside one.
        while (at < name.size() && IsContinuationByte(name[at]))
            ++at;
    }
    return std::string(name.substr(at));
}

}  // namespace quillmark
