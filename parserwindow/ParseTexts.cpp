#include "parserwindow/ParseTexts.h"

#include "descriptions/CharacterText.h"

namespace quillmark {

namespace {

constexpr std::string_view kCRLF = "\r\n";

std::string HexDigits(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!text.empty())
            text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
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

std::string FileCouldNotBeOpenedText(const TextVariables& texts, std::string_view strFilename,
                                     std::string_view strError, std::string_view strDescription,
                                     std::string_view lineBreak)
{
    // The placeholders and line breaks are those of the vocabulary's text: a
    // "%2" or " NEWLINE " inside the file name or the description stays as it is.
    const std::string_view pattern = texts[TextVariable::txtFileCouldNotBeOpened];
    const std::string_view values[] = {strFilename, strError, strDescription};
    const std::string_view placeholders[] = {"%1", "%2", "%3"};
    std::size_t found[3];
    for (std::size_t k = 0; k < 3; ++k)
        found[k] = pattern.find(placeholders[k]);

    constexpr std::string_view kNewline = " NEWLINE ";
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        bool replaced = false;
        for (std::size_t k = 0; k < 3 && !replaced; ++k) {
            if (found[k] == at) {
                text += values[k];
                at += placeholders[k].size();
                replaced = true;
            }
        }
        if (replaced)
            continue;
        if (pattern.substr(at, kNewline.size()) == kNewline) {
            text += lineBreak;
            at += kNewline.size();
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

}  // namespace quillmark
