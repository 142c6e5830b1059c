// The yardstick of every benchmark: a plain read of the file it works on, in
// the same run, the page cache warm. Each measured time is also printed as a
// multiple of it ("3.2 x the plain read"). A benchmark that works on bytes in
// memory writes them to a file of its temporary folder once and reads that.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace quillmark::bench {

inline double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Reads the whole file once, so that the page cache holds it.
inline void WarmCache(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    }
}

// A plain read of the whole file, as a yardstick: the best of at least three
// reads (the page cache warm) through read(2) into one buffer of 1 MB; a small
// file is read again until a tenth of a second has passed, so that its
// figure does not rest on a single lucky or unlucky read.
inline double PlainReadSeconds(const std::filesystem::path& path)
{
    double best = 1e9;
    double spent = 0;
    std::vector<char> buffer(1 << 20);
    for (int run = 0; run < 3 || (spent < 0.1 && run < 10'000); ++run) {
        const auto start = std::chrono::steady_clock::now();
        const int file = ::open(path.c_str(), O_RDONLY);
        if (file < 0)
            return 0;
        while (::read(file, buffer.data(), buffer.size()) > 0) {
        }
        ::close(file);
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        best = std::min(best, seconds);
        spent += seconds;
    }
    return best;
}

// Writes `chunk` `times` times one after another: the bytes in memory that a
// benchmark works on, as a file to read plainly. Written a megabyte at a time,
// as the generated documents are, so that its pages sit in the page cache as
// theirs do.
inline void WriteRepeated(const std::filesystem::path& path, std::span<const std::uint8_t> chunk, std::int64_t times = 1)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<std::uint8_t> block;
    for (std::int64_t k = 0; k < times; ++k) {
        block.insert(block.end(), chunk.begin(), chunk.end());
        if (block.size() >= (1 << 20) || k + 1 == times) {
            out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
}

// The plain read of one file, measured once, against which a benchmark's
// times are given.
struct PlainRead {
    std::int64_t bytes = 0;
    double seconds = 0;

    // "2.4 x the plain read".
    std::string Times(double measured) const
    {
        const double ratio = seconds > 0 ? measured / seconds : 0;
        char text[64];
        // Below one, two significant digits: "0.034", "0.0002".
        std::snprintf(text, sizeof text, ratio < 1 ? "%.2g x the plain read" : "%.1f x the plain read", ratio);
        return text;
    }

    // "plain read of 12.40 MB: 0.912 ms (13596 MB/s)", a file under a
    // megabyte in KB.
    std::string Text() const
    {
        const double mb = static_cast<double>(bytes) / 1e6;
        char text[96];
        std::snprintf(text, sizeof text, "plain read of %.2f %s: %.3f ms (%.0f MB/s)", mb < 1 ? mb * 1000 : mb,
                      mb < 1 ? "KB" : "MB", seconds * 1000, seconds > 0 ? mb / seconds : 0.0);
        return text;
    }
};

// Times the plain read of the file (its best of several reads: the first
// warms the page cache).
inline PlainRead MeasurePlainRead(const std::filesystem::path& path)
{
    PlainRead read;
    read.seconds = PlainReadSeconds(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    read.bytes = error ? 0 : static_cast<std::int64_t>(size);
    return read;
}

}  // namespace quillmark::bench
