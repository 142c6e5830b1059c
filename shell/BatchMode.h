// Batch mode of kestrin ("kestrin /extract FILE"): parses FILE and writes its
// text dump FILE.txt, with no window and no display. Settings are read (the
// language, code pages and units of the dump) but never written, and the
// recently-used list is left alone. Errors and the messages of the parse go
// to the error stream, in the program language of the settings; nothing is
// printed on success.
//
// A file that is missing, cannot be read, or holds no structured field (not
// an AFP file), and a target that cannot be written, give a message and a
// non-zero status, and no dump: the dump goes to a temporary file that
// replaces FILE.txt only once it is complete. SIGINT, SIGTERM and SIGHUP
// cancel the run at its next yield, leaving no dump behind.
#pragma once

#include <functional>
#include <ostream>

#include "shell/CommandLine.h"

namespace quillmark {

class ParserDocument;

// Exit statuses of batch mode.
inline constexpr int kBatchSucceeded = 0;
inline constexpr int kBatchFailed = 1;
inline constexpr int kBatchNoFileNamed = 2;
inline constexpr int kBatchCancelled = 130;

// Reads the settings into the process's settings and fills the interface
// texts in their program language: the texts of every line that kestrin
// writes without a window.
void ReadSettingsForConsole();

// What a test changes of the document of a batch run before the parse (its
// decoders, its thread start: ones that fail).
using BatchDocumentSetup = std::function<void(ParserDocument&)>;

// Runs batch mode for the command line (bolExtract set); returns the exit
// status. A failure it did not expect (out of memory) gives a message and
// kBatchFailed.
int RunBatchMode(const CommandLine& line, std::ostream& strErrors, const BatchDocumentSetup& setup = {});

}  // namespace quillmark
