// The command line of kestrin, read from its arguments.
//
// Every argument is one token; a file name with blanks is one argument.
// Switches are matched as whole arguments, ignoring letter case, in the "/"
// form and in the "--" form:
//   /search=TEXT   --search=TEXT   the search text, upper-cased
//   /reload=PATH   --reload=PATH   index path of the tree node to select
//   /fromkestrin   --fromkestrin   started by another kestrin process
//   /extract       --extract       batch mode: write the text dump and end
// An argument that begins with a double quote is a file name: the text up to
// the next double quote, or to its end. Any other non-empty argument is a file
// name (so is an unknown switch, and "/extract.afp"). The last file name
// counts; it is made absolute against the working folder.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace quillmark {

struct CommandLine {
    std::string strSearchText;          // upper case; empty when none was given
    std::string strReloadPath;          // as given
    bool bolStartedByInstance = false;
    bool bolExtract = false;
    std::string strFilename;            // absolute; empty when no file was named
};

// The working folder of this process; "/" when it cannot be found.
std::filesystem::path WorkingFolder();

// colArguments are the arguments without the program's own path.
CommandLine ParseCommandLine(std::span<const std::string> colArguments,
                             const std::filesystem::path& pthWorkingFolder);

// The arguments of main() after the program path.
CommandLine ParseCommandLine(int argc, const char* const* argv,
                             const std::filesystem::path& pthWorkingFolder);

}  // namespace quillmark
