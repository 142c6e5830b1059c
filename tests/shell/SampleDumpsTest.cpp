// The batch dumps of the real sample files stay as they are, byte for byte:
// every sample is dumped by the kestrin program and compared with its golden
// dump in data/samples. Run with QUILLMARK_UPDATE_GOLDEN=1 to take the new
// dumps as the golden files (after checking the difference).
#include "tests/shell/KestrinProgramSupport.h"

#include <algorithm>
#include <cstdlib>

#include "tests/support/FileText.h"
#include "tests/support/SampleFiles.h"

namespace quillmark::testing {
namespace {

namespace fs = std::filesystem;

using SampleDumpsTest = KestrinProgramTest;

TEST_F(SampleDumpsTest, EverySampleDumpsAsItsGoldenFile)
{
    const fs::path pthGoldenFolder = fs::path(QUILLMARK_TEST_DATA_DIR) / "samples";
    const bool bolUpdate = std::getenv("QUILLMARK_UPDATE_GOLDEN") != nullptr;
    for (const fs::path& pthSample : SampleFiles()) {
        const std::string strName = pthSample.filename().string();
        SCOPED_TRACE(strName);
        const fs::path pthFile = dirTemp / strName;
        fs::copy_file(pthSample, pthFile);
        const Outcome outcome = RunKestrin({"/extract", pthFile.string()}, dirTemp / "config");
        ASSERT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
        const std::string strDump = ReadFileText(pthFile.string() + ".txt");
        const fs::path pthGolden = pthGoldenFolder / (strName + ".txt");
        if (bolUpdate) {
            fs::create_directories(pthGoldenFolder);
            WriteFileText(pthGolden, strDump);
        }
        // Compared as a whole, but reported by the first differing line.
        const std::string strExpected = ReadFileText(pthGolden);
        if (strDump != strExpected) {
            const auto [itDump, itExpected] = std::mismatch(strDump.begin(), strDump.end(), strExpected.begin(),
                                                            strExpected.end());
            const auto lngAt = static_cast<std::size_t>(itDump - strDump.begin());
            const std::size_t lngLineStart = strDump.rfind('\n', lngAt == 0 ? 0 : lngAt - 1);
            const std::size_t lngFrom = lngLineStart == std::string::npos ? 0 : lngLineStart + 1;
            ADD_FAILURE() << "the dump differs from " << pthGolden << " at byte " << lngAt << ":\n  dump:   "
                          << strDump.substr(lngFrom, strDump.find('\n', lngAt) - lngFrom) << "\n  golden: "
                          << strExpected.substr(lngFrom, strExpected.find('\n', lngAt) - lngFrom)
                          << "\nrun with QUILLMARK_UPDATE_GOLDEN=1 to take the new dumps as the golden files";
        }
    }
}

}  // namespace
}  // namespace quillmark::testing
