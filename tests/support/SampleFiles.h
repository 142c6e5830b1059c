// The real AFP files of the project's samples folder (QUILLMARK_SAMPLES_DIR,
// named in samples/SOURCES.md).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace quillmark::testing {

inline constexpr const char* kSampleNames[] = {
    "afplib_IPDSpan.afp",
    "afplib_asciiAndEbcdicComment.afp",
    "afplib_bim.afp",
    "afplib_cs.afp",
    "afplib_repeatingGroupVariableLength.afp",
    "afplib_unknownSF.afp",
    "fop_F1SAMPLE.afp",
    "fop_expected_resource.afp",
    "fop_resource_any_name.afp",
    "modica_introducer_test.afp",
};

// The paths of the samples that are there; the test fails for each one that
// is missing, by its name.
inline std::vector<std::filesystem::path> SampleFiles()
{
    const std::filesystem::path samples = QUILLMARK_SAMPLES_DIR;
    std::vector<std::filesystem::path> files;
    for (const char* strName : kSampleNames) {
        const std::filesystem::path file = samples / strName;
        if (std::filesystem::is_regular_file(file))
            files.push_back(file);
        else
            ADD_FAILURE() << "the sample " << strName << " is missing from " << samples;
    }
    return files;
}

}  // namespace quillmark::testing
