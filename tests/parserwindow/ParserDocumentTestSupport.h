// A parser document over fakes of the main window's commands, the messages
// window and the window's view, with fixture files written by AfpBuilder and
// field tables of the tests' own.
#pragma once

#include "decoder/DecoderCore.h"
#include "decoder/DecoderError.h"
#include "decoder/FieldRegistry.h"
#include "parserwindow/ParserDocument.h"
#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace quillmark::testing {

class FakeCommands : public CommandStates {
public:
    std::map<std::string, bool, std::less<>> enabled;
    std::map<std::string, bool, std::less<>> visible;

    bool SetCommandEnabled(std::string_view strName, bool bolEnabled) override
    {
        enabled[std::string(strName)] = bolEnabled;
        return true;
    }
    bool SetCommandVisible(std::string_view strName, bool bolVisible) override
    {
        visible[std::string(strName)] = bolVisible;
        return true;
    }
    std::map<std::string, std::string, std::less<>> captions;
    std::map<std::string, std::string, std::less<>> toolTips;

    bool SetCommandCaption(std::string_view strName, std::string_view strCaption) override
    {
        captions[std::string(strName)] = strCaption;
        return true;
    }
    bool SetCommandToolTip(std::string_view strName, std::string_view strToolTip) override
    {
        toolTips[std::string(strName)] = strToolTip;
        return true;
    }
    bool CommandEnabled(std::string_view strName) const override
    {
        const auto found = enabled.find(strName);
        return found != enabled.end() && found->second;
    }
    // Commands never switched count as visible.
    bool CommandVisible(std::string_view strName) const override
    {
        const auto found = visible.find(strName);
        return found == visible.end() || found->second;
    }
};

// The messages, and how often the window was shown with a beep.
class RecordingMessages : public RecordingMessageSink {
public:
    int shownWithBeep = 0;
    void ShowWithBeep() override { ++shownWithBeep; }
};

class RecordingView : public IParserDocumentView {
public:
    std::vector<ParseProgress> progress;
    std::vector<ParseProgress> ended;
    std::vector<std::string> failureBoxes;
    std::vector<std::string> informationBoxes;
    std::vector<TreeItemId> shown;
    std::vector<bool> cancelVisible;
    int started = 0;
    // The range of the progress bar when it was last started.
    std::int64_t lngStartedRange = 0;
    int yields = 0;
    int unloads = 0;
    // Runs at each yield with the number of the yield (from 1).
    std::function<void(int)> onYield;
    // Whether a progress step is shown; every one without.
    std::function<bool()> progressDue;
    // Runs at the end of each parse, before it is recorded.
    std::function<void()> onEnded;

    void ParseStarted(std::int64_t lngRange) override
    {
        ++started;
        lngStartedRange = lngRange;
    }
    void ParseProgressed(const ParseProgress& p) override { progress.push_back(p); }
    bool ProgressDue() override { return progressDue ? progressDue() : true; }
    void YieldToInterface() override
    {
        ++yields;
        if (onYield)
            onYield(yields);
    }
    void ParseEnded(const ParseProgress& counts) override
    {
        if (onEnded)
            onEnded();
        ended.push_back(counts);
    }
    void SetCancelVisible(bool bolVisible) override { cancelVisible.push_back(bolVisible); }
    void ShowFailureBox(std::string_view strText) override { failureBoxes.emplace_back(strText); }
    void ShowInformationBox(std::string_view strText) override { informationBoxes.emplace_back(strText); }
    void UnloadWindow() override { ++unloads; }
    void ShowSelection(TreeItemId id) override { shown.push_back(id); }
};

// Field tables of the tests: Begin fields with a name and triplets (so a
// code page triplet switches the text's code page), End fields, a text
// field whose text is deferred and read in the input code page in force, and
// a field whose name and triplets are deferred.
inline void DecodeNameAndTriplets(DecoderCore& d) { d.DecodeTripletsFrom(d.lngPos + 8); }
inline void DecodeDeferredText(DecoderCore& d) { d.AddUnread(); }
// (The text as an "ID" element, which the descriptions show as one plain line.)
inline void DecodeText(DecoderCore& d) { d.AddElement("ID", d.ReadText(d.lngPos, d.lngEnd - d.lngPos + 1)); }
// A decoder that fails in a way the walk does not expect.
inline void DecodeBroken(DecoderCore&) { throw std::runtime_error("broken field decoder"); }

inline const FieldRegistry& TestFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA8, 0xA8, "BDT", "Begin Document", &DecodeNameAndTriplets},
        {0xA9, 0xA8, "EDT", "End Document"},
        {0xA8, 0xAD, "BNG", "Begin Named Page Group", &DecodeNameAndTriplets},
        {0xA9, 0xAD, "ENG", "End Named Page Group"},
        {0xA8, 0xAF, "BPG", "Begin Page", &DecodeNameAndTriplets},
        {0xA9, 0xAF, "EPG", "End Page"},
        {0xA8, 0x9B, "BPT", "Begin Presentation Text Object", &DecodeNameAndTriplets},
        {0xA9, 0x9B, "EPT", "End Presentation Text Object"},
        {0xEE, 0x9B, "PTX", "Presentation Text Data", &DecodeDeferredText, &DecodeText},
        {0xEE, 0xEE, "NOP", "No Operation"},
        {0xAB, 0xCC, "IMM", "Invoke Medium Map", &DecodeBroken},
        {0xAF, 0xC3, "IOB", "Include Object", &DecodeDeferredText, &DecodeNameAndTriplets},
    };
    static const FieldRegistry registry({std::span<const FieldEntry>(kFields)});
    return registry;
}

// A decoder over the test fields whose reads fail from a file position on.
class TestDecoder : public FailingReadsDecoder {
public:
    explicit TestDecoder(std::int64_t failFrom = 0, std::int32_t windowSize = kDefaultWindowSize)
        : FailingReadsDecoder(failFrom, windowSize)
    {
        SetRegistries(&TestFields(), nullptr);
    }
};

// The identifier of the test field whose name and triplets are deferred.
inline constexpr std::uint32_t kDeferredTriplets = 0xD3AFC3;

// The decoders of a document whose parse reads the file and whose every
// later decoder (the deferred detail's, the dump's threads') runs out of
// memory at its first read: the parse's decoder is made first.
inline ParserDocument::DecoderFactory OutOfMemoryAfterTheParse()
{
    return [made = 0]() mutable -> std::unique_ptr<clsAFPFunctions> {
        if (made++ == 0)
            return std::make_unique<clsAFPFunctions>();
        return std::make_unique<OutOfMemoryDecoder>();
    };
}

// The thread starts of a thread starter, and those asked for.
struct ThreadStarts {
    int intAsked = 0;
    int intStarted = 0;
};

// Starts threads as std::jthread does, up to `intFirstFailing`; every start
// after that throws `failure`, as a machine out of threads (std::system_error)
// or memory (std::bad_alloc) does.
inline ThreadStarter FailingThreadStarter(int intFirstFailing, std::exception_ptr failure, ThreadStarts& starts)
{
    return [intFirstFailing, failure, &starts](std::function<void(std::stop_token)> body) {
        if (starts.intAsked++ >= intFirstFailing)
            std::rethrow_exception(failure);
        ++starts.intStarted;
        return std::jthread(std::move(body));
    };
}

// Starts threads that do nothing until they are told to stop: whoever waits
// for their work waits in vain.
inline ThreadStarter IdleThreadStarter()
{
    return [](std::function<void(std::stop_token)> body) {
        return std::jthread([body = std::move(body)](std::stop_token stop) {
            std::mutex mutex;
            std::condition_variable_any stopped;
            std::unique_lock lock(mutex);
            stopped.wait(lock, stop, [] { return false; });
            lock.unlock();
            body(stop);
        });
    };
}

// Changes of a file's details that leave its bytes as they are.
struct DetailChange {
    const char* strWhat;
    bool (*fnChange)(const std::filesystem::path& path, const struct stat& details);
};
// Each gives false when this account may not make it (only root gives a file
// to another owner).
inline constexpr DetailChange kDetailChanges[] = {
    {"chmod",
     [](const std::filesystem::path& path, const struct stat& details) {
         return ::chmod(path.c_str(), (details.st_mode & 07777) ^ S_IRGRP) == 0;
     }},
    {"chown",
     [](const std::filesystem::path& path, const struct stat& details) {
         return ::chown(path.c_str(), details.st_uid + 1, static_cast<gid_t>(-1)) == 0;
     }},
    {"a hard link",
     [](const std::filesystem::path& path, const struct stat&) {
         return ::link(path.c_str(), (path.string() + ".link").c_str()) == 0;
     }},
    {"touch -r FILE FILE",
     [](const std::filesystem::path& path, const struct stat& details) {
         const timespec tmTimes[2] = {details.st_atim, details.st_mtim};
         return ::utimensat(AT_FDCWD, path.c_str(), tmTimes, 0) == 0;
     }},
};

// Makes the change to the file; false when this account may not.
inline bool ChangeDetails(const std::filesystem::path& path, const DetailChange& change)
{
    struct stat details {};
    return ::stat(path.c_str(), &details) == 0 && change.fnChange(path, details);
}

// A Coded Graphic Character Set Global Identifier triplet naming a code page.
inline Bytes CodepageTriplet(std::uint16_t codepage) { return triplet(0x01, be16(0) + be16(codepage)); }

class ParserDocumentTest : public ::testing::Test {
protected:
    ParserDocumentTest()
    {
        texts.ApplyLanguage(1, 1);
        // Plain captions: acronyms for the leaves, names for the folders.
        settings.intShowBESF = 0;
        settings.intFolderBold = 0;
        settings.intFolderColored = 0;
        MakeDocument();
    }

    // A new document with the same services (a second window) and a new view.
    void MakeDocument(std::function<std::unique_ptr<clsAFPFunctions>()> factory = nullptr)
    {
        view = RecordingView();
        document = std::make_unique<ParserDocument>(messages, commands, settings, texts, units, NumberSeparators{});
        document->SetView(&view);
        document->SetOutputCodepage(1252);
        document->SetDecoderFactory(factory ? std::move(factory) : [] { return std::make_unique<TestDecoder>(); });
    }

    std::string Write(const AfpBuilder& builder, const std::string& name = "test.afp")
    {
        const auto path = dir / name;
        builder.writeTo(path);
        return path.string();
    }

    bool Parse(const AfpBuilder& builder) { return document->ProcessAFPFile(Write(builder)); }

    NodeTreeX& tree() { return document->nodeTreeStructure(); }
    INode Node(TreeItemId id) { return INode(tree(), id); }
    // The node at an index path ("0^1^2").
    INode NodeAt(std::string_view path)
    {
        return Node(tree().FindNodeOnPath(path, "^", NodeTreeX::kPathByIndex));
    }
    // The captions of the children of a node, in order.
    std::vector<std::string> ChildCaptions(const INode& node)
    {
        std::vector<std::string> captions;
        for (INode child = node.GetFirstChild(); child; child = child.GetNextSibling())
            captions.emplace_back(child.Text());
        return captions;
    }
    const NodeRecord& RecordAt(std::string_view path) { return *document->RecordOf(NodeAt(path).ItemId()); }
    std::string TextAt(std::string_view path) { return document->TextOf(NodeAt(path).ItemId()); }

    TempDir dir;
    FakeCommands commands;
    RecordingMessages messages;
    RecordingView view;
    Settings settings;
    TextVariables texts;
    MeasurementUnits units;
    std::unique_ptr<ParserDocument> document;
};

}  // namespace quillmark::testing
