// Conditional processing actions and comparisons, and the flags, fields and
// lengths of line, record and XML descriptors.
#include "descriptions/values/ValueTables.h"

#include "tests/descriptions/ValueTableTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// The values straddle the gaps in the tables. Timing has two separate ranges, 0 to 2 and 129 to
// 130, so 3 and 128 sit just outside them and must come out as unknown, as must 5 for MMAction and
// 8 for Comparison.
TEST_F(ValueTables, ConditionalProcessingActionsAndComparisons)
{
    // The cast makes the value carry the 8-bit type instead of int. It keeps just the low eight
    // bits, so arguments must stay within 0 to 255; 129 and 130 fit because the type is unsigned.
    const auto u8 = [](int v) { return ElementValue(std::uint8_t(v)); };
    const ValueCase cases[] = {
        {"TimingOfAction", u8(0), "Timing of action: Default"},
        {"TimingOfAction", u8(1), "Timing of action: before line"},
        {"TimingOfAction", u8(2), "Timing of action: before subpage"},
        {"TimingOfAction", u8(129), "Timing of action: after line"},
        {"TimingOfAction", u8(130), "Timing of action: after subpage"},
        {"TimingOfAction", u8(3), kUnknown},
        {"TimingOfAction", u8(128), kUnknown},
        {"MMAction", u8(0), "Medium Map Action: No action"},
        {"MMAction", u8(2), "Medium Map Action: Invoke named map"},
        {"MMAction", u8(4), "Medium Map Action: Invoke next map"},
        {"MMAction", u8(5), kUnknown},
        {"DMAction", u8(1), "Data Map Action: Keep actual map"},
        {"DMAction", u8(2), "Data Map Action: Invoke named map"},
        {"DMAction", u8(3), "Data Map Action: Invoke first map"},
        {"Comparison", u8(0), "Comparison operation: At any change"},
        {"Comparison", u8(3), "Comparison operation: If equal to or less than"},
        {"Comparison", u8(6), "Comparison operation: If not equal"},
        {"Comparison", u8(7), "Comparison operation: execute always"},
        {"Comparison", u8(8), kUnknown},
    };
    CheckAll(cases);
}

// The two length elements treat 65535, the largest two-byte number, as a word instead of a count:
// 65534 still prints as 65,534 and 0 as a plain 0. Movements carry a sign in both directions but
// none at zero, and FieldAlign gives Right for 2 as well as for 1.
TEST_F(ValueTables, DescriptorFieldsAndLengths)
{
    // The braced types fix which kind of number each row hands over, and a constant that does not
    // fit its type is refused at compile time.
    const ValueCase cases[] = {
        {"FieldAlign", std::uint8_t{0}, "Field alignment: Left"},
        {"FieldAlign", std::uint8_t{1}, "Field alignment: Right"},
        {"FieldAlign", std::uint8_t{2}, "Field alignment: Right"},
        {"NewRelInlinePos", std::int32_t{1200}, "Movement of writing position X axis: +1,200"},
        {"NewRelBaselinePos", std::int32_t{-1200}, "Movement of writing position Y axis: -1,200"},
        {"NewRelBaselinePos", std::int32_t{1200}, "Movement of writing position Y axis: +1,200"},
        {"NewRelBaselinePos", std::int32_t{0}, "Movement of writing position Y axis: 0"},
        {"DataLength", std::int32_t{65535}, "No. of variable data bytes to use: Place all remaining bytes"},
        {"DataLength", std::int32_t{65534}, "No. of variable data bytes to use: 65,534"},
        {"DataLength", std::int32_t{0}, "No. of variable data bytes to use: 0"},
        {"FixedTextLength", std::int32_t{65535}, "No. of fixed text bytes to use: Place all remaining bytes"},
        {"FixedTextLength", std::int32_t{8}, "No. of fixed text bytes to use: 8"},
    };
    CheckAll(cases);
}

// Flags and most fields of the descriptors stand below an empty line, the
// indent still in front of the line itself.
TEST_F(ValueTables, SpacedDescriptorLines)
{
    // The type of the value and the form of the text differ in places: RCDEndSpace is a number
    // shown as Yes or No (0 gives No, 12 gives Yes), while RCDDelSize is a flag shown as a number
    // (false gives 1, true gives 2). The unset delimiters are built with an explicit length,
    // because a literal of null bytes read as a C string would end before its first byte.
    const struct {
        std::string_view element;
        ElementValue value;
        std::string_view line;
    } cases[] = {
        {"LNDFlagsSkip", true, "New page at unexpected skipping channel code: Yes"},
        {"LNDFlagsSpace", false, "New page at unexpected spacing channel code: No"},
        {"LNDFlagsInline", true, "Set new writing position X axis: Yes"},
        {"LNDFlagsFont", true, "Use new font: Yes"},
        {"LNDFlagsSupp", false, "Suppress data: No"},
        {"LNDFlagsReuse", true, "Use same data with other LND: Yes"},
        {"LNDFlagsFixedData", true, "Use fixed data information: Yes"},
        {"LNDFlagsCondition", false, "Use conditional processing: No"},
        {"RCDNewPage", true, "Logical page eject first: Yes"},
        {"RCDGroup", false, "Record is part of a group: No"},
        {"RecIDData", true, "Use record ID as data field: Yes"},
        {"RCDEndSpace", std::int32_t{0}, "Check for enough space at bottom: No"},
        {"RCDEndSpace", std::int32_t{12}, "Check for enough space at bottom: Yes"},
        {"RCDDelSize", false, "Field delimiter size: 1"},
        {"RCDDelSize", true, "Field delimiter size: 2"},
        {"FieldNo", std::int32_t{0}, "Field number: Not specified"},
        {"FieldNo", std::int32_t{1234567}, "Field number: 1,234,567"},
        {"ChannelCode", std::uint8_t{12}, "Active on channel code: 12"},
        {"FieldDel", ",", "Field Delimiter: \",\""},
        {"FieldDel", ",;", "Field Delimiter: \",;\""},
        // The digit 0 is a delimiter like any other; unset bytes are none.
        {"FieldDel", "0", "Field Delimiter: \"0\""},
        {"FieldDel", std::string(1, '\0'), "Field Delimiter: Not specified"},
        {"FieldDel", std::string(2, '\0'), "Field Delimiter: Not specified"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element));
        // Starts a new field for every row, since the comparison below is with the whole text: a
        // line left over from the row before would make it fail.
        BeginField();
        context.strIndent = "\t";
        // Cleared before Describe, so that the check for no messages concerns this row alone.
        messages.Clear();
        Describe(c.element, c.value);
        // Equality with the whole text also catches a line written twice, a missing line break at
        // the end or an indent placed on the empty line. For RCDEndSpace with 12 it is an empty
        // line, a tab, the sentence ending in Yes and one line break.
        EXPECT_EQ(Written(), "\r\n\t" + std::string(c.line) + "\r\n");
        EXPECT_TRUE(messages.rows.empty());
    }
}

// Eight flags of a line descriptor in a row: eight lines, each below an empty line.
TEST_F(ValueTables, LineDescriptorFlagsInARow)
{
    // One BeginField for all the flags, unlike the test before: here the text has to add up over
    // eight Describe calls.
    BeginField();
    context.strIndent = "\t\t";
    const std::string_view flags[] = {"LNDFlagsSkip", "LNDFlagsSpace", "LNDFlagsInline", "LNDFlagsFont",
                                      "LNDFlagsSupp", "LNDFlagsReuse", "LNDFlagsFixedData", "LNDFlagsCondition"};
    for (const std::string_view flag : flags)
        Describe(flag, true);
    const std::string written = Written();
    std::size_t blocks = 0;
    // Counts line breaks that are directly followed by the indent. Where two blocks meet the text
    // is "\r\n\r\n\t\t": the first break is followed by another break and does not match, the
    // second one does, so each block counts once.
    for (std::size_t at = written.find("\r\n\t\t"); at != std::string::npos; at = written.find("\r\n\t\t", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 8u);
    // Runs on into the second block, which pins exactly one empty line between two flags.
    EXPECT_TRUE(written.starts_with("\r\n\t\tNew page at unexpected skipping channel code: Yes\r\n\r\n\t\t"));
    EXPECT_TRUE(written.ends_with("\r\n\t\tUse conditional processing: Yes\r\n"));
}

// Runs on the German fixture but compares just the end of the line, so the wording in front of the
// colon may be translated while the digit must stay.
TEST_F(GermanValueTables, DelimiterSizeLiteralIsTheSameInEveryLanguage)
{
    BeginField();
    context.strIndent = "";
    Describe("RCDDelSize", true);
    EXPECT_TRUE(Written().ends_with(": 2\r\n"));
}

}  // namespace
}  // namespace quillmark::testing
