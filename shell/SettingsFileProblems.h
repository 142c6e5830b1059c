// What stands in the way of the settings file's use, as the start of the
// program reports it: in the messages window, or in batch mode as warnings on
// the error stream; and a write of it that failed later in the run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry/RegistryStore.h"
#include "settings/UserSettingsStore.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

// Where the sentences stand: on their own (a row of the messages window), or
// after the word of their severity ("warning: ") in a line of batch mode. Each
// language writes their first word as it is written in that place.
enum class ProblemSentencePlace { OnTheirOwn, AfterSeverity };

// One sentence per problem that the check found, none when it found nothing,
// in the program language of texts: a file that could not be read (and
// whether it was set aside), the lines that could not be read, with their
// numbers, and a folder in which the settings cannot be saved. The system's
// own error texts stay as the system gives them.
std::vector<std::string> SettingsFileProblems(const RegistryFileCheck& check, const std::filesystem::path& pthFile,
                                              const TextVariables& texts,
                                              ProblemSentencePlace place = ProblemSentencePlace::OnTheirOwn);

// The sentence for a write of the settings file that failed, in the program
// language of texts: the file, and why, in the program's own words where the
// store refused the write, as the system names the error the store's result
// stands for, or by the store's error number.
std::string SettingsWriteProblem(const SettingsWriteFailure& failure, const TextVariables& texts);

}  // namespace quillmark
