// Joining texts in one step: the result is allocated once, at its final size,
// instead of once per "+" of a chain of concatenations. The decoder and the
// description builders put their element values and property lines together
// with it for every structured field.
//
//   text = ConcatText({indent, label, ": ", value, CRLF});
//   AppendText(line, {" (", name, ")"});
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmark {

// Appends the parts to `text`.
inline void AppendText(std::string& text, std::initializer_list<std::string_view> parts)
{
    std::size_t size = text.size();
    for (const std::string_view part : parts)
        size += part.size();
    text.reserve(size);
    for (const std::string_view part : parts)
        text.append(part);
}

// The parts joined into one text.
inline std::string ConcatText(std::initializer_list<std::string_view> parts)
{
    std::string text;
    AppendText(text, parts);
    return text;
}

}  // namespace quillmark
