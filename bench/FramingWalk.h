// The walks that the benchmarks time as "framing" (every structured field of a
// file framed by the decoder, none decoded) and as "decoding alone" (every
// field framed and decoded into its element list, none described).
#pragma once

#include "bench/PlainRead.h"
#include "decoder/clsAFPFunctions.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace quillmark::bench {

// Frames every structured field, and decodes it when `decode` is set; returns
// seconds and the field count.
inline std::pair<double, std::int64_t> Frame(const std::filesystem::path& path, bool decode = false)
{
    const auto start = std::chrono::steady_clock::now();
    clsAFPFunctions decoder;
    decoder.InitializeProcessing(path.string(), 500, 1252, 1);
    std::int16_t status = 0;
    std::int64_t processed = 0;
    decoder.OpenAFPFile(status);
    std::int64_t fields = 0;
    for (;;) {
        decoder.GetNextRecord(status, processed, false);
        if (status != StatusRecord)
            break;
        ++fields;
        if (decode)
            decoder.AnalyzeRecord(status);
    }
    decoder.CloseAFPFile();
    return {Seconds(std::chrono::steady_clock::now() - start), fields};
}

// The best time of three framing (or decoding) walks, and the field count.
inline std::pair<double, std::int64_t> BestFraming(const std::filesystem::path& path, bool decode = false)
{
    double best = 1e9;
    std::int64_t fields = 0;
    for (int run = 0; run < 3; ++run) {
        const auto [seconds, framed] = Frame(path, decode);
        best = std::min(best, seconds);
        fields = framed;
    }
    return {best, fields};
}

}  // namespace quillmark::bench
