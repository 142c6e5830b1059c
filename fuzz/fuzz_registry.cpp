// The settings store on any text: the text is read as a settings file,
// written, read and written again, and must keep its keys, values and
// unreadable lines (with their reasons), write the same bytes the second
// time and never a text the store refuses. The same holds after the
// program's own writes (a key made, values set and deleted) on what was read.
// Any difference is reported and ends the run as a crash would.

#include "platform/registry/RegistryDocument.h"
#include "tests/support/RegistryRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace quillmark;

namespace {

constexpr std::string_view kProgramKey = "HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark";

void Check(std::string_view what, const std::string& fault)
{
    if (fault.empty())
        return;
    std::fprintf(stderr, "settings store fault (%.*s):\n%s\n", static_cast<int>(what.size()), what.data(),
                 fault.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check("read and written", testing::RegistryRoundTripFault(text));

    RegistryFileProblem problem;
    std::optional<RegistryDocument> document = RegistryDocument::Parse(text, problem);
    if (!document)
        return 0;
    // What the program writes at every start and end.
    RegistryKeyEntry& key = document->CreateKey(kProgramKey);
    key.SetValue("Language", int32_t{2});
    key.SetValue("RecentFile1", std::string("/home/user/a \"b\"\\c.afp"));
    key.RemoveValue("Codepage");
    document->CreateKey(std::string(kProgramKey) + "\\Window");
    document->DeleteKey("HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark\\Window");
    Check("changed and written", testing::RegistryRoundTripFault(document->Serialize()));
    return 0;
}
