// Parses a generated AFP file (pages of presentation text, images and
// graphics, with X'5A' and CR LF) into a parser document and reports the
// seconds, the fields per second and the peak memory per field, next to the
// speed of framing the same file (as bench_framing measures it). A file of a
// quarter of the size is parsed too, to show that the time grows linearly.
// Each parse runs in a process of its own, so its peak memory is its own;
// the time is the best of three runs.
//
// Usage: bench_parse [megabytes]   (default 120, at least 100 for the report)

#include "bench/FramingWalk.h"
#include "decoder/clsAFPFunctions.h"
#include "parserwindow/ParserDocument.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace quillmark;
using namespace quillmark::testing;
using quillmark::bench::Frame;
using quillmark::bench::Seconds;

namespace {

constexpr std::uint32_t kBAG = sf::BAG, kIDD = 0xD3A6FB, kOBD = 0xD3A66B, kOBP = 0xD3AC6B;

struct Generated {
    std::int64_t fields = 0;
    std::int64_t pages = 0;
    std::int64_t bytes = 0;
};

// Lines of text of a page.
std::vector<std::string> TextLines(std::mt19937& random, int count)
{
    static const char* const kWords[] = {"invoice", "account", "balance", "amount", "customer", "date",
                                         "payment", "total",   "number",  "due",    "statement", "page"};
    std::vector<std::string> lines;
    for (int line = 0; line < count; ++line) {
        std::string text;
        while (text.size() < 60)
            text += std::string(kWords[random() % std::size(kWords)]) + " ";
        lines.push_back(text);
    }
    return lines;
}

// Graphics drawing orders: lines at given positions.
Bytes DrawingOrders(std::mt19937& random, int lines)
{
    Bytes orders;
    for (int k = 0; k < lines; ++k) {
        orders.push_back(0xC1);  // line at given position
        orders.push_back(8);
        for (int n = 0; n < 4; ++n)
            append(orders, be16(static_cast<std::uint16_t>(random() % 10000)));
    }
    return orders;
}

// One page: environment group, a text object of several text fields, an image
// object of several picture fields and a graphics object.
void AddPage(AfpBuilder& afp, std::mt19937& random, Generated& count)
{
    const auto add = [&](std::uint32_t id, const Bytes& data) {
        afp.add(id, data);
        ++count.fields;
    };
    add(sf::BPG, name8("PAGE"));
    add(kBAG, name8("PAGE"));
    add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0x00, 0x00, 0x00});
    add(sf::PTD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0x00, 0x00});
    add(sf::EAG, name8("PAGE"));

    add(sf::BPT, name8("TEXT"));
    for (int k = 0; k < 12; ++k)
        add(sf::PTX, presentationText(TextLines(random, 12)));
    add(sf::EPT, name8("TEXT"));

    add(sf::BIM, name8("IMAGE"));
    add(sf::BOG, name8("IMAGE"));
    add(kOBD, Bytes{});
    add(kOBP, Bytes{});
    add(kIDD, Bytes{0x00, 0x00} + be16(2400) + be16(2400) + be16(800) + be16(600));
    add(sf::EOG, name8("IMAGE"));
    // Begin image content, size, encoding, then image data segments.
    add(sf::IPD, Bytes{0x70, 0x00, 0x91, 0x01, 0xFF, 0x94, 0x09, 0x00} + be16(2400) + be16(2400) + be16(800) +
                     be16(600));
    for (int k = 0; k < 4; ++k) {
        Bytes data{0xFE, 0x92};
        append(data, be16(7000));
        for (int n = 0; n < 7000; ++n)
            data.push_back(static_cast<std::uint8_t>(random()));
        add(sf::IPD, data);
    }
    add(sf::IPD, Bytes{0x93, 0x00, 0x71, 0x00});
    add(sf::EIM, name8("IMAGE"));

    add(sf::BGR, name8("DRAWING"));
    for (int k = 0; k < 3; ++k)
        add(sf::GAD, DrawingOrders(random, 150));
    add(sf::EGR, name8("DRAWING"));
    add(sf::EPG, name8("PAGE"));
    ++count.pages;
}

Generated Generate(const std::filesystem::path& path, std::int64_t megabytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::mt19937 random(7);
    Generated count;
    const std::int64_t target = megabytes * 1000 * 1000;
    const Framing framing{RecordPrefix::None, true, LineEnd::CRLF};
    {
        AfpBuilder head(framing);
        head.add(sf::BDT, name8("BENCH"));
        ++count.fields;
        out.write(reinterpret_cast<const char*>(head.bytes().data()), static_cast<std::streamsize>(head.bytes().size()));
        count.bytes += static_cast<std::int64_t>(head.bytes().size());
    }
    while (count.bytes < target) {
        AfpBuilder chunk(framing);
        while (chunk.bytes().size() < 1'000'000)
            AddPage(chunk, random, count);
        out.write(reinterpret_cast<const char*>(chunk.bytes().data()), static_cast<std::streamsize>(chunk.bytes().size()));
        count.bytes += static_cast<std::int64_t>(chunk.bytes().size());
    }
    AfpBuilder tail(framing);
    tail.add(sf::EDT, name8("BENCH"));
    ++count.fields;
    out.write(reinterpret_cast<const char*>(tail.bytes().data()), static_cast<std::streamsize>(tail.bytes().size()));
    count.bytes += static_cast<std::int64_t>(tail.bytes().size());
    return count;
}

void WarmCache(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    }
}

// The best time of three framing walks, and the field count.
std::pair<double, std::int64_t> BestFraming(const std::filesystem::path& path)
{
    double best = 1e9;
    std::int64_t fields = 0;
    for (int run = 0; run < 3; ++run) {
        const auto [seconds, framed] = Frame(path);
        best = std::min(best, seconds);
        fields = framed;
    }
    return {best, fields};
}

class NoMessages : public MessageSink {
public:
    void addMessage(std::string_view, std::string_view, std::string_view, bool) override { ++rows; }
    bool hasMessages() const override { return rows > 0; }
    void ShowWithBeep() override {}
    void Clear() override { rows = 0; }
    std::int64_t rows = 0;
};

class NoCommands : public CommandStates {
public:
    bool SetCommandEnabled(std::string_view, bool) override { return true; }
    bool SetCommandVisible(std::string_view, bool) override { return true; }
    bool SetCommandCaption(std::string_view, std::string_view) override { return true; }
    bool SetCommandToolTip(std::string_view, std::string_view) override { return true; }
    bool CommandEnabled(std::string_view) const override { return true; }
    bool CommandVisible(std::string_view) const override { return true; }
};

// Counts the yields and times the walk (from the end of the set-up to the end of the walk).
class CountingView : public IParserDocumentView {
public:
    void YieldToInterface() override { ++yields; }
    void ParseStarted(std::int64_t) override { walkStart = std::chrono::steady_clock::now(); }
    void ParseEnded(const ParseProgress&) override { walkSeconds = Seconds(std::chrono::steady_clock::now() - walkStart); }
    std::int64_t yields = 0;
    std::chrono::steady_clock::time_point walkStart;
    double walkSeconds = 0;
};

struct ParseResult {
    double seconds = 0;
    double walkSeconds = 0;  // the walk alone, without opening the file and reading its first window
    std::int64_t fields = 0;
    std::int64_t nodes = 0;
    std::int64_t pages = 0;
    std::int64_t messages = 0;
    std::int64_t yields = 0;
    long peakGrowthKB = 0;  // peak resident memory of the parse above that before it
    bool ok = false;
};

// Parses the file into a document in a child process.
ParseResult ParseOnceInChild(const std::filesystem::path& path)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        ParseResult result;
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        NoMessages messages;
        NoCommands commands;
        CountingView view;
        Settings settings;
        TextVariables texts;
        texts.ApplyLanguage(1, 1);
        MeasurementUnits units;
        {
            const auto start = std::chrono::steady_clock::now();
            ParserDocument document(messages, commands, settings, texts, units);
            document.SetView(&view);
            result.ok = document.ProcessAFPFile(path.string());
            result.seconds = Seconds(std::chrono::steady_clock::now() - start);
            result.fields = document.lngSFCount();
            result.nodes = document.nodeTreeStructure().Count();
            result.pages = document.lngPageCount();
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            result.peakGrowthKB = after.ru_maxrss - before.ru_maxrss;
        }
        result.messages = messages.rows;
        result.yields = view.yields;
        result.walkSeconds = view.walkSeconds;
        const auto written = write(channel[1], &result, sizeof result);
        std::_Exit(written == sizeof result ? 0 : 1);
    }
    close(channel[1]);
    ParseResult result;
    const auto got = read(channel[0], &result, sizeof result);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != sizeof result)
        result.ok = false;
    return result;
}

// The best time of three parses, each in a child process of its own.
ParseResult ParseInChild(const std::filesystem::path& path)
{
    ParseResult best = ParseOnceInChild(path);
    for (int run = 1; run < 3; ++run) {
        const ParseResult next = ParseOnceInChild(path);
        if (next.ok && next.seconds < best.seconds) {
            best.seconds = next.seconds;
            best.walkSeconds = next.walkSeconds;
        }
    }
    return best;
}

void Report(const char* label, const Generated& generated, const ParseResult& parse, double frameSeconds)
{
    const double mb = static_cast<double>(generated.bytes) / 1e6;
    std::cout << std::fixed << std::setprecision(2) << label << ": " << mb << " MB, " << parse.fields << " fields ("
              << generated.fields << " generated), " << parse.pages << " pages, " << parse.nodes << " nodes\n"
              << "  framing " << frameSeconds << " s (" << std::setprecision(0) << mb / frameSeconds << " MB/s, "
              << static_cast<double>(generated.fields) / frameSeconds << " fields/s)\n"
              << std::setprecision(2) << "  parse   " << parse.seconds << " s (" << std::setprecision(0)
              << mb / parse.seconds << " MB/s, " << static_cast<double>(parse.fields) / parse.seconds
              << " fields/s), " << std::setprecision(1) << parse.seconds / frameSeconds << " x the framing time\n"
              << std::setprecision(2) << "  of which the walk " << parse.walkSeconds << " s (" << std::setprecision(0)
              << static_cast<double>(parse.fields) / parse.walkSeconds << " fields/s)\n"
              << "  peak memory of the parse " << std::setprecision(1) << static_cast<double>(parse.peakGrowthKB) / 1024.0
              << " MB: " << std::setprecision(0)
              << static_cast<double>(parse.peakGrowthKB) * 1024.0 / static_cast<double>(std::max<std::int64_t>(parse.fields, 1))
              << " bytes per field, " << static_cast<double>(parse.peakGrowthKB) * 1024.0 / static_cast<double>(std::max<std::int64_t>(parse.nodes, 1))
              << " per node; " << parse.yields << " yields, " << parse.messages << " messages\n";
}

}  // namespace

int main(int argc, char** argv)
{
    const std::int64_t megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 120;
    TempDir dir;
    const auto small = dir / "quarter.afp";
    const auto large = dir / "bench.afp";
    const Generated smallFile = Generate(small, std::max<std::int64_t>(megabytes / 4, 1));
    const Generated largeFile = Generate(large, megabytes);

    WarmCache(small);
    const auto [smallFrame, smallFramed] = BestFraming(small);
    const ParseResult smallParse = ParseInChild(small);
    WarmCache(large);
    const auto [largeFrame, largeFramed] = BestFraming(large);
    const ParseResult largeParse = ParseInChild(large);

    Report("quarter file", smallFile, smallParse, smallFrame);
    Report("full file", largeFile, largeParse, largeFrame);
    const double smallRate = static_cast<double>(smallParse.fields) / smallParse.seconds;
    const double largeRate = static_cast<double>(largeParse.fields) / largeParse.seconds;
    std::cout << std::setprecision(2) << "linearity: fields per second of the full file / of the quarter file = "
              << largeRate / smallRate << "\n";

    const bool ok = smallParse.ok && largeParse.ok && largeParse.fields == largeFile.fields &&
                    smallFramed == smallFile.fields && largeFramed == largeFile.fields;
    if (!ok)
        std::cout << "PARSE FAILED or fields missing\n";
    return ok ? 0 : 1;
}
