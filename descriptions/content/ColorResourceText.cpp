// The description of a colour management resource: its header, its tag list
// and, through the rows of CmrSubsetText.cpp and IccProfileText.cpp, its
// subsets, palettes, link tables and an ICC profile it carries. The lines go
// into the group buffer, bracketed repetitions one TAB deeper each.

#include "descriptions/content/ColorResourceText.h"

#include "decoder/ConcatText.h"
#include "descriptions/ObjectContentText.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/content/GroupWalk.h"

namespace quillmark {

using enum TextVariable;
using namespace PropertyMarker;

// ---- Line shapes ---------------------------------------------------------------------

std::string CmrWalk::ValueString(const ElementValue& value) const
{
    // Text is returned untouched, so hex text and names reach the line exactly as they were
    // stored.
    if (value.IsString())
        return value.AsString();
    // Booleans are caught before the numeric path so that they read as words. The words are fixed
    // here and do not come from the text table.
    if (value.type() == ElementValue::Type::Boolean)
        return value.AsBool() ? "True" : "False";
    return c.PlainDecimal(value);
}

void CmrWalk::Line(std::string_view label, std::string_view rest)
{
    // The indentation is read at each call, so a repetition bracket shifts the lines written after
    // it without the row handlers knowing about it.
    c.AppendGroupText(ConcatText({c.strIndent, label, rest, CRLF}));
}

void CmrWalk::Plain(TextVariable label, const ElementValue& value) { Line(Text(label), ": " + ValueString(value)); }

void CmrWalk::Quoted(TextVariable label, const ElementValue& value)
{
    Line(Text(label), ": \"" + ValueString(value) + "\"");
}

// Nothing is converted here: the value must already be hex text. The text "10 11" gives x'10 11',
// while a number would appear between the quotes in decimal.
void CmrWalk::Hex(TextVariable label, const ElementValue& value) { Line(Text(label), ": x'" + ValueString(value) + "'"); }

void CmrWalk::Count(TextVariable label, const ElementValue& value)
{
    // Digits are grouped in threes, and the closing 0 keeps a zero count visible: 1234567 shows
    // three groups, 0 shows "0".
    constexpr std::string_view kCountPattern = "#,###,###,###,##0";
    // A Boolean is turned into a number first, with True as -1 and False as 0, so that the number
    // pattern can be applied to it. Other values pass through unchanged.
    const ElementValue number = value.type() == ElementValue::Type::Boolean
                                    ? ElementValue(static_cast<std::int32_t>(value.AsBool() ? -1 : 0))
                                    : value;
    Line(Text(label), ": " + c.FormatNumber(number, kCountPattern));
}

void CmrWalk::Flag(TextVariable label, const ElementValue& value)
{
    // Only a Boolean True counts as set. Anything else, even a nonzero number, gives the false
    // text, and no unknown value is reported.
    const bool set = value.type() == ElementValue::Type::Boolean && value.AsBool();
    Line(Text(label), ": " + std::string(Text(set ? txtTrue : txtFalse)));
}

void CmrWalk::Unknown(TextVariable label, const ElementValue& value, bool report)
{
    // Built once without colour markup, because the same text goes into the red line and into the
    // plain message.
    const std::string unknown = ConcatText({Text(txtUnknown), " (", ValueString(value), ")"});
    Line(Text(label), ConcatText({": ", Red, unknown, Standard}));
    // With `report` off the red line is still written; only the message is left out.
    if (report)
        c.AddContentMessage(ConcatText({"CMR: ", Text(label), ": ", unknown}));
}

void CmrWalk::NameLine(TextVariable label, const ValueText& name)
{
    const std::string text = name.Compose(c.texts);
    Line(Text(label), name.FollowsLabelDirectly() ? text : ": " + text);
}

void CmrWalk::Named(TextVariable label, std::span<const ValueName> names, const ElementValue& value)
{
    // The type is tested before the lookup, so a text value never reaches the numeric search and
    // ends as unknown, just like a number that is not listed.
    if (const ValueName* name = value.IsNumber() ? FindValueName(names, value) : nullptr)
        NameLine(label, name->text);
    else
        Unknown(label, value);
}

// Searches from the front and returns the first entry whose key matches, or nullptr. The pointer
// leads into the caller's table, so it is valid only as long as that table is.
const TextValueName* FindTextValueName(std::span<const TextValueName> names, std::string_view value)
{
    for (const TextValueName& name : names) {
        // The comparison is exact, including case and spaces: "10 11" finds the halftone subset
        // tag, "1011" finds nothing.
        if (name.value == value)
            return &name;
    }
    return nullptr;
}

void CmrWalk::Named(TextVariable label, std::span<const TextValueName> names, const ElementValue& value)
{
    // Mirrors the numeric overload: a value that is not text skips the search and is reported as
    // unknown. The element type of the table passed in decides which overload a row uses.
    if (const TextValueName* name = value.IsString() ? FindTextValueName(names, value.AsString()) : nullptr)
        NameLine(label, name->text);
    else
        Unknown(label, value);
}

namespace {

// ---- Header and tag list ---------------------------------------------------------------

constexpr TextValueName kCmrTypes[] = {
    {"00 48 00 54", txtHalftone},         {"00 54 00 43", txtToneTransferCurve}, {"00 43 00 43", txtColorConversion},
    {"00 4C 00 4B", txtLinkColorConversion}, {"00 49 00 58", txtIndexed},     {"00 54 00 52", txtTrapping},
    {"00 44 00 4C", txtICCDeviceLink},
};

// Keys are hex text of six bytes here and four in kMediumFinishes. New entries must keep the
// upper-case digits and single spaces, since the lookup compares characters and not bytes.
constexpr TextValueName kMediumColors[] = {
    {"00 6E 00 6F 00 63", txtTransparentNoColor}, {"00 77 00 68 00 74", txtWhite},  {"00 70 00 6E 00 6B", txtPink},
    {"00 79 00 6C 00 77", txtYellow},             {"00 62 00 6C 00 75", txtBlue},   {"00 67 00 72 00 6E", txtGreen},
    {"00 62 00 75 00 66", txtBuff},               {"00 67 00 64 00 72", txtGoldenrod}, {"00 72 00 65 00 64", txtRed},
    {"00 67 00 72 00 79", txtGray},               {"00 69 00 76 00 79", txtIvory},  {"00 6F 00 72 00 67", txtOrange},
    {"00 40 00 40 00 40", txtNotSpecified2},
};

constexpr TextValueName kMediumFinishes[] = {
    {"00 6E 00 6F", txtNone},      {"00 67 00 6C", txtGlossy2},   {"00 68 00 67", txtHighGloss},
    {"00 73 00 67", txtSemiGloss}, {"00 73 00 74", txtSatin},     {"00 6D 00 74", txtMatte2},
    {"00 63 00 74", txtCoated},    {"00 74 00 72", txtTreated},   {"00 63 00 6D", txtCommodity},
    {"00 6E 00 70", txtNewsprint}, {"00 40 00 40", txtNotSpecified2},
};

// These names are literals that carry their own ": ", so NameLine adds none. A new literal without
// it would get the separator from NameLine instead.
constexpr TextValueName kCmrTags[] = {
    {"00 04", ": Comment"},
    {"00 08", ": Date and Time Stamp"},
    {"00 11", ": Number of Color Components"},
    {"10 11", ": Halftone Subset"},
    {"10 21", ": Array Width"},
    {"10 25", ": Arrray Height"},
    {"10 30", ": Max Image Value"},
    {"10 35", ": Number of Device Levels"},
    {"10 40", ": Offset Tiling"},
    {"10 45", ": Bilevel Point-Operation Screen Data"},
    {"10 50", ": Multilevel Point-Operation Screen Data"},
    {"10 55", ": Error Diffusion Filter"},
    {"10 60", ": Location of Current Pixel"},
    {"10 65", ": Raster Direction"},
    {"10 70", ": Boundary Condition"},
    {"10 75", ": Threshold Value"},
    {"10 80", ": Quantization Boundary Table"},
    {"20 04", ": Tone Transfer Curve Subset"},
    {"20 11", ": Tone Transfer Curve Length"},
    {"20 15", ": Tone Transfer Curve Data"},
    {"20 20", ": Inverse Tone Transfer Curve Data"},
    {"30 11", ": ICC Profile Subset"},
    {"30 15", ": Encapsulated ICC Profile"},
    {"30 25", ": ICC Profile Filename"},
    {"40 11", ": Link Color Conversion Subset"},
    {"40 15", ": Link Audit CMR OID"},
    {"40 20", ": Link Instruction CMR OID"},
    {"40 25", ": Link Audit CMR Name"},
    {"40 30", ": Link Instruction CMR Name"},
    {"40 35", ": Default Rendering Intent"},
    {"40 40", ": Link LUT Perceptual"},
    {"40 45", ": Link LUT Media-Relative Colorimetric"},
    {"40 50", ": Link LUT Saturation"},
    {"40 55", ": Link LUT ICC-Absolute Colorimetric"},
    {"40 90", ": Link CMRE Identifier"},
    {"50 11", ": Indexed Subset"},
    {"50 15", ": Number of Named Colorants"},
    {"50 20", ": Color Palette Gray"},
    {"50 25", ": Color Palette CMYK"},
    {"50 30", ": Color Palette RGB"},
    {"50 35", ": Color Palette CIELAB"},
    {"50 40", ": Color Palette Named Colorants"},
    {"50 45", ": Colorant Identification List"},
    {"FF FF", ": End Data"},
};

// Numeric keys, hence ValueName and the number overload of Named. Codes in the gaps, such as 3,
// take the unknown path with a red line and a message.
constexpr ValueName kFieldTypes[] = {
    {1, ": 1 byte unsigned binary"}, {2, ": 2 byte unsigned binary"}, {4, ": 4 byte unsigned binary"},
    {5, ": BYTE"}, {6, ": ASCII"}, {7, ": UTF-16BE"}, {8, ": CODE"}, {9, ": BITS"},
};


void BeginRepetition(CmrWalk& w, const ElementValue& value)
{
    // The heading is written before the indentation grows, so it stands at the level of the
    // surrounding lines and only its contents move in.
    w.c.AppendGroupText(
        ConcatText({CRLF, w.c.strIndent, BoldOn, w.Text(txtElement), " ", w.ValueString(value), BoldOff, CRLF}));
    // Must be undone by a matching EndRepetition. Two open repetitions put two TABs before each
    // line, and one closing bracket takes off one.
    w.c.strIndent += TAB;
}

// A bracket that closes none leaves the indentation as it is.
void EndRepetition(CmrWalk& w, const ElementValue&)
{
    // The empty test has to come first, because back() on an empty string is undefined.
    if (!w.c.strIndent.empty() && w.c.strIndent.back() == '\t')
        w.c.strIndent.pop_back();
}

// A medium colour or finish that the names do not list is a custom one.
template <TextVariable label, const auto& names, TextVariable custom>
void MediumValue(CmrWalk& w, const ElementValue& value)
{
    // Unlike Named, a miss here is an ordinary result: the line is not red and no message is
    // added.
    if (const TextValueName* name = FindTextValueName(names, value.AsString()))
        w.NameLine(label, name->text);
    else
        w.Line(w.Text(label), ConcatText({": ", w.Text(custom), " (", w.ValueString(value), ")"}));
}


// A part of the resource that the data end inside of: the red line and a message.
void DataTruncated(CmrWalk& w, const ElementValue& value)
{
    // The value holds the name of the part that was cut, which leads both the line and the
    // message.
    const std::string text = ConcatText({value.AsString(), ": ", w.Text(txtTruncated)});
    w.c.AppendGroupText(ConcatText({w.c.strIndent, Red, text, Standard, CRLF}));
    w.c.AddContentMessage("CMR: " + text);
}

// Each row ties an element name to its handler. The row templates fix label and name table at
// compile time, so all handlers share one signature; the tables they refer to need static storage
// for that.
constexpr CmrRule kRules[] = {
    {"BeginRepetition", BeginRepetition},
    {"EndRepetition", EndRepetition},
    {"CMRSize", CountRow<txtCMRSize>},
    {"CMRAlias", QuotedRow<txtCMRAliasName>},
    {"CMRType", NamedRow<txtCMRType, kCmrTypes>},
    {"CMRVersion", PlainRow<txtCMRVersion>},
    {"CMRManufac", QuotedRow<txtPrinterManufacturer>},
    {"CMRDevType", QuotedRow<txtPrinterDeviceType>},
    {"CMRDevModel", QuotedRow<txtPrinterModel>},
    {"CMRMBrightness", QuotedRow<txtMediumBrightness>},
    {"CMRMColor", MediumValue<txtMediumColor, kMediumColors, txtCustom>},
    {"CMRMFinish", MediumValue<txtMediumFinish, kMediumFinishes, txtCustom2>},
    {"CMRMWeight", QuotedRow<txtMediumPaperWeightGM>},
    {"CMRProp1", QuotedRow<txtPropertySpecificField1>},
    {"CMRProp2", QuotedRow<txtPropertySpecificField2>},
    {"CMRProp3", QuotedRow<txtPropertySpecificField3>},
    {"CMRProp4", QuotedRow<txtPropertySpecificField4>},
    {"CMRProp5", QuotedRow<txtPropertySpecificField5>},
    {"CMRTag", NamedRow<txtCMRTag, kCmrTags>},
    {"CMRFieldType", NamedRow<txtFieldType, kFieldTypes>},
    {"CMRCount", CountRow<txtCount>},
    {"CMRValueNum", CountRow<txtValue4>},
    {"CMRValueStr", QuotedRow<txtValue3>},
    {"CMRValueHex", HexRow<txtValue2>},
    {"TimeStamp", PlainRow<txtTimeStamp>},
    {"DataTruncated", DataTruncated},
};

const HandlerIndex<CmrRule>& Rules()
{
    // Built on the first call and reused afterwards. The other two tables are fetched through
    // functions at that moment, so the order in which source files initialise their statics does
    // not matter.
    static const HandlerIndex<CmrRule> rules({std::span<const CmrRule>(kRules), CmrSubsetRules(), IccProfileRules()});
    return rules;
}

}  // namespace

// Walks the parallel arrays of element names and values in order and hands each value to the
// handler of its name. Order matters, since the repetition brackets change the indentation for the
// elements that follow.
void BuildColorResourceText(DescriptionContext& context)
{
    // Handlers only append, so text left from an earlier group must be cleared first.
    context.strGroupBuffer.Reset();
    CmrWalk walk{context};
    const HandlerIndex<CmrRule>& rules = Rules();
    const auto& names = context.varGroupElementType;
    const auto& values = context.varGroupElementValue;
    // Elements start at index 1; slot 0 is not read. Both sizes are checked, so the shorter array
    // ends the walk.
    for (std::size_t i = 1; i < names.size() && i < values.size(); ++i) {
        // An empty name marks the end of the group, even when the arrays have further slots.
        if (names[i].empty())
            break;
        // An element without a row in the three tables is passed over silently, with neither line
        // nor message.
        if (const CmrHandler handler = rules.Find(names[i]))
            handler(walk, values[i]);
    }
}

}  // namespace quillmark
