// A parser window with its preview, on the offscreen platform, worked as a
// user would after opening a large file: Save text dump, then either the
// selections (the preview paged through, its page timer selecting each page's
// node, then the tree walked with the keys) or the zoom (Zoom 100 %, then
// Zoom in seven times, each step painted). Made for bench/oom_sweep_window.sh,
// which runs it under address-space limits: the window's messages, the
// viewer's log and the boxes go to standard error as they come, each step is
// named there before it runs, and the last line, "window usable", says that
// the run came through.
//
// Usage: bench_window_oom_gui FILE select|zoom [LIMIT_KIB]
//   LIMIT_KIB: the process limits its own address space (as ulimit -v does)
//   at its start, so that a debugger around it keeps its own.
// A run that ends by a signal writes its stack to standard error after a
// line "crash stack:", its own frames as offsets for addr2line.

#include "parserwindow/IParserWindowHost.h"
#include "parserwindow/gui/PreviewPane.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "platform/os/HeapArenas.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "shell/ConsoleMessages.h"
#include "shell/NoCommandStates.h"
#include "viewengine/gui/IVEDisplayMachine.h"

#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

using namespace quillmark;

namespace {

class Host : public IParserWindowHost, public IVEDisplayMachineCallback {
public:
    Host()
    {
        try {
            machine_ = VEDisplayMachineFactory::CreateDisplayMachine(this, "Quillmark", "", "", "", "", "", "", "", "");
        } catch (const VEError& error) {
            std::cerr << "no display machine: " << error.what() << std::endl;
        }
    }

    CommandStates& Commands() override { return commands_; }
    MessageSink& Messages() override { return messages_; }
    PaneShares& Panes() override { return panes_; }
    void ProcessFile(const std::string&) override {}
    IVEDisplayMachine* DisplayMachine() override { return machine_.get(); }
    void LogMessage(std::string_view, std::int32_t number, VELogSeverity, std::string_view message) override
    {
        std::cerr << "viewer " << number << ": " << message << std::endl;
    }

private:
    NoCommandStates commands_;
    ConsoleMessages messages_{std::cerr};
    PaneShares panes_;
    std::unique_ptr<IVEDisplayMachine> machine_;
};

extern "C" void WriteCrashStack(int signal)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    static constexpr char kHead[] = "crash stack:\n";
    if (write(STDERR_FILENO, kHead, sizeof kHead - 1) > 0)
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    // The handler is reset: the signal ends the process as it would have.
    std::raise(signal);
}

void WriteStackOnCrash()
{
    // The unwinder is loaded now, while there is memory for it.
    void* frame = nullptr;
    backtrace(&frame, 1);
    struct sigaction action {};
    action.sa_handler = WriteCrashStack;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        sigaction(signal, &action, nullptr);
}

void Step(std::string_view name) { std::cerr << "step: " << name << std::endl; }

void Settle() { QApplication::processEvents(); }

// Pages through the preview, then jumps through the whole file in `intJumps`
// steps: the selected nodes' texts lie in many blocks of the text store.
void PageThroughThePreview(frmParserWindow& window, int intPages, int intJumps)
{
    PreviewPane& preview = window.Preview();
    QTimer& timer = preview.ViewTimer();
    // The page timer fires through the event loop, without the user's pause.
    timer.setInterval(0);
    QScrollBar& scroll = *preview.View().verticalScrollBar();
    for (int step = 0; step < intPages + intJumps; ++step) {
        if (step < intPages)
            scroll.triggerAction(QAbstractSlider::SliderPageStepAdd);
        else
            scroll.setValue(static_cast<int>(static_cast<double>(scroll.maximum()) * (step - intPages + 1) / intJumps));
        preview.View().viewport()->repaint();
        while (timer.isActive())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Settle();
        std::cerr << "page " << preview.View().CurrentPageNumber() << ", selected "
                  << window.nodeTreeStructure().Selected() << std::endl;
    }
}

// Walks the tree with the keys: Down, then to its end and back up by pages.
void WalkTheTree(frmParserWindow& window, int intKeys)
{
    QWidget& tree = *window.TreeControl();
    tree.setFocus();
    const auto press = [&tree](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&tree, &event);
        Settle();
    };
    for (int key = 0; key < intKeys; ++key)
        press(Qt::Key_Down);
    press(Qt::Key_End);
    for (int key = 0; key < intKeys; ++key)
        press(Qt::Key_PageUp);
}

void Zoom(frmParserWindow& window)
{
    QWidget& viewport = *window.Preview().View().viewport();
    window.ViewZoom100();
    viewport.repaint();
    Settle();
    for (int step = 0; step < 7; ++step) {
        window.ViewZoomLevel(20);
        viewport.repaint();
        Settle();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::string_view(argv[2]) != "select" && std::string_view(argv[2]) != "zoom")) {
        std::cerr << "usage: bench_window_oom_gui FILE select|zoom [LIMIT_KIB]\n";
        return 2;
    }
    const std::string strFile = argv[1];
    const bool bolSelect = std::string_view(argv[2]) == "select";
    if (argc > 3) {
        const rlim_t bytes = static_cast<rlim_t>(std::strtoull(argv[3], nullptr, 10)) * 1024;
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) {
            std::cerr << "the limit cannot be set\n";
            return 2;
        }
    }
    ShareOneHeapUnderAddressLimit();
    WriteStackOnCrash();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ProcessSettings().intMessageWindow = 0;
    ProcessTexts().ApplyLanguage(1, 1);

    Host host;
    frmParserWindow window(host);
    window.SetMessageBox([](QWidget&, frmParserWindow::BoxKind, const QString& strText) {
        std::cerr << "box: " << strText.toStdString() << std::endl;
    });
    window.resize(1200, 800);
    window.show();
    Settle();
    Step("open");
    if (!window.ProcessAFPFile(strFile))
        std::cerr << "the file was not read to its end" << std::endl;
    Settle();
    Step("save text dump");
    window.SaveDump(strFile + ".txt");
    Settle();
    // The parse shows the preview as the settings say; the command shows it where not.
    Step("show the preview");
    if (!window.Preview().Visible())
        window.ShowPreview();
    Settle();
    if (bolSelect) {
        Step("page through the preview");
        PageThroughThePreview(window, 12, 30);
        Step("walk the tree");
        WalkTheTree(window, 40);
    } else {
        Step("zoom");
        Zoom(window);
    }
    std::cerr << "window usable" << std::endl;
    return 0;
}
