// A description context over a real tree, record store and vocabulary, with a
// message sink that records what it is given.
#pragma once

#include "decoder/RecordStatus.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/RecordText.h"
#include "descriptions/ResourceSink.h"
#include "descriptions/TripletText.h"
#include "descriptions/WindowControls.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quillmark::testing {

struct RecordedMessage {
    std::string source;
    std::string severity;
    std::string description;
    bool highlight = false;

    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const RecordedMessage& m)
{
    return os << m.source << '|' << m.severity << '|' << m.description << '|' << m.highlight;
}

class RecordingMessageSink : public MessageSink {
public:
    std::vector<RecordedMessage> rows;

    void addMessage(std::string_view strSource, std::string_view strSeverity, std::string_view strDescription,
                    bool bolHighlight) override
    {
        rows.push_back({std::string(strSource), std::string(strSeverity), std::string(strDescription), bolHighlight});
    }
    bool hasMessages() const override { return !rows.empty(); }
    void ShowWithBeep() override { ++beeps; }
    void Clear() override { rows.clear(); }

    int beeps = 0;
};

struct RegisteredResource {
    std::string name;
    std::string key;
    bool embedded = false;
    std::int16_t kind = 0;
    std::int32_t page = 0;

    friend bool operator==(const RegisteredResource&, const RegisteredResource&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const RegisteredResource& r)
{
    return os << r.name << '|' << r.key << '|' << r.embedded << '|' << r.kind << '|' << r.page;
}

class RecordingResourceSink : public ResourceSink {
public:
    std::vector<RegisteredResource> rows;

    void RegisterResource(std::string_view strName, std::string_view strKey, bool bolEmbedded, std::int16_t intKind,
                          std::int32_t lngPage) override
    {
        rows.push_back({std::string(strName), std::string(strKey), bolEmbedded, intKind, lngPage});
    }
};

class RecordingWindowControls : public WindowControls {
public:
    std::vector<std::string> enabledButtons;
    int previewsShown = 0;

    void EnableToolbarButton(std::string_view strKey) override { enabledButtons.emplace_back(strKey); }
    void ShowPreview() override { ++previewsShown; }
};

}  // namespace quillmark::testing

namespace quillmark {

// A node record with its property text, as the tests compare it.
struct RecordValue {
    std::string strContent;
    std::int64_t lngStart = 0;
    std::int32_t lngLength = 0;
    std::int64_t lngPartStart = 0;
    std::int32_t lngPartLength = 0;
    std::int16_t bolUnread = 0;

    friend bool operator==(const RecordValue&, const RecordValue&) = default;
};

inline void PrintTo(const RecordValue& r, std::ostream* os)
{
    *os << "{\"" << r.strContent << "\", " << r.lngStart << ", " << r.lngLength << ", " << r.lngPartStart << ", "
        << r.lngPartLength << ", " << r.bolUnread << "}";
}

inline void PrintTo(const NodeRecord& r, std::ostream* os)
{
    *os << "{text " << r.strContent.block << ":" << r.strContent.offset << "+" << r.strContent.length << ", " << r.lngStart << ", " << r.lngLength << ", " << r.lngPartStart << ", "
        << r.lngPartLength << ", " << r.bolUnread << "}";
}

}  // namespace quillmark

namespace quillmark::testing {

// The elements of one known triplet, as the decoder gives them.
inline Expected KnownTriplet(std::int64_t start, std::int32_t length, std::string_view id, std::string_view name,
                             const Expected& fields, std::string_view content)
{
    Expected elements = {{"TripletStartbyte", start},
                         {"TripletLength", length},
                         {"BeginTriplet", "x'" + std::string(id) + "'"},
                         {"TripletName", "x'" + std::string(id) + "' (" + std::string(name) + ")"}};
    elements.insert(elements.end(), fields.begin(), fields.end());
    if (!content.empty())
        elements.emplace_back("ShowTripletContent", std::string(content));
    elements.emplace_back("EndTriplet", true);
    return elements;
}

// Property lines, each ended by CR LF.
inline std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const auto line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// A text between the bold on and off codes.
inline std::string Bold(std::string_view text)
{
    return std::string(PropertyMarker::BoldOn) + std::string(text) + std::string(PropertyMarker::BoldOff);
}

// A text between the red and standard colour codes.
inline std::string RedText(std::string_view text)
{
    return std::string(PropertyMarker::Red) + std::string(text) + std::string(PropertyMarker::Standard);
}

inline const NumberSeparators kEnglish{".", ","};
inline const NumberSeparators kGerman{",", "."};

inline TextVariables AnalysisTexts(std::int16_t language)
{
    TextVariables texts;
    texts.AnalysingTexts(language, language);
    return texts;
}

// A parser window's worth of description services, with one group folder
// holding one structured-field leaf that is being described.
class DescriptionTest : public ::testing::Test {
protected:
    explicit DescriptionTest(std::int16_t language = LanguageEnglish, NumberSeparators separators = kEnglish)
        : texts(AnalysisTexts(language)), context(tree, records, messages, texts, settings, units, separators)
    {
        texts.ApplyLanguage(language, language);
        settings.strFolderColorHex = "8080FF";
        context.resourceSink = &resources;
        context.windowControls = &window;
    }

    // Adds the group folder and the field's leaf and makes them current, as
    // the parse loop does before it describes a field at `start` of `length` bytes.
    INode BeginField(std::int64_t start = 1001, std::int32_t length = 40)
    {
        if (!group)
            group = context.AddNode({}, "<color=#8080FF><b>Page 1", DescriptionContext::kImageClosedFolder);
        context.ResetForField();
        field = context.AddNode(group, "BPT Begin Presentation Text", DescriptionContext::kImageField);
        context.nodCurrent = field;
        context.nodCurrentGroup = group;
        context.lngSFStart = start;
        context.lngSFLength = length;
        return field;
    }

    // What the parse loop does after the field's description: its closing
    // lines join the field's own text (which the buffer holds again once the
    // children closed), then the record.
    void EndField(std::string_view closingLines = {})
    {
        context.bolChildOpen = false;
        context.AppendProperty(closingLines);
        context.StoreNodeRecord(1);
    }

    void Describe(std::string_view name, const ElementValue& value) { BuildTripletText(context, name, value); }

    // A group builder over the items, handed over as the decoder hands its
    // arrays over: index 0 unused, the upper bound at the next multiple of 100.
    void DescribeGroup(void (*builder)(DescriptionContext&), const Expected& items)
    {
        StringArray names(1);
        ValueArray values(1);
        for (const auto& [name, value] : items) {
            names.push_back(name);
            values.push_back(value);
        }
        names.resize(names.size() + 99 - (names.size() + 98) % 100);
        values.resize(names.size());
        DescribeGroup(builder, names, values);
    }
    void DescribeGroup(void (*builder)(DescriptionContext&), const StringArray& names, const ValueArray& values)
    {
        context.varGroupElementType = names;
        context.varGroupElementValue = values;
        builder(context);
        context.varGroupElementType = {};
        context.varGroupElementValue = {};
    }

    // A group whose items hold one unknown value, described in a new field:
    // the one red line, one message and the red marks of the field and its folder.
    struct UnknownValueCase {
        Expected items;
        std::string line;
        std::string message;
    };
    void ExpectUnknownValueReports(void (*builder)(DescriptionContext&), const std::vector<UnknownValueCase>& cases)
    {
        for (const UnknownValueCase& c : cases) {
            SCOPED_TRACE(c.message);
            messages.Clear();
            BeginField();
            group.SetText("Page 1");
            DescribeGroup(builder, c.items);
            EXPECT_EQ(Written(), c.line + "\r\n");
            EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", c.message, true}}));
            EXPECT_TRUE(field.Text().starts_with("<color=clred>"));
            EXPECT_TRUE(group.Text().starts_with("<color=clred>"));
        }
    }

    // BuildRecordText over the elements.
    void Walk(const Expected& elements, std::int16_t status = StatusRecord)
    {
        ElementList list;
        for (const auto& [name, value] : elements)
            list.Add(name, value);
        BuildRecordText(context, list, status);
    }

    const NodeRecord& RecordOf(const INode& node) const
    {
        const NodeRecord* record = records.OfNode(node);
        EXPECT_NE(record, nullptr);
        static const NodeRecord none;
        return record ? *record : none;
    }

    // The property text of a node's record.
    std::string TextOf(const INode& node) const { return records.Text(&RecordOf(node)); }
    // The record with its text.
    RecordValue Recorded(const INode& node) const
    {
        const NodeRecord& r = RecordOf(node);
        return {TextOf(node), r.lngStart, r.lngLength, r.lngPartStart, r.lngPartLength, r.bolUnread};
    }

    std::string Written() const { return std::string(context.strPropertyBuffer.Written()); }

    NodeTreeX tree;
    NodeRecordStore records;
    RecordingMessageSink messages;
    RecordingResourceSink resources;
    RecordingWindowControls window;
    TextVariables texts;
    Settings settings;
    MeasurementUnits units;
    DescriptionContext context;
    INode group;
    INode field;
};


// The tests of one object-content builder: groups of items described in a
// new field, each case's lines written with no message and no red mark.
template <void (*Builder)(DescriptionContext&)>
class GroupBuilderTest : public DescriptionTest {
protected:
    void DescribeItems(const Expected& items) { DescribeGroup(Builder, items); }
    void Describe(const StringArray& names, const ValueArray& values) { DescribeGroup(Builder, names, values); }
    bool FieldIsRed() const { return field.Text().starts_with("<color=clred>"); }

    struct Case {
        const char* what;
        Expected items;
        std::string lines;
    };
    void ExpectLines(const std::vector<Case>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            BeginField();
            DescribeItems(c.items);
            EXPECT_EQ(Written(), c.lines);
            EXPECT_TRUE(messages.rows.empty()) << messages.rows.front();
            EXPECT_FALSE(FieldIsRed());
        }
    }
};

}  // namespace quillmark::testing
