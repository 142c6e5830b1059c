/*
 * Checks the value type of decoded elements, the list that keeps them by name, and the two
 * parallel arrays that DecoderCore fills for repeated entries. A value converts where its type
 * allows and otherwise gives back the caller's fallback. A list is cleared and filled again for
 * the next record, so several tests put new elements over old ones and look for remains.
 * AddArrayElement fills the arrays from index 1, AddArrays hands them over to the element list,
 * and ClearCollections makes both ready for the next field.
 */
#include "decoder/DecoderCore.h"
#include "decoder/ElementList.h"
#include "decoder/ElementValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace quillmark {
namespace {

TEST(ElementValue, KeepsItsTypeAndConvertsNumbers)
{
    // A row holds a value, the type it must report and the result of each conversion.
    struct Case {
        ElementValue value;
        ElementValue::Type type;
        std::int64_t integer;
        double real;
        bool flag;
        std::string text;
    };
    // The checks below pass 99 as the numeric fallback, so 99 in a row means that the value has no
    // number: this holds for text, bytes and the empty value. True converts to -1, not to 1, while
    // any number other than 0 in these rows counts as true.
    const Case cases[] = {
        {ElementValue(std::int16_t{-2}), ElementValue::Type::Integer, -2, -2.0, true, ""},
        {ElementValue(std::int32_t{70000}), ElementValue::Type::Long, 70000, 70000.0, true, ""},
        {ElementValue(std::int64_t{5'000'000'000}), ElementValue::Type::FilePos, 5'000'000'000, 5e9, true, ""},
        {ElementValue(true), ElementValue::Type::Boolean, -1, -1.0, true, ""},
        {ElementValue(false), ElementValue::Type::Boolean, 0, 0.0, false, ""},
        {ElementValue(std::uint8_t{0xFF}), ElementValue::Type::Byte, 255, 255.0, true, ""},
        {ElementValue(2.5), ElementValue::Type::Double, 2, 2.5, true, ""},  // rounded half to even
        {ElementValue(3.5), ElementValue::Type::Double, 4, 3.5, true, ""},
        {ElementValue("BPG"), ElementValue::Type::String, 99, 99.0, false, "BPG"},
        {ElementValue(ByteArray{1, 2}), ElementValue::Type::ByteArray, 99, 99.0, false, ""},
        {ElementValue(), ElementValue::Type::Empty, 99, 99.0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(TypeName(c.type)));
        EXPECT_EQ(c.value.type(), c.type);
        EXPECT_EQ(c.value.AsInteger(99), c.integer);
        EXPECT_DOUBLE_EQ(c.value.AsDouble(99.0), c.real);
        EXPECT_EQ(c.value.AsBool(false), c.flag);
        EXPECT_EQ(c.value.AsString(""), c.text);
    }
    // A value outside 32 bits is not cut into a Long.
    EXPECT_EQ(ElementValue(std::int64_t{5'000'000'000}).AsLong(-7), -7);
    // A text is not parsed, even when it consists of digits, so the fallback comes back.
    EXPECT_EQ(ElementValue("12").AsLong(-7), -7);
    // Get asks for the exact stored type and gives a null pointer for any other. A 16-bit value is
    // not widened to 32 bits, unlike with the As functions.
    EXPECT_EQ(ElementValue(std::int16_t{1}).Get<std::int32_t>(), nullptr);
    ASSERT_NE(ElementValue(std::int16_t{1}).Get<std::int16_t>(), nullptr);
    // An array of another type is not converted either; the result is an empty array.
    EXPECT_TRUE(ElementValue(ByteArray{}).AsStringArray().empty());
}

TEST(ElementList, FindsByNameInOrderWithTypedFallbacks)
{
    ElementList list;
    list.Add("SFStart", std::int64_t{17});
    list.Add("BeginTriplet", "x'01'");
    list.Add("BeginTriplet", "x'02'");
    list.Add("Unread", std::int16_t{1});

    EXPECT_EQ(list.size(), 4U);
    // Names may occur more than once. Find returns the first match at or after the given index, so
    // a caller reaches the next one by starting one past the last hit: 1, then 2, then npos.
    EXPECT_EQ(list.Find("BeginTriplet"), 1U);
    EXPECT_EQ(list.Find("BeginTriplet", 2), 2U);
    EXPECT_EQ(list.Find("BeginTriplet", 3), ElementList::npos);
    EXPECT_EQ(list.Find("begintriplet"), ElementList::npos);  // names compare case included
    EXPECT_EQ(list.GetInteger("SFStart"), 17);
    // The typed getters take the first element of that name.
    EXPECT_EQ(list.GetString("BeginTriplet"), "x'01'");
    EXPECT_EQ(list.GetLong("Missing", -1), -1);
    EXPECT_EQ(list.GetString("Unread", "none"), "none");  // a number is not a text
    EXPECT_TRUE(list.GetBool("Unread"));
    // An index beyond the four elements gives an empty name and an empty value, so a reader need
    // not check the size first.
    EXPECT_EQ(list.Name(9), "");
    EXPECT_TRUE(list.Value(9).IsEmpty());
}

TEST(ElementList, ListHandedOutKeepsItsContentsAfterClear)
{
    DecoderCore core;
    core.AddElement("SFStart", std::int64_t{1});
    // The handle is taken before the clearing and keeps the list alive for its holder.
    const auto before = core.ShareElements();
    // The list has been handed out, so it must not be emptied in place. The core has to go on with
    // another one, or the holder would see its elements vanish or change.
    core.ClearCollections();
    core.AddElement("FileSize", std::int64_t{2});

    ASSERT_EQ(before->size(), 1U);
    EXPECT_EQ(before->Name(0), "SFStart");
    ASSERT_EQ(core.Elements().size(), 1U);
    EXPECT_EQ(core.Elements().Name(0), "FileSize");
    // Different addresses show that the core's later elements go into a list of their own.
    EXPECT_NE(before.get(), &core.Elements());
}

// A list emptied in place and filled again holds the new record's elements
// only, whatever the old ones were, however long their names; a copy holds
// the elements and a moved-from list none.
TEST(ElementList, RefilledListShowsOnlyTheNewElements)
{
    // The first record has three elements and the second two, so one old element stays uncovered.
    // The new names are also shorter and longer than the old ones in their places.
    DecoderCore core;
    core.AddElement("ChainingActiveAtEndOfRecord", std::string("first record"));
    core.AddElement("SFStart", std::int64_t{1});
    core.AddElement("Unread", std::int16_t{1});
    core.ClearCollections();
    EXPECT_TRUE(core.Elements().empty());
    EXPECT_EQ(core.Elements().Find("Unread"), ElementList::npos);

    core.AddElement("SF", std::int64_t{2});
    core.AddElement("ArrayElementValueOfALongerName", true);
    const ElementList& list = core.Elements();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"SF", "ArrayElementValueOfALongerName"}));
    // Iteration must stop at the new size as well, and not run on to what the first record left.
    EXPECT_EQ(std::distance(list.begin(), list.end()), 2);
    EXPECT_EQ(list.Find("SFStart"), ElementList::npos);
    // Index 2 is where the first record had its third element. It must read as beyond the end.
    EXPECT_TRUE(list.Value(2).IsEmpty());
    EXPECT_EQ(list.Name(2), "");
    EXPECT_TRUE(list.GetBool("ArrayElementValueOfALongerName"));

    ElementList copy = list;
    EXPECT_EQ(copy.Names(), list.Names());
    ElementList moved = std::move(copy);
    EXPECT_EQ(moved.Names(), list.Names());
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
    // The moved-from list can be filled again and starts from nothing.
    copy.Add("Again", std::int16_t{3});
    EXPECT_EQ(copy.Names(), std::vector<std::string>{"Again"});
}

TEST(ElementList, ReusedPairsTakeTheNewValueWhole)
{
    // A pair reused for the next record holds only the new value, whatever
    // the old one was, and however the new one is handed in.
    const std::string longText(300, 'L');
    const std::string text = "a text of some length";
    // Each row names a change of type or length, because a value may be replaced in a different
    // way depending on what it held before.
    const struct Case {
        const char* name;
        ElementValue before;
        ElementValue after;
    } cases[] = {
        {"longer text to shorter", ElementValue(text), ElementValue("ab")},
        {"shorter text to longer", ElementValue("ab"), ElementValue(text)},
        {"text to number", ElementValue(text), ElementValue(std::int32_t{7})},
        {"number to text", ElementValue(std::int16_t{-1}), ElementValue(text)},
        {"number to number of another type", ElementValue(std::int64_t{9}), ElementValue(std::int16_t{9})},
        {"text to empty text", ElementValue(text), ElementValue("")},
        {"large text to text", ElementValue(longText), ElementValue("x")},
        {"bytes to text", ElementValue(ByteArray{1, 2, 3}), ElementValue("x")},
        {"text to bytes", ElementValue("x"), ElementValue(ByteArray{4})},
        {"value array to empty", ElementValue(ValueArray{ElementValue("v")}), ElementValue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This is null when the new value is not a text. Such a row has one way to be added,
        // whereas a text has four.
        const std::string* after = c.after.Get<std::string>();
        // The new value as an ElementValue, a view, a text to copy and a text to move.
        const int ways = after != nullptr ? 4 : 1;
        for (int way = 0; way < ways; ++way) {
            ElementList list;
            // Two old elements are stored and one new one is added, so Other is the remainder that
            // the checks below must not find by name or by index.
            list.Add("Old", c.before);
            list.Add("Other", c.before);
            list.clear();
            // Each way hands the text over as a different argument type. The last one makes a
            // temporary copy to move from, which leaves the row itself unchanged.
            switch (way) {
            case 0: list.Add("New", c.after); break;
            case 1: list.Add("New", std::string_view(*after)); break;
            case 2: list.Add("New", *after); break;
            default: list.Add("New", std::string(*after)); break;
            }
            ASSERT_EQ(list.size(), 1U);
            EXPECT_EQ(list[0].name, "New");
            EXPECT_EQ(list.Value(0), c.after) << "way " << way;
            EXPECT_EQ(list.Find("Other"), ElementList::npos);
            EXPECT_TRUE(list.Value(1).IsEmpty());
        }
    }
}

TEST(ElementList, TakesItsOwnElementsWhileGrowing)
{
    // Name and value read from the list itself stay valid while the list
    // grows to hold them.
    ElementList list;
    // The text has 40 characters and the name is long too, so neither is likely to fit into the
    // string object itself and both depend on memory that the list owns.
    list.Add("AnElementNameLongerThanShortTexts", std::string(40, 't'));
    for (int i = 0; i < 40; ++i) {
        // Name and value refer to the first element of the same list. When the list has to grow,
        // it must take them over before it gives up the old storage, or it would copy from freed
        // memory.
        list.Add(list.Name(0), list.Value(0));
        list.Add(list.Name(0), std::string_view(*list.Value(0).Get<std::string>()));
    }
    // One element at the start and two in each of 40 rounds make 81, enough for the list to grow
    // several times.
    ASSERT_EQ(list.size(), 81U);
    for (const ElementPair& pair : list)
        EXPECT_EQ(pair, list[0]);
}

TEST(RepeatingGroupArrays, BoundsGrowInHundreds)
{
    DecoderCore core;
    core.ResetArrayElements();
    // After a reset only the unused entry at index 0 is there. The upper bound is therefore the
    // size less one, and the checks below compare it in that form.
    EXPECT_EQ(core.strArrayElementType.size(), 1U);  // bounds 0 to 0
    EXPECT_EQ(core.varArrayElementValue.size(), 1U);

    for (int i = 1; i <= 100; ++i)
        core.AddArrayElement("BeginOrder", std::int32_t{i});
    // The hundredth entry fills the bound of 100 exactly. The next one raises it to 200, not to
    // 101.
    EXPECT_EQ(core.intArrayElementCount, 100);
    EXPECT_EQ(core.strArrayElementType.size() - 1, 100U);
    core.AddArrayElement("BeginOrder", std::int32_t{101});
    EXPECT_EQ(core.strArrayElementType.size() - 1, 200U);
    EXPECT_EQ(core.varArrayElementValue.size() - 1, 200U);
    EXPECT_EQ(core.strArrayElementType[0], "");
    EXPECT_EQ(core.strArrayElementType[101], "BeginOrder");
    // The entries behind the last one in use exist already and are empty, so the size of the
    // arrays does not tell how many entries were added.
    EXPECT_EQ(core.strArrayElementType[102], "");
    EXPECT_TRUE(core.varArrayElementValue[102].IsEmpty());

    // The hand-over keeps the bounds.
    core.AddArrays("OrderElementType", "OrderElementValue");
    ASSERT_EQ(core.Elements().size(), 2U);
    EXPECT_EQ(core.Elements().Name(0), "OrderElementType");
    // The arrays are handed over whole: index 0, the 101 entries in use and 99 empty ones make
    // 201.
    EXPECT_EQ(core.Elements().Value(0).AsStringArray().size(), 201U);
    EXPECT_EQ(core.Elements().Value(1).AsValueArray().size(), 201U);
    EXPECT_EQ(core.Elements().Value(1).AsValueArray()[101].AsLong(), 101);

    // The next field's walk fills the storage of the last arrays again, from
    // empty arrays: nothing of the field before shows through.
    core.ClearCollections();
    EXPECT_TRUE(core.Elements().empty());
    // Clearing leaves the arrays without any entry, not even index 0, which differs from the state
    // after a reset.
    EXPECT_TRUE(core.strArrayElementType.empty());
    EXPECT_TRUE(core.varArrayElementValue.empty());
    // The capacity shows that the storage handed to the element list has come back, so the next
    // field need not allocate it again.
    EXPECT_GE(core.varArrayElementValue.capacity(), 201U);
    // No reset is needed first: adding to empty arrays puts the entry at index 1 and sets the
    // bound to 100.
    core.AddArrayElement("BeginOrder", std::int32_t{8});
    EXPECT_EQ(core.intArrayElementCount, 1);
    EXPECT_EQ(core.strArrayElementType.size() - 1, 100U);
    EXPECT_EQ(core.strArrayElementType[1], "BeginOrder");
    // In the field before, this index held a BeginOrder entry with the value 2. It must be empty
    // now although the storage is the same.
    EXPECT_EQ(core.strArrayElementType[2], "");
    EXPECT_TRUE(core.varArrayElementValue[2].IsEmpty());
}

TEST(RepeatingGroupArrays, LongGroupIsKeptAndACutIsMarked)
{
    DecoderCore core;
    core.ResetArrayElements();
    // Far more than the 10,000 entries a large text or graphics field reaches.
    for (int i = 1; i <= 50'000; ++i)
        core.AddArrayElement("Entry", std::int32_t{i});
    EXPECT_EQ(core.intArrayElementCount, 50'000);
    EXPECT_EQ(core.varArrayElementValue[50'000].AsLong(), 50'000);

    // Runs five entries past the limit.
    for (int i = 50'001; i <= DecoderCore::kArrayElementLimit + 5; ++i)
        core.AddArrayElement("Entry", std::int32_t{i});
    const auto limit = static_cast<std::size_t>(DecoderCore::kArrayElementLimit);
    // The first entry past the limit is replaced by the mark and the other four are dropped, so
    // the count stops at the limit plus one, however many more are added here.
    EXPECT_EQ(core.intArrayElementCount, DecoderCore::kArrayElementLimit + 1);
    EXPECT_EQ(core.strArrayElementType[limit], "Entry");
    EXPECT_EQ(core.strArrayElementType[limit + 1], "ArrayTruncated");
    EXPECT_TRUE(core.varArrayElementValue[limit + 1].AsBool());
    // The mark takes an ordinary place in the arrays, so the upper bound remains a multiple of
    // 100.
    EXPECT_EQ((core.strArrayElementType.size() - 1) % 100, 0U);
}

}  // namespace
}  // namespace quillmark
