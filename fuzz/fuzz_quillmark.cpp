// One input through everything a user does with a file: the input is written
// to a file, parsed into the structure tree, every node is selected (its
// deferred detail decoded) and shown in the hex panel's model, the tree is
// searched, dumped to a text file, and the pages are drawn by the viewing
// engine. Any crash, sanitizer report, leak or hang is a fault.
//
// The work per input is bounded: at most kNodeLimit nodes are selected and
// kPageLimit pages drawn, each into a small image.

#include "codepages/clsCPConversions.h"
#include "parserwindow/HexModel.h"
#include "parserwindow/ParserDocument.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/IVEDocument.h"
#include "shell/ConsoleMessages.h"
#include "shell/FindInTree.h"
#include "shell/NoCommandStates.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using namespace quillmark;

namespace {

constexpr int kNodeLimit = 4000;
constexpr int kPageLimit = 6;

class SilentLog : public IVEDisplayMachineCallback {
public:
    void LogMessage(std::string_view, std::int32_t, VELogSeverity, std::string_view) override {}
};

struct Process {
    std::filesystem::path folder;
    std::unique_ptr<QGuiApplication> application;
    SilentLog log;
    std::unique_ptr<IVEDisplayMachine> machine;
    Settings settings;
    TextVariables texts;
    MeasurementUnits units;
    clsCPConversions converter;
};

Process* process = nullptr;

constexpr std::string_view kFolderPrefix = "quillmark-fuzz-";

// The folder of this process, named after its id (libFuzzer's fork mode runs
// several at once). The folders of processes that have ended (a crash or a
// timeout ends a run without its clean-up) are removed.
std::filesystem::path MakeFolder()
{
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temp, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0)
            continue;
        const std::string pid = name.substr(kFolderPrefix.size());
        if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos &&
            !std::filesystem::exists("/proc/" + pid, error))
            std::filesystem::remove_all(entry.path(), error);
    }
    const std::filesystem::path folder = temp / (std::string(kFolderPrefix) + std::to_string(getpid()));
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void SelectEveryNode(ParserDocument& document)
{
    NodeTreeX& tree = document.nodeTreeStructure();
    HexModel hex;
    int selected = 0;
    document.RedirectOpenAFPFileRandom();
    for (TreeItemId id = tree.GetFirstNode(); id != 0 && selected < kNodeLimit; id = tree.GetNext(id), ++selected) {
        const NodeSelection selection = document.SelectNode(id);
        if (selection.lngHexNodeCode == 0)
            continue;
        const NodeRecord& record = selection.record;
        const HexField field{record.lngStart - 1, record.lngLength, record.lngPartStart - 1, record.lngPartLength};
        hex.Load(document.strAFPFilename(), field, document.lngFileSize());
        hex.SetBytesPerLine(24);
        (void)hex.HexText("\n");
        (void)hex.CharacterText(hex.Characters(process->converter, 500, 1252), "\n");
        (void)hex.HexSpan(hex.PartIndex(), hex.PartLength());
        (void)document.PageOfNode(id);
    }
    document.RedirectCloseAFPFile();
}

void FindInTree(ParserDocument& document)
{
    NodeTreeX& tree = document.nodeTreeStructure();
    for (const FindCriteria& criteria : {FindCriteria{"x'00", false, false}, FindCriteria{"no such text", true, false},
                                          FindCriteria{"A", false, true}}) {
        if (tree.GetFirstNode() == 0)
            return;
        tree.SetSelected(tree.GetFirstNode(), true);
        (void)FindNextInTree(document, criteria, {});
    }
}

void DrawPages(const std::filesystem::path& input)
{
    std::shared_ptr<IVEDocument> pages;
    try {
        pages = process->machine->OpenDocument(input.string(), false, "", 0, "", "", false, nullptr, nullptr, "", "");
    } catch (const VEError&) {
        return;
    }
    const std::int32_t count = std::min(pages->NumberOfPages(), kPageLimit);
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    for (std::int32_t p = 1; p <= count; ++p) {
        image.fill(Qt::white);
        QPainter painter(&image);
        pages->DrawPage(painter, p, QRectF(0, 0, 96, 96), p % 4);
    }
}

}  // namespace

// Fontconfig keeps its font lists until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    process = new Process;
    process->folder = MakeFolder();
    setenv("QUILLMARK_CONFIG_DIR", (process->folder / "config").c_str(), 1);
    process->application = std::make_unique<QGuiApplication>(*argc, *argv);
    process->machine = VEDisplayMachineFactory::CreateDisplayMachine(&process->log, "Quillmark", "0_0_0", "", "", "",
                                                                     process->folder.string(), "",
                                                                     process->folder.string() + "/",
                                                                     process->folder.string() + "/");
    process->texts.ApplyLanguage(1, 1);
    std::atexit([] { std::filesystem::remove_all(process->folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path input = process->folder / "input.afp";
    WriteInput(input, data, size);
    {
        std::ostringstream errors;
        ConsoleMessages messages(errors);
        NoCommandStates commands;
        ParserDocument document(messages, commands, process->settings, process->texts, process->units);
        if (document.ProcessAFPFile(input.string())) {
            SelectEveryNode(document);
            FindInTree(document);
            document.SaveDump((process->folder / "dump.txt").string());
        }
    }
    DrawPages(input);
    return 0;
}
