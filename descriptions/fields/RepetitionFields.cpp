// The brackets of repeated content inside one field. A repetition or colour
// entry indents the lines of its fields under a header; a repetition that
// carries triplets becomes a child node of the field, captioned with its
// number, which holds its triplets and the lines written at its own level.
#include <string>

#include "decoder/ConcatText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

void BeginRepetition(RecordWalk& w, const ElementValue& value) { OpenRepetitionBlock(w.context, value); }

void BeginColor(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    c.AppendProperty(ConcatText({CRLF, c.strIndent, c.Text(txtEntry), " ", c.PlainDecimal(value), CRLF}));
    c.strIndent += TAB;
}

void EndRepetition(RecordWalk& w, const ElementValue&) { CloseRepetitionBlock(w.context); }

// The repetition's node keeps the lines written at its level (none for a
// repetition of triplets only, whose record stays empty).
void BeginRepetitionTRP(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    c.strIndent += TAB;
    c.OpenChildNode(ConcatText({c.Text(txtElement), " ", c.PlainDecimal(value)}),
                    DescriptionContext::kImageClosedFolder, DescriptionContext::kStoreTextOnly);
}

void EndRepetitionTRP(RecordWalk& w, const ElementValue&)
{
    CloseRepetitionBlock(w.context);
    w.context.CloseChildNode();
}

constexpr RecordRule kRules[] = {
    {"BeginRepetition", BeginRepetition},       {"EndRepetition", EndRepetition},
    {"BeginColor", BeginColor},                 {"EndColor", EndRepetition},
    {"BeginRepetitionTRP", BeginRepetitionTRP}, {"EndRepetitionTRP", EndRepetitionTRP},
};

}  // namespace

void OpenRepetitionBlock(DescriptionContext& c, const ElementValue& number)
{
    c.AppendProperty(
        ConcatText({CRLF, c.strIndent, BoldOn, c.Text(txtElement), " ", c.PlainDecimal(number), BoldOff, CRLF}));
    c.strIndent += TAB;
}

void CloseRepetitionBlock(DescriptionContext& c)
{
    if (!c.strIndent.empty())
        c.strIndent.pop_back();
}

std::span<const RecordRule> RepetitionRules() { return kRules; }

}  // namespace quillmark
