/*
 * Turns the outcome of reading or writing the settings file into finished sentences in the
 * program's language. Tables pair each problem code with a text, small builders make the reason
 * from them, and the two public functions set that reason into a sentence with the file's name.
 * Nothing is kept between calls: texts, check and failure come in as arguments, and the result is
 * new strings.
 */
#include "shell/SettingsFileProblems.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <utility>

#include "decoder/NumberFormat.h"
#include "parserwindow/ParseTexts.h"

namespace quillmark {

namespace {

using enum TextVariable;

// The unreadable lines named one by one; the rest are counted.
constexpr std::size_t kLinesNamed = 10;

// The words for what keeps a line from being read, in the order of the problems.
constexpr std::array<std::pair<RegistryLineProblem, TextVariable>, RegistryLineProblemCount> kLineProblemTexts{{
    {RegistryLineProblem::KeyLineForm, txtKeyLineNotOfForm},
    {RegistryLineProblem::KeyPathMalformed, txtKeyPathMalformed},
    {RegistryLineProblem::KeyPathTooDeep, txtKeyPathTooDeep},
    {RegistryLineProblem::ValueBeforeFirstKey, txtValueBeforeFirstKey},
    {RegistryLineProblem::ValueOfUnreadableKey, txtValueOfUnreadableKeyLine},
    {RegistryLineProblem::ValueNameNotQuoted, txtValueNameNotQuoted},
    {RegistryLineProblem::ValueNameWithoutEquals, txtValueNameWithoutEquals},
    {RegistryLineProblem::TextNotClosed, txtTextValueNotClosed},
    {RegistryLineProblem::DwordDigits, txtDwordValueDigits},
    {RegistryLineProblem::HexTypeNumber, txtHexValueTypeNumber},
    {RegistryLineProblem::HexWithoutColon, txtHexValueWithoutColon},
    {RegistryLineProblem::HexPastTheEnd, txtHexValuePastTheEnd},
    {RegistryLineProblem::HexNotAByte, txtHexValueNotAByte},
    {RegistryLineProblem::UnknownForm, txtValueOfUnknownForm},
}};
// UnreadableLinesText takes the enumerator's number as the index into this table instead of
// searching it, so each entry must stand at its enumerator's position. A reordered enumerator
// stops the build here, and so does an entry left out at the end, since its zero-filled place no
// longer matches its index.
static_assert(std::ranges::all_of(kLineProblemTexts, [](const auto& entry) {
    return &entry - kLineProblemTexts.data() == static_cast<std::ptrdiff_t>(entry.first);
}));

// The words for why a file cannot be read, those of the system apart.
constexpr std::array<std::pair<RegistryFileFault, TextVariable>, 5> kFileFaultTexts{{
    {RegistryFileFault::NotAFile, txtSettingsFileNotAFile},
    {RegistryFileFault::TooLarge, txtSettingsFileTooLarge},
    {RegistryFileFault::BinaryData, txtSettingsFileBinary},
    {RegistryFileFault::NoHeader, txtSettingsFileNoHeader},
    {RegistryFileFault::OnlyComments, txtSettingsFileOnlyComments},
}};

// Why a write failed, by the store's result: in the program's own words ...
constexpr std::array<std::pair<int32_t, TextVariable>, 2> kWriteFaultTexts{{
    {RegistryError::FileTooLarge, txtSettingsFileWouldBeTooLarge},
    {RegistryError::NotFound, txtSettingsKeyNotInFile},
}};
// ... or as the system names the error that the result stands for.
constexpr std::array<std::pair<int32_t, int>, 2> kWriteSystemErrors{{
    {RegistryError::AccessDenied, EACCES},
    {RegistryError::DiskFull, ENOSPC},
}};

// The sentences of the problems, as each stands on its own and after the word of its severity.
struct ProblemSentence {
    TextVariable onTheirOwn;
    TextVariable afterSeverity;

    // Any place other than OnTheirOwn takes the wording that follows a severity word.
    TextVariable In(ProblemSentencePlace place) const
    {
        return place == ProblemSentencePlace::OnTheirOwn ? onTheirOwn : afterSeverity;
    }
};
constexpr ProblemSentence kFileKeptAs{txtSettingsFileKeptAs, txtSettingsFileKeptAsAfterSeverity};
constexpr ProblemSentence kFileNotRead{txtSettingsFileNotRead, txtSettingsFileNotReadAfterSeverity};
constexpr ProblemSentence kLinesNotRead{txtSettingsLinesNotRead, txtSettingsLinesNotReadAfterSeverity};
constexpr ProblemSentence kFolderReadOnly{txtSettingsFolderReadOnly, txtSettingsFolderReadOnlyAfterSeverity};

// The pattern's last 0 keeps one digit, so zero is written as "0"; 12345 becomes 12,345 where the
// user's separator is a comma.
std::string Grouped(std::size_t lngNumber)
{
    return FormatNumber(static_cast<std::int64_t>(lngNumber), "#,##0", UserNumberSeparators());
}

// The span only views the caller's list. That holds because the list and the temporary strings in
// it live until the caller's whole expression ends, and the result is a string of its own.
std::string Filled(std::string_view strPattern, std::initializer_list<std::string_view> colValues)
{
    return FillPlaceholders(strPattern, std::span(colValues.begin(), colValues.size()), " ");
}

// A system error brings its own text, which passes through untranslated. A fault without an entry
// in the table gives an empty reason, not an error.
std::string FileProblemText(const RegistryFileProblem& problem, const TextVariables& texts)
{
    if (problem.enmFault == RegistryFileFault::SystemError)
        return problem.strSystemText;
    const auto itFault =
        std::ranges::find(kFileFaultTexts, problem.enmFault, &std::pair<RegistryFileFault, TextVariable>::first);
    if (itFault == kFileFaultTexts.end())
        return {};
    // One number serves all the patterns: the size limit for a file that is too large, otherwise
    // the line of the problem. The limit is divided down to whole mebibytes, so 16777216 would be
    // written as 16.
    const std::string strNumber = Grouped(problem.enmFault == RegistryFileFault::TooLarge
                                              ? RegistryStore::lngFileLimit / (1024 * 1024)
                                              : problem.lngLine);
    return Filled(texts[itFault->second], {strNumber});
}

// Tries three sources in order: the program's own words, the system's name for the matching errno
// value, and last the bare number, so every result gets some reason.
std::string WriteFaultText(const SettingsWriteFailure& failure, const TextVariables& texts)
{
    const int32_t lngResult = failure.lngResult;
    if (const auto* itFault = std::ranges::find(kWriteFaultTexts, lngResult, &std::pair<int32_t, TextVariable>::first);
        itFault != kWriteFaultTexts.end()) {
        // The value must suit the text just found: the size limit for a file that would be too
        // large, the full key for one that was not found.
        const std::string strValue = lngResult == RegistryError::FileTooLarge
                                         ? Grouped(RegistryStore::lngFileLimit / (1024 * 1024))
                                         : failure.strFullKey;
        return Filled(texts[itFault->second], {strValue});
    }
    // The generic category is the one that reads errno values such as EACCES; the store's own
    // number would mean nothing to it.
    if (const auto* itError = std::ranges::find(kWriteSystemErrors, lngResult, &std::pair<int32_t, int>::first);
        itError != kWriteSystemErrors.end())
        return std::generic_category().message(itError->second);
    // The number is written without separators, as an error code and not as a quantity.
    return Filled(texts[txtSettingsStoreError], {std::to_string(lngResult)});
}

// Joins the first ten lines with commas and counts the others: 13 unreadable lines give ten
// reasons and then the words for 3 more.
std::string UnreadableLinesText(const std::vector<RegistryUnreadableLine>& colLines, const TextVariables& texts)
{
    std::string strText;
    // Being the smaller of the two, this can't exceed the size, so the subtraction below does not
    // wrap around.
    const std::size_t lngNamed = std::min(colLines.size(), kLinesNamed);
    const std::string strLevels = Grouped(lngMaxKeyLevels);
    for (std::size_t k = 0; k < lngNamed; ++k) {
        if (k > 0)
            strText += ", ";
        // The deepest level allowed goes to every reason's pattern, so the loop needs no special
        // case for the problem of a path that is too deep.
        const std::string strReason =
            Filled(texts[kLineProblemTexts[static_cast<std::size_t>(colLines[k].enmProblem)].second], {strLevels});
        strText += Filled(texts[txtSettingsLine], {Grouped(colLines[k].lngLine), strReason});
    }
    // One line left is counted in the words each language has for one.
    const std::size_t lngLeft = colLines.size() - lngNamed;
    // 11 lines leave one and take the singular text, 12 leave two and take the counted one, and
    // ten or fewer add nothing.
    if (lngLeft == 1)
        strText += " " + std::string(texts[txtAndOneMoreLine]);
    else if (lngLeft > 1)
        strText += " " + Filled(texts[txtAndMoreLines], {Grouped(lngLeft)});
    return strText;
}

}  // namespace

// Up to three sentences, in a fixed order: the file itself, its unreadable lines, its folder. The
// three tests are independent, so a file that was read can still report lines and a read-only
// folder.
std::vector<std::string> SettingsFileProblems(const RegistryFileCheck& check, const std::filesystem::path& pthFile,
                                              const TextVariables& texts, ProblemSentencePlace place)
{
    std::vector<std::string> colProblems;
    const std::string strFile = pthFile.string();
    const std::string strWhy = FileProblemText(check.problem, texts);
    // Being set aside is tested first and excludes the next branch, so the file gets one sentence
    // even if the result is an error too.
    if (check.bolSetAside) {
        colProblems.push_back(Filled(texts[kFileKeptAs.In(place)], {strFile, strWhy, check.pthKeptAs.string()}));
    } else if (check.lngResult != RegistryError::Success) {
        // BadDatabase is the result that adds nothing here; with another error on a file that is
        // no settings file, the number of that error follows in a second sentence of the same
        // entry.
        std::string strProblem = Filled(texts[kFileNotRead.In(place)], {strFile, strWhy});
        // A file that is no settings file was to be set aside, and could not be.
        if (check.bolNotRegistryFile && check.lngResult != RegistryError::BadDatabase)
            strProblem += " " + Filled(texts[txtSettingsFileNotSetAside], {std::to_string(check.lngResult)});
        colProblems.push_back(std::move(strProblem));
    }
    if (!check.colUnreadableLines.empty())
        colProblems.push_back(
            Filled(texts[kLinesNotRead.In(place)], {strFile, UnreadableLinesText(check.colUnreadableLines, texts)}));
    // This sentence names the folder, not the file.
    if (check.bolReadOnly)
        colProblems.push_back(Filled(texts[kFolderReadOnly.In(place)], {pthFile.parent_path().string()}));
    return colProblems;
}

std::string SettingsWriteProblem(const SettingsWriteFailure& failure, const TextVariables& texts)
{
    return Filled(texts[TextVariable::txtSettingsFileNotWritten],
                  {failure.pthFile.string(), WriteFaultText(failure, texts)});
}

}  // namespace quillmark
