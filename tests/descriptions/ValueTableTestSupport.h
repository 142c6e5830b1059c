// The check of one value table line: an element, its value and the line it
// writes in English, shared by the value table tests.
#pragma once

#include "descriptions/values/ValueTables.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quillmark::testing {

// One element and what it writes in English: a line (shown without strIndent
// and the line end), an unknown-value report (kUnknownValue), or nothing ("").
struct ValueCase {
    std::string_view element;
    ElementValue value;
    std::string_view line;
};

inline constexpr std::string_view kUnknownValue = "?";

class ValueTableTest : public DescriptionTest {
protected:
    void Check(const ValueCase& c)
    {
        using namespace PropertyMarker;
        SCOPED_TRACE(std::string(c.element) + " " + PlainDecimal(c.value, kEnglish));
        BeginField();
        context.strIndent = "\t";
        messages.Clear();
        Describe(c.element, c.value);

        const FieldLine* line = FindFieldLine(c.element);
        ASSERT_NE(line, nullptr);
        const std::string label(context.Text(line->label));
        if (c.line == kUnknownValue) {
            const std::string unknown = "Unknown (" + PlainDecimal(c.value, kEnglish) + ")";
            EXPECT_EQ(Written(), "\t" + label + ": " + std::string(Red) + unknown + std::string(Standard) + "\r\n");
            ASSERT_EQ(messages.rows.size(), 1u);
            EXPECT_EQ(messages.rows[0], (RecordedMessage{"Content", "E", label + ": " + unknown, true}));
            EXPECT_EQ(field.Text(), "<color=clred>BPT Begin Presentation Text");
            EXPECT_EQ(group.Text(), "<color=clred><b>Page 1");
            group.SetText("<color=#8080FF><b>Page 1");
        } else {
            EXPECT_EQ(Written(), c.line.empty() ? std::string() : "\t" + std::string(c.line) + "\r\n");
            EXPECT_TRUE(messages.rows.empty());
            EXPECT_EQ(field.Text(), "BPT Begin Presentation Text");
        }
    }
};

}  // namespace quillmark::testing
