// What stands in the way of the settings file's use, as the start of the
// program reports it: in the messages window, or in batch mode as warnings on
// the error stream.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry/RegistryStore.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

// One sentence per problem that the check found, none when it found nothing,
// in the program language of texts: a file that could not be read (and
// whether it was set aside), the lines that could not be read, with their
// numbers, and a folder in which the settings cannot be saved. The system's
// own error texts stay as the system gives them.
std::vector<std::string> SettingsFileProblems(const RegistryFileCheck& check, const std::filesystem::path& pthFile,
                                              const TextVariables& texts);

}  // namespace quillmark
