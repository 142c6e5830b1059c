// Batch mode out of memory and out of threads, run in this process with
// decoders and a thread start of the test's own: every run ends with a
// message and a status, and leaves either the whole dump or no file.
#include "shell/BatchMode.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <filesystem>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "parserwindow/ParserDocument.h"
#include "tests/parserwindow/ParserDocumentTestSupport.h"
#include "tests/settings/SettingsTestEnvironment.h"
#include "tests/support/FileText.h"

namespace quillmark::testing {
namespace {

namespace fs = std::filesystem;

// Runs the batch extraction over a generated file of 40 pages and checks the status, the error
// text and the files left in the work folder. SetUp writes the input, Extract runs it once with an
// optional hook that alters the document, and the tests compare what comes back. Runs within a
// test share that folder, so a dump that was written has to be removed before the next run is
// judged.
class BatchOutOfMemoryTest : public SettingsTestEnvironment {
protected:
    void SetUp() override
    {
        // Pages of text, whose detail the dump decodes.
        AfpBuilder afp;
        afp.add(sf::BDT, name8("LETTERS"));
        for (int page = 0; page < 40; ++page)
            afp.textPage("PAGE" + std::to_string(page), {"Dear customer,", "your invoice " + std::to_string(page)});
        afp.add(sf::EDT, name8("LETTERS"));
        fs::create_directories(pthFolder);
        afp.writeTo(pthFile);
    }

    struct Outcome {
        int intStatus = 0;
        std::string strErrors;
    };
    // Fills the command line by hand, so no argument parsing takes part, and collects the messages
    // in a string instead of the process's error stream. Called without a hook it gives the
    // undisturbed run.
    Outcome Extract(const BatchDocumentSetup& setup = {})
    {
        CommandLine line;
        line.bolExtract = true;
        line.strFilename = pthFile.string();
        std::ostringstream errors;
        const int intStatus = RunBatchMode(line, errors, setup);
        return {intStatus, errors.str()};
    }

    // Must stay declared before pthFile, which is built from it: members are initialised in the
    // order of declaration.
    const fs::path pthFolder = dirTemp / "work";
    const fs::path pthFile = pthFolder / "letters.afp";
};

TEST_F(BatchOutOfMemoryTest, EveryRunEndsWithItsMessageAndLeavesTheWholeDumpOrNoFile)
{
    // The undisturbed run supplies the reference dump. Its status is asserted, since the later
    // comparison would mean nothing without it.
    const Outcome unlimited = Extract();
    ASSERT_EQ(unlimited.intStatus, kBatchSucceeded) << unlimited.strErrors;
    const std::string strDump = ReadFileText(pthFolder / "letters.afp.txt");
    fs::remove(pthFolder / "letters.afp.txt");

    const std::string strFile = pthFile.string();
    const std::string strNoDump = "kestrin: no dump was written for " + strFile + "\n";
    const std::string strStoppedAtStart =
        "kestrin: error (General): Processing stopped at byte 0: not enough memory\n" + strNoDump;
    // Declared ahead of the table because a hook below holds a reference to it; it is read again
    // after the last case.
    ThreadStarts starts;
    // An empty strFirst means strErrors is the whole expected text; otherwise strFirst and strLast
    // frame a byte position that the test leaves open.
    const struct {
        std::string strCase;
        BatchDocumentSetup setup;
        int intStatus;
        // What the error stream holds: all of it, or its first and last lines.
        std::string strErrors;
        std::string strFirst;
        std::string strLast;
    } kCases[] = {
        {"before the parse", [](ParserDocument&) { throw std::bad_alloc(); }, kBatchFailed, strStoppedAtStart, "", ""},
        {"opening the file",
         [](ParserDocument& document) {
             document.SetDecoderFactory([] { return std::make_unique<OutOfMemoryDecoder>(); });
         },
         kBatchFailed, strStoppedAtStart, "", ""},
        {"in the walk",
         [](ParserDocument& document) {
             document.SetDecoderFactory([] { return std::make_unique<OutOfMemoryDecoder>(5'000, 1'024); });
         },
         kBatchFailed, "", "kestrin: error (General): Processing stopped at byte ",
         ": not enough memory\n" + strNoDump},
        {"in the dump",
         [](ParserDocument& document) { document.SetDecoderFactory(OutOfMemoryAfterTheParse()); },
         kBatchFailed, "",
         "kestrin: An error occured while creating the export file:\nkestrin: Error: Processing stopped at byte ",
         ": not enough memory\nkestrin: File: " + strFile + ".txt\n" + strNoDump},
        {"no thread can be started",
         [&starts](ParserDocument& document) {
             // A std::system_error with this code is what std::thread throws when the system can't
             // start a thread. The case expects success, no message and the same dump as the
             // reference.
             document.SetThreadStarter(FailingThreadStarter(
                 0, std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again))),
                 starts));
         },
         kBatchSucceeded, "", "", ""},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.strCase);
        const Outcome outcome = Extract(testCase.setup);
        EXPECT_EQ(outcome.intStatus, testCase.intStatus) << outcome.strErrors;
        if (testCase.strFirst.empty()) {
            EXPECT_EQ(outcome.strErrors, testCase.strErrors);
        } else {
            EXPECT_TRUE(outcome.strErrors.starts_with(testCase.strFirst)) << outcome.strErrors;
            EXPECT_TRUE(outcome.strErrors.ends_with(testCase.strLast)) << outcome.strErrors;
            // Equal newline counts rule out extra lines between the two ends: for the case "in the
            // dump" that is 1 + 3 = 4 lines.
            EXPECT_EQ(std::count(outcome.strErrors.begin(), outcome.strErrors.end(), '\n'),
                      std::count(testCase.strFirst.begin(), testCase.strFirst.end(), '\n') +
                          std::count(testCase.strLast.begin(), testCase.strLast.end(), '\n'))
                << outcome.strErrors;
        }
        if (testCase.intStatus == kBatchSucceeded) {
            EXPECT_EQ(ReadFileText(pthFolder / "letters.afp.txt"), strDump);
            fs::remove(pthFolder / "letters.afp.txt");
        }
        // Comparing the names in the folder, rather than testing for the dump's absence, also
        // catches a partial file under another name.
        EXPECT_EQ(FolderNames(pthFolder), std::vector<std::string>{"letters.afp"});
    }
    // Where the dump starts threads, the first start was asked for and failed.
    EXPECT_EQ(starts.intAsked, std::thread::hardware_concurrency() > 1 ? 1 : 0);
}

// Threads that start but never work keep the dump waiting for them: a signal
// (sent the moment they are started) still ends the run.
TEST_F(BatchOutOfMemoryTest, ASignalEndsARunThatWaitsForItsThreads)
{
    // hardware_concurrency may return 0 when the number is unknown; that skips the test as well.
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "the dump starts no thread on one core";
    const Outcome outcome = Extract([](ParserDocument& document) {
        document.SetThreadStarter([idle = IdleThreadStarter()](std::function<void(std::stop_token)> body) {
            // raise returns after the handler has run, so the signal is already handled when the
            // idle thread is handed back. Without a handler in place, SIGTERM would end the test
            // process itself.
            std::raise(SIGTERM);
            return idle(std::move(body));
        });
    });
    EXPECT_EQ(outcome.intStatus, kBatchCancelled);
    EXPECT_EQ(outcome.strErrors, "kestrin: cancelled; no dump was written for " + pthFile.string() + "\n");
    EXPECT_EQ(FolderNames(pthFolder), std::vector<std::string>{"letters.afp"});
}

}  // namespace
}  // namespace quillmark::testing
