/*
 * Sorts a process's arguments into switches and a file name. The argc/argv form copies them into
 * strings for the span form, which goes through them once from left to right. MatchSwitch is asked
 * first, and what it turns down becomes a file name through AbsoluteFilename. A later switch or
 * file name overwrites an earlier one of its kind. The working folder is a parameter, so parsing
 * reads no process state.
 */
#include "shell/CommandLine.h"

#include <array>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/os/TextLines.h"
#include "shell/TextCase.h"

namespace quillmark {

namespace {

enum class Switch { Search, Reload, FromKestrin, Extract };

struct SwitchName {
    std::string_view strName;  // without its "/" or "--"; a name ending in "=" takes a value
    Switch kind;
};

// A new switch needs a row here and a case in ParseCommandLine.
constexpr std::array<SwitchName, 4> colSwitches{{
    {"search=", Switch::Search},
    {"reload=", Switch::Reload},
    {"fromkestrin", Switch::FromKestrin},
    {"extract", Switch::Extract},
}};

// The switch that the argument is, and its value; false for no switch.
bool MatchSwitch(std::string_view strArgument, Switch& kind, std::string_view& strValue)
{
    std::string_view strBody;
    if (strArgument.starts_with("--"))
        strBody = strArgument.substr(2);
    else if (strArgument.starts_with("/"))
        strBody = strArgument.substr(1);
    else
        return false;
    for (const SwitchName& name : colSwitches) {
        // A switch with a value is matched on its name alone, any other on the whole body.
        const std::string_view strHead =
            name.strName.ends_with('=') ? strBody.substr(0, name.strName.size()) : strBody;
        // "/Search=abc" gives the head "Search=" and the value "abc"; "/extract.afp" is compared
        // whole with "extract" and fails. A body shorter than the name is no error, as substr
        // stops at its end.
        if (EqualsIgnoringCase(strHead, name.strName)) {
            kind = name.kind;
            strValue = strBody.substr(strHead.size());
            return true;
        }
    }
    return false;
}

std::string AbsoluteFilename(std::string_view strName, const std::filesystem::path& pthWorkingFolder)
{
    std::filesystem::path pthFile(strName);
    if (pthFile.is_relative())
        pthFile = pthWorkingFolder / pthFile;
    // Tidy "." and doubled separators; ".." is kept, as it may follow a link.
    bool bolHasParentStep = false;
    for (const auto& pthPart : pthFile)
        bolHasParentStep = bolHasParentStep || pthPart == "..";
    // "/a/./b//c.afp" becomes "/a/b/c.afp", but "/a/link/../c.afp" stays: normalising would cut it
    // to "/a/c.afp", while the link's target may have another parent.
    if (!bolHasParentStep)
        pthFile = pthFile.lexically_normal();
    return pthFile.string();
}

}  // namespace

std::filesystem::path WorkingFolder()
{
    std::error_code error;
    // The overload with an error code reports a removed or unreadable folder without throwing.
    std::filesystem::path pthWorkingFolder = std::filesystem::current_path(error);
    return error ? std::filesystem::path("/") : pthWorkingFolder;
}

CommandLine ParseCommandLine(std::span<const std::string> colArguments,
                             const std::filesystem::path& pthWorkingFolder)
{
    CommandLine result;
    bool bolSwitchesEnded = false;
    for (const std::string& strArgument : colArguments) {
        Switch kind{};
        std::string_view strValue;
        // Skipping empty arguments here also guarantees a first character for front() below.
        if (strArgument.empty())
            continue;
        // A lone "--" ends the switches: what follows is a file name as it stands
        // ("-- --search=x.afp" names the file "--search=x.afp").
        if (!bolSwitchesEnded && strArgument == "--") {
            bolSwitchesEnded = true;
            continue;
        }
        // Quotes are no longer stripped here, and a second "--" is itself a file name.
        if (bolSwitchesEnded) {
            result.strFilename = AbsoluteFilename(strArgument, pthWorkingFolder);
            continue;
        }
        if (MatchSwitch(strArgument, kind, strValue)) {
            switch (kind) {
            case Switch::Search: result.strSearchText = UpperCaseText(strValue); break;
            case Switch::Reload: result.strReloadPath = std::string(strValue); break;
            case Switch::FromKestrin: result.bolStartedByInstance = true; break;
            case Switch::Extract: result.bolExtract = true; break;
            }
            continue;
        }
        std::string_view strName = strArgument;
        if (strName.front() == '"') {
            strName.remove_prefix(1);
            // Without a closing quote, find gives npos and the whole rest is kept.
            strName = strName.substr(0, strName.find('"'));
        }
        // A lone quote or a pair with nothing between leaves no name; joined to the working folder
        // it would name the folder itself.
        if (!strName.empty())
            result.strFilename = AbsoluteFilename(strName, pthWorkingFolder);
    }
    return result;
}

CommandLine ParseCommandLine(int argc, const char* const* argv,
                             const std::filesystem::path& pthWorkingFolder)
{
    std::vector<std::string> colArguments;
    // A null entry becomes an empty text, which the other form skips.
    for (int i = 1; i < argc; ++i)
        colArguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    return ParseCommandLine(colArguments, pthWorkingFolder);
}

}  // namespace quillmark
