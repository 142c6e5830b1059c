/*
 * Composes the user-visible texts of a parse by joining translated sentences from the text table
 * with formatted numbers, file names and failure reasons. The label and root node functions append
 * their parts directly, while the messages run a translated pattern through FillPlaceholders. The
 * three file messages share FileMessageText, which first has FailureReasonText merge error and
 * description into one value. Nothing here keeps state between calls, so the functions can be
 * called in any order.
 */
#include "parserwindow/ParseTexts.h"

#include <algorithm>
#include <new>
#include <vector>

#include "decoder/NamedCodes.h"
#include "descriptions/CharacterText.h"

namespace quillmark {

namespace {

// Used for the root node's text only. The messages take their line break from the caller, because
// failure boxes use "\n" and the messages window CR LF.
constexpr std::string_view kCRLF = "\r\n";

// A plain char may be signed, so the cast keeps X'85' at 133 instead of a negative number.
std::string HexDigits(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        if (!text.empty())
            text += ' ';
        text += HexByte(static_cast<std::uint8_t>(c));
    }
    return text;
}

}  // namespace

std::string RootNodeText(const TextVariables& texts, const NumberSeparators& separators,
                         std::string_view strFilename, const FileFraming& framing)
{
    using enum TextVariable;
    std::string text;
    text += texts[txtFilenamePath];
    text += ": \"";
    text += strFilename;
    text += '"';
    text += kCRLF;
    text += kCRLF;
    text += texts[txtFilesize];
    text += ": ";
    text += FormatNumber(framing.lngFileSize, "###,###,##0", separators);
    text += " Bytes";
    text += kCRLF;
    text += kCRLF;
    // Only zero or not zero counts here: prefixes of 2 and 4 bytes give the same sentence.
    text += texts[framing.intRDWLength != 0 ? txtThisFileContainsRecordDescriptor : txtThisFileDoesNOTContain];
    text += kCRLF;
    text += texts[framing.int5AByte != 0 ? txtThisFileContains5ABytes : txtThisFileDoesNOTContain2];
    text += kCRLF;
    if (framing.strLinefeed.empty()) {
        text += texts[txtThisFileDoesNOTContain3];
    } else {
        text += texts[txtRecordDelimiterContained];
        text += "x'" + HexDigits(framing.strLinefeed) + "'";
    }
    return text;
}

std::string SFCountLabel(std::int64_t lngSFCount, const NumberSeparators& separators)
{
    return FormatNumber(lngSFCount, "#,##0", separators) + " SF";
}

std::string PageCountLabel(std::int32_t lngPageCount, const TextVariables& texts,
                           const NumberSeparators& separators)
{
    return FormatNumber(lngPageCount, "#,##0", separators) + " " +
           std::string(LeadingCharacters(texts[TextVariable::txtPage2], 1)) + ".";
}

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string_view> values,
                             std::string_view lineBreak)
{
    // All places are looked up in the untouched pattern before anything is replaced, which is why
    // text brought in by a value is not searched. A placeholder that the pattern lacks yields
    // npos, which `at` cannot reach, so its value is dropped.
    std::vector<std::size_t> found;
    for (std::size_t k = 0; k < values.size(); ++k)
        found.push_back(pattern.find("%" + std::to_string(k + 1)));

    constexpr std::string_view kNewline = " NEWLINE ";
    std::string text;
    // With "%1 NEWLINE %2", values "a" and "b" and "\n" as line break, `at` goes from 0 to 2
    // ("a"), to 11 (the break) and to 13 ("b"), the pattern's end.
    for (std::size_t at = 0; at < pattern.size();) {
        bool replaced = false;
        for (std::size_t k = 0; k < values.size() && !replaced; ++k) {
            if (found[k] == at) {
                text += values[k];
                at += 1 + std::to_string(k + 1).size();
                replaced = true;
            }
        }
        if (replaced)
            continue;
        // The match takes both blanks with it, so two breaks in a row need two blanks between
        // them. Near the end substr just returns a shorter piece that does not match.
        if (pattern.substr(at, kNewline.size()) == kNewline) {
            text += lineBreak;
            at += kNewline.size();
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

std::string ProcessingStoppedText(const TextVariables& texts, const NumberSeparators& separators,
                                  std::int64_t lngByte, std::string_view strFailure, std::string_view lineBreak)
{
    // Needs a name of its own: the array below holds only views, and the number's text must
    // outlive the call.
    const std::string strByte = FormatNumber(lngByte, "#,##0", separators);
    const std::string_view values[] = {strByte, strFailure};
    return FillPlaceholders(texts[TextVariable::txtProcessingStoppedAtByte], values, lineBreak);
}

// For other failures the result points into the exception's own text, so use or copy it before the
// handler ends.
std::string_view FailureText(const TextVariables& texts, const std::exception& failure) noexcept
{
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return texts[TextVariable::txtNotEnoughMemory];
    return failure.what();
}

namespace {

// Error numbers are written in digits only; a reason of the program's own is words.
bool IsErrorNumber(std::string_view strError)
{
    // The test for empty is needed because all_of is true for an empty range.
    return !strError.empty() && std::ranges::all_of(strError, [](char c) { return c >= '0' && c <= '9'; });
}

std::string FileMessageText(const TextVariables& texts, std::string_view strPatternText,
                            std::string_view strFilename, std::string_view strError,
                            std::string_view strDescription, std::string_view lineBreak)
{
    // The error and its description fill "%2, %3" as one text.
    std::string strPattern(strPatternText);
    // Cutting ", %3" turns "%1: %2, %3" into "%1: %2", so an error without a description leaves no
    // stray comma behind.
    if (const std::size_t lngAt = strPattern.find(", %3"); lngAt != std::string::npos)
        strPattern.erase(lngAt, 4);
    const std::string strReason = FailureReasonText(texts, strError, strDescription);
    const std::string_view values[] = {strFilename, strReason};
    return FillPlaceholders(strPattern, values, lineBreak);
}

}  // namespace

std::string FailureReasonText(const TextVariables& texts, std::string_view strError,
                              std::string_view strDescription)
{
    if (strDescription.empty())
        return std::string(strError);
    if (IsErrorNumber(strError))
        return std::string(strError) + ", " + std::string(strDescription);
    // The result becomes a value of another pattern, where " NEWLINE " is no longer replaced; a
    // break in this pattern is therefore turned into a blank here.
    const std::string_view values[] = {strError, strDescription};
    return FillPlaceholders(texts[TextVariable::txtReasonAndExplanation], values, " ");
}

std::string FileCouldNotBeOpenedText(const TextVariables& texts, std::string_view strFilename,
                                     std::string_view strError, std::string_view strDescription,
                                     std::string_view lineBreak)
{
    return FileMessageText(texts, texts[TextVariable::txtFileCouldNotBeOpened], strFilename, strError,
                           strDescription, lineBreak);
}

std::string FileChangedWhileReadText(const TextVariables& texts, std::string_view strFilename,
                                     std::string_view strError, std::string_view strDescription,
                                     std::string_view lineBreak)
{
    return FileMessageText(texts, texts[TextVariable::txtFileChangedWhileRead], strFilename, strError,
                           strDescription, lineBreak);
}

// As with the other two messages, the translated pattern must contain "%2", or the reason is not
// shown.
std::string FileCouldNotBeWrittenText(const TextVariables& texts, std::string_view strFilename,
                                      std::string_view strError, std::string_view strDescription,
                                      std::string_view lineBreak)
{
    return FileMessageText(texts, texts[TextVariable::txtFileCouldNotBeWritten], strFilename, strError,
                           strDescription, lineBreak);
}

}  // namespace quillmark
