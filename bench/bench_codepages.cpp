// Timing of the code page engine: creating instances, loading tables and
// converting text. Not part of the test run.
#include "codepages/UnicodeText.h"
#include "codepages/clsCPConversions.h"

#include <chrono>
#include <cstdio>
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

int main()
{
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

    // 100 MB of text in fields of 40 bytes, as the decoder converts it.
    clsCPConversions conversions;
    std::vector<uint8_t> field(40, 0xC1), target;
    constexpr int kFields = 100 * 1024 * 1024 / 40;
    const double converting = Seconds([&] {
        for (int i = 0; i < kFields; ++i) {
            conversions.ConvertCPArray(500, 1252, field, target);
            sink += target[0];
        }
    });
    std::printf("convert 500 -> 1252: %.0f MB/s (%.3f us per 40-byte field)\n",
                100.0 / converting, converting / kFields * 1e6);

    std::vector<uint8_t> text(1024 * 1024, 0xE9);
    const double utf8 = Seconds([&] {
        for (int i = 0; i < 100; ++i) {
            sink += CodepageBytesToUtf8(1252, text)->size();
        }
    });
    std::printf("1252 -> UTF-8: %.0f MB/s\n", 100.0 / utf8);
    return sink == 0 ? 1 : 0;
}
