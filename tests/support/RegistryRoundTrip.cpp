/*
 * Checks that a settings text keeps its meaning through two rounds of parsing and writing, and
 * describes the differences as text. RegistryRoundTripFault turns both parsed documents into
 * strings and lists and compares those, so the same form serves for the comparison and for the
 * message. KeysText looks up only the paths it is given, which KeyLinePaths gathers from the key
 * lines of the original and of the written text. Differences accumulate, except that a written
 * text that does not parse ends the check at once.
 */
#include "tests/support/RegistryRoundTrip.h"

#include "platform/os/TextLines.h"
#include "platform/registry/RegistryStore.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace quillmark::testing {

namespace {

// The full paths named by the key lines of a text, and their parents.
std::set<std::string> KeyLinePaths(std::string_view strText)
{
    std::set<std::string> colPaths;
    TextLineReader lines(strText);
    while (!lines.AtEnd()) {
        const std::string_view strLine = TrimText(lines.Next());
        // The shortest key line is a bracket pair around one character, so an empty pair is passed
        // over.
        if (strLine.size() < 3 || !strLine.starts_with('[') || !strLine.ends_with(']'))
            continue;
        std::string strPath;
        uint32_t lngRoot = 0;
        if (NormalizeRegistryPath(strLine.substr(1, strLine.size() - 2), strPath, lngRoot) != RegistryError::Success)
            continue;
        // Starts at the second backslash, so A\B\C\D adds A\B and A\B\C here and the whole path
        // below, but not A alone. With no backslash, find gives npos, npos + 1 wraps to 0, and the
        // second search finds nothing either, so the loop does not run.
        for (std::size_t lngSlash = strPath.find('\\', strPath.find('\\') + 1); lngSlash != std::string::npos;
             lngSlash = strPath.find('\\', lngSlash + 1))
            colPaths.insert(strPath.substr(0, lngSlash));
        colPaths.insert(std::move(strPath));
    }
    return colPaths;
}

// What a document holds of the keys of colPaths, as text, one key a line.
std::string KeysText(const RegistryDocument& document, const std::set<std::string>& colPaths)
{
    std::ostringstream out;
    for (const std::string& strPath : colPaths) {
        // A key missing from one document has no line there, so the strings differ if the other
        // document has it.
        const RegistryKeyEntry* key = document.FindKey(strPath);
        if (key == nullptr)
            continue;
        out << '[' << document.PathOf(*key) << "] sub-keys:";
        for (const std::string& strName : document.SubKeyNames(strPath))
            out << ' ' << strName;
        out << " values:";
        for (const RegistryValueEntry& value : key->Values()) {
            out << " \"" << value.strName << "\"=";
            if (const auto* strText = std::get_if<std::string>(&value.varData))
                out << '"' << *strText << '"';
            else if (const auto* lngNumber = std::get_if<int32_t>(&value.varData))
                out << *lngNumber;
            else {
                const auto& rawValue = std::get<RegistryRawValue>(value.varData);
                // Type and size go before the bytes, so values with equal bytes but different
                // types still differ.
                out << "hex(" << rawValue.lngType << "):" << rawValue.bytData.size();
                for (const uint8_t bytValue : rawValue.bytData)
                    out << ',' << int{bytValue};
            }
        }
        out << '\n';
    }
    return out.str();
}

// The unreadable lines of a document read from strText: the first line of
// each and its reason, sorted.
std::vector<std::pair<std::string, int>> UnreadableText(const RegistryDocument& document, std::string_view strText)
{
    const TextLines lines = SplitTextLines(strText);
    std::vector<std::pair<std::string, int>> colUnreadable;
    for (const RegistryUnreadableLine& line : document.UnreadableLines()) {
        // lngLine counts from 1. A number outside the text gives a placeholder instead of an
        // access past the vector.
        const std::string strLine =
            line.lngLine >= 1 && line.lngLine <= lines.colLines.size() ? std::string(lines.colLines[line.lngLine - 1])
                                                                       : "(no line " + std::to_string(line.lngLine) + ")";
        colUnreadable.emplace_back(strLine, static_cast<int>(line.enmProblem));
    }
    // Sorted because the text and reason of each line are compared, not its place in the file,
    // which writing may change.
    std::ranges::sort(colUnreadable);
    return colUnreadable;
}

std::string Describe(const std::vector<std::pair<std::string, int>>& colUnreadable)
{
    std::string strText;
    for (const auto& [strLine, intProblem] : colUnreadable)
        strText += "  " + std::to_string(intProblem) + ": " + strLine + "\n";
    return strText;
}

}  // namespace

std::string RegistryRoundTripFault(std::string_view strText)
{
    RegistryFileProblem problem;
    const std::optional<RegistryDocument> first = RegistryDocument::Parse(strText, problem);
    if (!first)
        return {};
    const std::string strWritten = first->Serialize();
    const std::optional<RegistryDocument> second = RegistryDocument::Parse(strWritten, problem);
    if (!second)
        return "the written text is refused (fault " + std::to_string(static_cast<int>(problem.enmFault)) +
               "):\n" + strWritten;
    std::string strFault;
    std::set<std::string> colPaths = KeyLinePaths(strText);
    // Paths of the written text are added so that a key that only the writing brought in is
    // compared too.
    colPaths.merge(KeyLinePaths(strWritten));
    const std::string strKeysBefore = KeysText(*first, colPaths);
    const std::string strKeysAfter = KeysText(*second, colPaths);
    if (strKeysBefore != strKeysAfter)
        strFault += "keys and values differ; before:\n" + strKeysBefore + "after:\n" + strKeysAfter;
    const auto colBefore = UnreadableText(*first, strText);
    const auto colAfter = UnreadableText(*second, strWritten);
    if (colBefore != colAfter)
        strFault += "unreadable lines differ; before:\n" + Describe(colBefore) + "after:\n" + Describe(colAfter);
    // Compared as bytes, which also shows differences that the comparison of keys and values
    // cannot, such as another layout.
    const std::string strAgain = second->Serialize();
    if (strAgain != strWritten)
        strFault += "the second write differs from the first\n";
    if (!strFault.empty())
        strFault += "written:\n" + strWritten;
    return strFault;
}

}  // namespace quillmark::testing
