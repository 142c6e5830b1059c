// Where the program finds the user's folders and its own: the XDG base folders
// and the folder of the running executable.
#pragma once

#include <filesystem>

namespace quillmark {

// The user's home folder: $HOME, or the password database's entry when HOME is unset.
std::filesystem::path HomeFolder();

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::filesystem::path ConfigHomeFolder();

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path DataHomeFolder();

// The folder of Quillmark's own settings: $QUILLMARK_CONFIG_DIR when set,
// else the quillmark folder under ConfigHomeFolder().
std::filesystem::path QuillmarkConfigFolder();

// The folder that holds the running executable (from /proc/self/exe); the
// current folder when it cannot be found.
std::filesystem::path ProgramFolder();

}  // namespace quillmark
