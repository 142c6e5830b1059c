// Checking the line that one coded element writes: a fixture that describes
// each element as the first line of a fresh field and compares the line, the
// messages and the red marks.
#pragma once

#include "descriptions/values/ValueTables.h"

#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quillmark::testing {

constexpr std::string_view kUnknown = "?";

// One element and what it writes in English: a line (shown without strIndent
// and the line end), an unknown-value report ("?"), or nothing (""). A report
// names the element's field line label and its value, unless the case gives
// the label and the value shown in the brackets itself.
struct ValueCase {
    std::string_view element;
    ElementValue value;
    std::string_view line;
    std::string_view unknownLabel = {};
    std::string_view shown = {};
};

// An unknown-value report under `label` with `shown` in its brackets.
inline ValueCase UnknownCase(std::string_view element, ElementValue value, std::string_view label,
                             std::string_view shown)
{
    return {element, std::move(value), kUnknown, label, shown};
}

class ValueTables : public DescriptionTest {
protected:
    using DescriptionTest::DescriptionTest;

    void Check(const ValueCase& c)
    {
        SCOPED_TRACE(std::string(c.element) + " " + PlainDecimal(c.value, kEnglish));
        BeginField();
        context.strIndent = "\t";
        messages.Clear();
        Describe(c.element, c.value);

        if (c.line == kUnknown) {
            std::string label(c.unknownLabel);
            if (label.empty()) {
                const FieldLine* line = FindFieldLine(c.element);
                ASSERT_NE(line, nullptr);
                label = context.Text(line->label);
            }
            const std::string shown = c.shown.empty() ? PlainDecimal(c.value, kEnglish) : std::string(c.shown);
            const std::string unknown = "Unknown (" + shown + ")";
            EXPECT_EQ(Written(), "\t" + label + ": " + std::string(PropertyMarker::Red) + unknown +
                                     std::string(PropertyMarker::Standard) + "\r\n");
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

    void CheckAll(std::span<const ValueCase> cases)
    {
        for (const ValueCase& c : cases)
            Check(c);
    }
};

class GermanValueTables : public ValueTables {
protected:
    GermanValueTables() : ValueTables(LanguageGerman, kGerman) {}
};

}  // namespace quillmark::testing
