// The program's texts, UTF-8 throughout, as Qt strings.
#pragma once

#include <QString>

#include <string_view>

namespace quillmark {

inline QString FromUtf8(std::string_view strText)
{
    return QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size()));
}

}  // namespace quillmark
