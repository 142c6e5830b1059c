#include "shell/BatchMode.h"

#include <csignal>
#include <span>
#include <string>
#include <string_view>

#include "descriptions/MeasurementUnits.h"
#include "parserwindow/ParseTexts.h"
#include "parserwindow/ParserDocument.h"
#include "platform/os/TextLines.h"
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
        // The box's lines end in LF or CR LF; each becomes a line of its own.
        for (TextLineReader reader(strText); !reader.AtEnd();)
            errors_ << "kestrin: " << reader.Next() << '\n';
        errors_.flush();
    }

private:
    ParserDocument& document_;
    std::ostream& errors_;
};

// "reason; no dump was written for FILE", or without the reason where a
// line above gave it.
std::string NoDumpLine(const TextVariables& texts, std::string_view strReason, std::string_view strFilename)
{
    using enum TextVariable;
    const std::string_view values[] = {strReason, strFilename};
    return strReason.empty() ? FillPlaceholders(texts[txtNoDumpWasWrittenFor], std::span(values).last(1), " ")
                             : FillPlaceholders(texts[txtReasonNoDumpWasWrittenFor], values, " ");
}

}  // namespace

void ReadSettingsForConsole()
{
    Settings& settings = ProcessSettings();
    settings = LoadSettings();
    ProcessTexts().ApplyLanguage(settings.intLanguage, settings.intLanguage);
}

namespace {

int RunBatch(const CommandLine& line, std::ostream& strErrors, const BatchDocumentSetup& setup)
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
    if (setup)
        setup(document);

    const std::string& strFilename = line.strFilename;
    const std::string strDumpName = strFilename + ".txt";
    const auto fail = [&](int intStatus, std::string_view strReason) {
        strErrors << "kestrin: " << NoDumpLine(texts, strReason, strFilename) << '\n';
        return intStatus;
    };

    if (!document.ProcessAFPFile(strFilename))
        return fail(kBatchFailed, "");
    if (bolInterrupted != 0)
        return fail(kBatchCancelled, texts[txtCancelled]);
    // The parse said itself that the file holds no structured field.
    if (document.lngSFCount() == 0)
        return fail(kBatchFailed, "");
    // The dump writes each node's decoded detail and drops it: nothing shows it afterwards.
    document.SetKeepDumpedDetail(false);
    if (!document.SaveDump(strDumpName))
        return fail(bolInterrupted != 0 ? kBatchCancelled : kBatchFailed,
                    bolInterrupted != 0 ? texts[txtCancelled] : std::string_view{});
    return kBatchSucceeded;
}

}  // namespace

int RunBatchMode(const CommandLine& line, std::ostream& strErrors, const BatchDocumentSetup& setup)
{
    try {
        return RunBatch(line, strErrors, setup);
    } catch (const std::exception& failure) {
        // The parse and the dump say themselves where they stopped. What
        // fails before them (out of memory, mostly: reading the settings,
        // making the document) stops the run as they do, at byte 0; without
        // the memory for the lines, the reason alone says it.
        try {
            TextVariables& texts = ProcessTexts();
            if (texts[TextVariable::txtProcessingStoppedAtByte].empty())
                texts.ApplyLanguage(ProcessSettings().intLanguage, ProcessSettings().intLanguage);
            ConsoleMessages(strErrors, texts)
                .addMessage(ParserDocument::strGeneralSource, "E",
                            ProcessingStoppedText(texts, NumberSeparators{}, 0, FailureText(texts, failure), "\n"),
                            true);
            strErrors << "kestrin: " << NoDumpLine(texts, "", line.strFilename) << '\n';
        } catch (...) {
            strErrors << "kestrin: " << FailureText(ProcessTexts(), failure) << '\n';
        }
        return kBatchFailed;
    }
}

}  // namespace quillmark
