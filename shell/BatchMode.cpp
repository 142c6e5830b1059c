#include "shell/BatchMode.h"

#include <csignal>
#include <span>
#include <string>
#include <string_view>

#include "descriptions/MeasurementUnits.h"
#include "parserwindow/ParseTexts.h"
#include "parserwindow/ParserDocument.h"
#include "platform/registry/RegistryStore.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "shell/ConsoleMessages.h"
#include "shell/NoCommandStates.h"
#include "shell/RunState.h"
#include "shell/SettingsFileProblems.h"

namespace quillmark {

namespace {

// Set by the signal handler; read at every yield of the parse and the dump.
volatile std::sig_atomic_t bolInterrupted = 0;

extern "C" void OnInterrupt(int) { bolInterrupted = 1; }

// While it lives, SIGINT, SIGTERM and SIGHUP ask the run to stop.
class InterruptHandlers {
public:
    InterruptHandlers()
    {
        bolInterrupted = 0;
        struct sigaction action {};
        action.sa_handler = &OnInterrupt;
        sigemptyset(&action.sa_mask);
        for (std::size_t k = 0; k < std::size(kSignals); ++k)
            sigaction(kSignals[k], &action, &previous_[k]);
    }
    ~InterruptHandlers()
    {
        for (std::size_t k = 0; k < std::size(kSignals); ++k)
            sigaction(kSignals[k], &previous_[k], nullptr);
    }
    InterruptHandlers(const InterruptHandlers&) = delete;
    InterruptHandlers& operator=(const InterruptHandlers&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction previous_[std::size(kSignals)] {};
};

// The document's view in batch mode: failure boxes become lines on the error
// stream, and a signal cancels the running operation at its next yield.
class BatchView : public IParserDocumentView {
public:
    BatchView(ParserDocument& document, std::ostream& errors) : document_(document), errors_(errors) {}

    void YieldToInterface() override
    {
        if (bolInterrupted != 0)
            document_.cmdCancel_Click();
    }
    void ShowFailureBox(std::string_view strText) override
    {
        errors_ << "kestrin: ";
        for (const std::string_view strLine : SplitMessageLines(strText))
            errors_ << strLine << '\n';
        errors_.flush();
    }

private:
    ParserDocument& document_;
    std::ostream& errors_;
};

}  // namespace

void ReadSettingsForConsole()
{
    Settings& settings = ProcessSettings();
    settings = LoadSettings();
    ProcessTexts().ApplyLanguage(settings.intLanguage, settings.intLanguage);
}

int RunBatchMode(const CommandLine& line, std::ostream& strErrors)
{
    using enum TextVariable;
    // The options as the windows would read them, and the program language
    // of every line below.
    ReadSettingsForConsole();
    Settings& settings = ProcessSettings();
    TextVariables& texts = ProcessTexts();
    if (line.strFilename.empty()) {
        strErrors << "kestrin: " << texts[txtExtractNeedsAFPFileName] << '\n';
        return kBatchNoFileNamed;
    }
    ProcessRunState().TakeCommandLine(line);

    // A settings file that cannot be read leaves the defaults in force, lines
    // that cannot be read leave theirs: say so, one line each, and leave the
    // file as it is. The batch mode saves nothing: a read-only folder is no
    // matter here. Each sentence is written as its language writes it after
    // the word of the severity.
    const RegistryStore store = RegistryStore::ForCurrentUser();
    RegistryFileCheck check = store.CheckFile(false);
    check.bolReadOnly = false;
    for (const std::string& strProblem :
         SettingsFileProblems(check, store.FilePath(), texts, ProblemSentencePlace::AfterSeverity)) {
        const std::string_view values[] = {texts[txtSeverityWarning], strProblem};
        strErrors << "kestrin: " << FillPlaceholders(texts[txtSeverityAndText], values, " ") << '\n';
    }

    const InterruptHandlers interrupts;
    ConsoleMessages messages(strErrors, texts);
    NoCommandStates commands;
    ParserDocument document(messages, commands, settings, texts, ProcessMeasurementUnits());
    BatchView view(document, strErrors);
    document.SetView(&view);

    const std::string& strFilename = line.strFilename;
    const std::string strDumpName = strFilename + ".txt";
    // "kestrin: reason; no dump was written for FILE", or without the reason
    // where a line above gave it.
    const auto fail = [&](int intStatus, std::string_view strReason) {
        const std::string_view values[] = {strReason, strFilename};
        const std::string strLine =
            strReason.empty() ? FillPlaceholders(texts[txtNoDumpWasWrittenFor], std::span(values).last(1), " ")
                              : FillPlaceholders(texts[txtReasonNoDumpWasWrittenFor], values, " ");
        strErrors << "kestrin: " << strLine << '\n';
        return intStatus;
    };

    if (!document.ProcessAFPFile(strFilename))
        return fail(kBatchFailed, "");
    if (bolInterrupted != 0)
        return fail(kBatchCancelled, texts[txtCancelled]);
    if (document.lngSFCount() == 0)
        return fail(kBatchFailed, texts[txtFileHoldsNoStructuredField]);
    // The dump writes each node's decoded detail and drops it: nothing shows it afterwards.
    document.SetKeepDumpedDetail(false);
    if (!document.SaveDump(strDumpName))
        return fail(bolInterrupted != 0 ? kBatchCancelled : kBatchFailed,
                    bolInterrupted != 0 ? texts[txtCancelled] : std::string_view{});
    return kBatchSucceeded;
}

}  // namespace quillmark
