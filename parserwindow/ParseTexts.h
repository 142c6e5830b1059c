// The texts that the parse of a parser window writes itself: the root node's
// description of the file's framing, the count labels of the status bar and
// the failure box of a file that cannot be read.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "descriptions/NumberFormat.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

// The framing of a file as the decoder recognised it when opening it.
struct FileFraming {
    std::int64_t lngFileSize = 0;
    std::int16_t intRDWLength = 0;  // record prefix: 0, 2 or 4
    std::int16_t int5AByte = 0;     // 1 when the fields are preceded by X'5A'
    std::string strLinefeed;        // the line-end bytes after a record, empty when none
};

// The root node's text, lines joined by CR LF, the last without a line end:
// the file name and path in quotes, the size in bytes, and one sentence each
// on record descriptor words, X'5A' bytes and record delimiters (the latter
// with the delimiter bytes as "x'0D 0A'").
std::string RootNodeText(const TextVariables& texts, const NumberSeparators& separators,
                         std::string_view strFilename, const FileFraming& framing);

// "1,234 SF": the count of structured fields.
std::string SFCountLabel(std::int64_t lngSFCount, const NumberSeparators& separators);
// "12 P.": the count of pages with the first letter of txtPage2.
std::string PageCountLabel(std::int32_t lngPageCount, const TextVariables& texts,
                           const NumberSeparators& separators);

// The pattern with "%1", "%2", ... replaced by values[0], values[1], ... and
// each " NEWLINE " by `lineBreak`. Only the placeholders and line breaks of the
// pattern itself count: a "%2" or " NEWLINE " inside a value stays as it is.
// Each placeholder is replaced where it first occurs.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string_view> values,
                             std::string_view lineBreak);

// txtProcessingStoppedAtByte: the byte (grouped as the counts are) at which
// a parse or dump stopped on a failure it did not expect (out of memory, most
// often), and the failure as FailureText says it.
std::string ProcessingStoppedText(const TextVariables& texts, const NumberSeparators& separators,
                                  std::int64_t lngByte, std::string_view strFailure, std::string_view lineBreak);

// What a failure that an operation did not expect says to the user: a lack
// of memory in words (txtNotEnoughMemory), any other failure as the system
// gives it.
std::string_view FailureText(const TextVariables& texts, const std::exception& failure) noexcept;

// An error and its description as one text. An error number (the system's or
// the decoder's, digits only) and its text read "53, File not found"; a reason
// of the program's own and its explanation read as one sentence, joined by
// txtReasonAndExplanation ("File too big: files over 2 GB are not
// supported."). An error without a description stands alone.
std::string FailureReasonText(const TextVariables& texts, std::string_view strError,
                              std::string_view strDescription);

// txtFileCouldNotBeOpened with its "%1" replaced by the file name, its
// "%2, %3" by the error and its description (FailureReasonText), and each
// " NEWLINE " by `lineBreak`.
std::string FileCouldNotBeOpenedText(const TextVariables& texts, std::string_view strFilename,
                                     std::string_view strError, std::string_view strDescription,
                                     std::string_view lineBreak);
// The same with txtFileChangedWhileRead: the file was opened but changed or
// ended early while it was read.
std::string FileChangedWhileReadText(const TextVariables& texts, std::string_view strFilename,
                                     std::string_view strError, std::string_view strDescription,
                                     std::string_view lineBreak);
// The same with txtFileCouldNotBeWritten: a write into the file was refused
// or failed.
std::string FileCouldNotBeWrittenText(const TextVariables& texts, std::string_view strFilename,
                                      std::string_view strError, std::string_view strDescription,
                                      std::string_view lineBreak);

}  // namespace quillmark
