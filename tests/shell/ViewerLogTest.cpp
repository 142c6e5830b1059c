/*
 * Runs a table of message numbers and severities through ViewerLogRowFor and checks that each pair
 * is either dropped or becomes a row with the expected letter and highlight.
 */
#include <gtest/gtest.h>

#include "shell/ViewerLog.h"

namespace quillmark {
namespace {

TEST(ViewerLog, WarningsErrorsAndFatalErrorsBecomeRowsOthersAreDropped)
{
    struct Case {
        std::int32_t number;
        std::int32_t severity;
        const char* expected;  // nullptr: dropped
        bool highlight;
    };
    // Severity alone does not decide: at severity 2, 2015 gives a "W" row while 2014 and 3204 give
    // none.
    const Case cases[] = {
        {2015, 2, "W", false}, {2014, 2, nullptr, false}, {1038, 3, nullptr, false}, {3015, 4, nullptr, false},
        {3204, 2, nullptr, false}, {5000, 3, "E", true}, {5000, 4, "F", true}, {5000, 1, nullptr, false},
        {5000, 0, nullptr, false}, {5000, 7, nullptr, false}, {5000, -1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "/" + std::to_string(c.severity));
        const std::optional<ViewerLogRow> row = ViewerLogRowFor(c.number, c.severity);
        if (c.expected == nullptr) {
            EXPECT_FALSE(row.has_value());
            continue;
        }
        // ASSERT leaves the test here, because the next lines dereference the optional.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->strSeverity, c.expected);
        EXPECT_EQ(row->bolHighlight, c.highlight);
    }
}

}  // namespace
}  // namespace quillmark
