// The user guide beside the program: an HTML file per language, named as the
// vocabulary's help file name with ".html" in place of ".hlp" ("Quillmark
// Help.html", "Quillmark Hilfe.html"). The French interface opens the English guide.
#pragma once

#include <filesystem>
#include <string_view>

namespace quillmark {

// The guide of the help file name strHelpFile (txtQuillmarkHelpHlp) in the folder.
std::filesystem::path HelpFilePath(const std::filesystem::path& pthFolder, std::string_view strHelpFile);

}  // namespace quillmark
