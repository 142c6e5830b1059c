// A description context over a real tree, record store and vocabulary, with a
// message sink that records what it is given.
#pragma once

#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/TripletText.h"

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
    void ShowWithBeep() override {}
    void Clear() override { rows.clear(); }
};

}  // namespace quillmark::testing

namespace quillmark {

inline void PrintTo(const NodeRecord& r, std::ostream* os)
{
    *os << "{\"" << r.strContent << "\", " << r.lngStart << ", " << r.lngLength << ", " << r.lngPartStart << ", "
        << r.lngPartLength << ", " << r.bolUnread << "}";
}

}  // namespace quillmark

namespace quillmark::testing {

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

    // What the parse loop does after the field's description: the field's own
    // text again when a child node was opened, its closing lines, the record.
    void EndField(std::string_view closingLines = {})
    {
        if (context.bolChildOpen) {
            context.ReloadPropertyBuffer(context.nodCurrent);
            context.bolChildOpen = false;
        }
        context.AppendProperty(closingLines);
        context.StoreNodeRecord(1);
    }

    void Describe(std::string_view name, const ElementValue& value) { BuildTripletText(context, name, value); }

    const NodeRecord& RecordOf(const INode& node) const
    {
        const NodeRecord* record = records.OfNode(node);
        EXPECT_NE(record, nullptr);
        static const NodeRecord none;
        return record ? *record : none;
    }

    std::string Written() const { return std::string(context.strPropertyBuffer.Written()); }

    NodeTreeX tree;
    NodeRecordStore records;
    RecordingMessageSink messages;
    TextVariables texts;
    Settings settings;
    MeasurementUnits units;
    DescriptionContext context;
    INode group;
    INode field;
};

}  // namespace quillmark::testing
