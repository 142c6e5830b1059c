#include "parserwindow/TextDump.h"

#include <algorithm>

#include "descriptions/CaptionMarkup.h"
#include "descriptions/CharacterText.h"
#include "descriptions/PropertyMarker.h"
#include "parserwindow/ParseTexts.h"
#include "parserwindow/ProgramVersion.h"

namespace quillmark {

namespace {

using PropertyMarker::CRLF;

constexpr std::string_view kSeparatorLine = "     ---------\n";
constexpr std::string_view kEmptyLine = "\r\n\r\n";

// The text after its first block: everything after the first empty line and
// one further line end that follows at once; the whole text when it has no
// empty line.
std::string_view AfterFirstBlock(std::string_view strContent)
{
    const std::size_t lngEmptyLine = strContent.find(kEmptyLine);
    if (lngEmptyLine == std::string_view::npos)
        return strContent;
    std::string_view strRest = strContent.substr(lngEmptyLine + kEmptyLine.size());
    if (strRest.starts_with(CRLF))
        strRest.remove_prefix(CRLF.size());
    return strRest;
}

// Appends the text without its formatting codes (see StripMarkup). A dump
// line also gets its control characters other than tab and line feed as
// visible escapes, so that the dump stays a text file.
void AppendWithoutMarkup(std::string& strResult, std::string_view strText, bool bolDumpLine = false)
{
    const auto append = [&](std::string_view strPiece) {
        if (bolDumpLine)
            AppendWithEscapedControls(strResult, strPiece, "\t\n");
        else
            strResult.append(strPiece);
    };
    std::size_t lngPos = 0;
    for (std::size_t lngMark = strText.find(PropertyMarker::Mark, lngPos); lngMark != std::string_view::npos;
         lngMark = strText.find(PropertyMarker::Mark, lngPos)) {
        append(strText.substr(lngPos, lngMark - lngPos));
        lngPos = lngMark + PropertyMarker::Mark.size();
        lngPos += LeadingCharacters(strText.substr(lngPos), 2).size();
    }
    append(strText.substr(lngPos));
}

// The line goes into the dump as it is stripped: no text of its own per line.
void AppendDumpLine(std::string& strDump, std::string_view strPrefix, std::string_view strName,
                    std::string_view strLine)
{
    strDump += strPrefix;
    strDump += '\t';
    strDump += strName;
    strDump += '\t';
    AppendWithoutMarkup(strDump, strLine, true);
    strDump += '\n';
}

}  // namespace

std::string StripMarkup(std::string_view strText)
{
    std::string strResult;
    strResult.reserve(strText.size());
    AppendWithoutMarkup(strResult, strText);
    return strResult;
}

std::string_view DumpNodeName(std::string_view strCaption) { return strCaption.substr(0, strCaption.find(':')); }

std::string DumpHeader(std::string_view strRootCaption, std::string_view strWebsiteAddress)
{
    std::string strHeader;
    strHeader += strRootCaption;
    strHeader += ":\n\n\tDump created by Quillmark Version ";
    strHeader += strProgramVersion;
    strHeader += "\n\tCopyright (c) ";
    strHeader += strMakerName;
    strHeader += ' ';
    strHeader += strLastChangeDate.substr(strLastChangeDate.size() - 4);
    strHeader += "\n\t";
    strHeader += strWebsiteAddress;
    strHeader += "\n\n";
    return strHeader;
}

void AppendDumpNodeBlock(std::string& strDump, std::int32_t lngLevel, std::string_view strCaption,
                         std::string_view strContent)
{
    if (strContent.empty())
        return;
    const std::string strPrefix(static_cast<std::size_t>(std::max(lngLevel - 1, 0)), '>');
    const std::string_view strName = DumpNodeName(strCaption);
    strDump += kSeparatorLine;

    std::string_view strLines = AfterFirstBlock(strContent);
    bool bolFirst = true;
    while (!strLines.empty()) {
        const std::size_t lngEnd = strLines.find(CRLF);
        const std::string_view strLine = strLines.substr(0, lngEnd);
        AppendDumpLine(strDump, strPrefix, bolFirst ? strName : std::string_view(), strLine);
        bolFirst = false;
        if (lngEnd == std::string_view::npos)
            break;
        strLines.remove_prefix(lngEnd + CRLF.size());
    }
    if (bolFirst) {
        strDump += strPrefix;
        strDump += '\t';
        strDump += strName;
        strDump += '\n';
    }
}

std::string DumpFailureText(const TextVariables& texts, std::string_view strError, std::string_view strSaveName)
{
    const std::string_view values[] = {strError, strSaveName};
    return FillPlaceholders(texts[TextVariable::txtAnErrorOccuredWhileCreating], values, "\r\n");
}

}  // namespace quillmark
