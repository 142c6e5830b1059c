// Timing of the code page engine: creating instances, loading tables and
// converting text (each conversion also as a multiple of a plain read of the
// text it converts, written to a file). Not part of the test run.
//
// Usage: bench_codepages [megabytes]   (of text converted, default 100)
#include "bench/PlainRead.h"
#include "codepages/UnicodeText.h"
#include "codepages/clsCPConversions.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace quillmark;

namespace {

template <typename Work>
double Seconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    testing::TempDir dir;
    constexpr int kInstances = 100000;
    std::size_t sink = 0;
    const double creation = Seconds([&] {
        for (int i = 0; i < kInstances; ++i) {
            clsCPConversions conversions;
            sink += conversions.AvailableCodepages().size();
        }
    });
    std::printf("create instance and list code pages: %.3f us\n", creation / kInstances * 1e6);

    const double loading = Seconds([&] {
        for (int i = 0; i < kInstances / 10; ++i) {
            clsCPConversions conversions;
            sink += conversions.LoadCodepage(500) ? 1 : 0;
            sink += conversions.LoadCodepage(1252) ? 1 : 0;
        }
    });
    std::printf("create instance and load two code pages: %.3f us\n", loading / (kInstances / 10) * 1e6);

    // The text in fields of 40 bytes, as the decoder converts it.
    clsCPConversions conversions;
    std::vector<uint8_t> field(40, 0xC1), target;
    const int fields = megabytes * 1'000'000 / 40;
    bench::WriteRepeated(dir / "fields.bin", field, fields);
    const bench::PlainRead fieldsRead = bench::MeasurePlainRead(dir / "fields.bin");
    std::filesystem::remove(dir / "fields.bin");
    const double converting = Seconds([&] {
        for (int i = 0; i < fields; ++i) {
            conversions.ConvertCPArray(500, 1252, field, target);
            sink += target[0];
        }
    });
    std::printf("%s\nconvert 500 -> 1252: %.0f MB/s (%.3f us per 40-byte field, %s)\n", fieldsRead.Text().c_str(),
                megabytes / converting, converting / fields * 1e6, fieldsRead.Times(converting).c_str());

    std::vector<uint8_t> text(1'000'000, 0xE9);
    bench::WriteRepeated(dir / "text.bin", text, megabytes);
    const bench::PlainRead textRead = bench::MeasurePlainRead(dir / "text.bin");
    std::filesystem::remove(dir / "text.bin");
    const double utf8 = Seconds([&] {
        for (int i = 0; i < megabytes; ++i) {
            sink += CodepageBytesToUtf8(1252, text)->size();
        }
    });
    std::printf("%s\n1252 -> UTF-8: %.0f MB/s (%s)\n", textRead.Text().c_str(), megabytes / utf8,
                textRead.Times(utf8).c_str());
    return sink == 0 ? 1 : 0;
}
