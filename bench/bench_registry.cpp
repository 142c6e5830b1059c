// The settings store on large and hostile settings files: the time to read a
// file (the check the program makes at every start) and to write one value
// into it (a read, a change and the write of the whole file), and the size of
// the file written. Each kind of file is built to the size asked for:
//
//   deep      one key line of as many levels as fit ("a\a\a...")
//   deep40k   one key line of 40,000 levels (about 80 KB)
//   deep512   one key line of the most levels a key may have, its names as long as fit
//   wide      one-level keys, each with a value
//   branches  key lines of 32 one-letter levels below a first level of their own
//   values    one key with many values
//   unread    one key line of 40,000 levels, then unreadable lines under it
//   blank     empty lines
//
// A second read of the file written, unchanged since ("again", in
// milliseconds), is served from what the first read gave.
//
// Usage: bench_registry [bytes [kind...]]   (default 16000000, just under the
// 16 MiB limit, and every kind)

#include "platform/registry/RegistryStore.h"
#include "tests/support/FileText.h"
#include "tests/support/RegistryClock.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

using namespace quillmark;

namespace {

constexpr const char* kProgramKey = "HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark";
const std::string kHeader = std::string("Windows Registry Editor Version 5.00\n\n[") + kProgramKey +
                            "]\n\"Codepage\"=dword:00000025\n";

std::string DeepKey(std::size_t levels)
{
    std::string text = "\n[HKEY_CURRENT_USER";
    for (std::size_t k = 0; k < levels; ++k)
        text += "\\a";
    return text + "]\n\"Deep\"=dword:00000001\n";
}

std::string Build(const std::string& kind, std::size_t bytes)
{
    std::string text = kHeader;
    if (kind == "deep")
        text += DeepKey((bytes - text.size() - 50) / 2);
    else if (kind == "deep40k")
        text += DeepKey(40'000);
    else if (kind == "deep512") {
        const std::string name((bytes - text.size() - 100) / lngMaxKeyLevels - 1, 'n');
        text += "\n[HKEY_CURRENT_USER";
        for (std::size_t k = 0; k < lngMaxKeyLevels; ++k)
            text += "\\" + name;
        text += "]\n\"Deep\"=dword:00000001\n";
    } else if (kind == "unread") {
        text += DeepKey(40'000);
        while (text.size() + 4 < bytes)
            text += "x=\n";
    } else if (kind == "wide") {
        for (std::size_t k = 0; text.size() + 60 < bytes; ++k)
            text += "\n[HKEY_CURRENT_USER\\k" + std::to_string(k) + "]\n\"V\"=dword:00000001\n";
    } else if (kind == "branches") {
        for (std::size_t k = 0; text.size() + 120 < bytes; ++k) {
            text += "[HKEY_USERS\\" + std::to_string(k);
            for (int level = 0; level < 32; ++level)
                text += "\\a";
            text += "]\n";
        }
    } else if (kind == "blank") {
        text.resize(bytes, '\n');
    } else if (kind == "values") {
        for (std::size_t k = 0; text.size() + 40 < bytes; ++k)
            text += "\"v" + std::to_string(k) + "\"=dword:00000001\n";
    } else {
        return {};  // no such kind
    }
    return text;
}

double Seconds(const std::function<void()>& fnRun)
{
    const auto tmStart = std::chrono::steady_clock::now();
    fnRun();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - tmStart).count();
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr std::size_t kLeastBytes = 200'000;
    constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
    std::size_t bytes = 16'000'000;
    if (argc > 1) {
        char* end = nullptr;
        const unsigned long long asked = std::strtoull(argv[1], &end, 10);
        if (end == argv[1] || *end != '\0' || asked < kLeastBytes || asked > kMostBytes) {
            std::cerr << "usage: bench_registry [bytes [kind...]]  (bytes from " << kLeastBytes << " to " << kMostBytes
                      << ")\n";
            return 2;
        }
        bytes = static_cast<std::size_t>(asked);
    }
    testing::TempDir dirTemp;
    const RegistryStore store(dirTemp / "quillmark.reg");
    std::cout << std::left << std::setw(10) << "file" << std::right << std::setw(12) << "bytes" << std::setw(10)
              << "read s" << std::setw(10) << "again ms" << std::setw(10) << "write s" << std::setw(14) << "written"
              << std::setw(12) << "unreadable" << '\n';
    std::vector<std::string> kinds(argv + std::min(argc, 2), argv + argc);
    if (kinds.empty())
        kinds = {"deep40k", "deep", "deep512", "wide", "branches", "values", "unread", "blank"};
    for (const std::string& kind : kinds) {
        const std::string text = Build(kind, bytes);
        if (text.empty()) {
            std::cerr << "bench_registry: unknown kind " << kind << '\n';
            return 2;
        }
        testing::WriteFileText(store.FilePath(), text);
        RegistryFileCheck check;
        const double readSeconds = Seconds([&] { check = store.CheckFile(false); });
        int32_t result = 0;
        const double writeSeconds = Seconds([&] { result = store.SetValue(kProgramKey, "Language", int32_t{2}); });
        double againSeconds = 0;
        {
            // The file written, through a store that takes it as one not
            // changed lately (its clock an hour ahead), as every read a tick
            // after the last change does.
            const RegistryStore storeSettled(store.FilePath(), testing::ClockAhead(3600));
            storeSettled.CheckFile(false);
            againSeconds = Seconds([&] { storeSettled.CheckFile(false); });
        }
        const std::uintmax_t written = std::filesystem::file_size(store.FilePath());
        std::cout << std::left << std::setw(10) << kind << std::right << std::setw(12) << text.size() << std::fixed
                  << std::setprecision(3) << std::setw(10) << readSeconds << std::setw(10) << againSeconds * 1000
                  << std::setw(10) << writeSeconds << std::setw(14) << written << std::setw(12)
                  << check.colUnreadableLines.size();
        if (check.lngResult != 0 || result != 0)
            std::cout << "  (check " << check.lngResult << ", write " << result << ')';
        std::cout << '\n';
    }
    return 0;
}
