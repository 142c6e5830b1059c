// The description of image self-defining fields: one property line for every
// element of the group that carries one, element by element: the segment,
// content, tile and transparency-mask brackets, the image encoding, the
// image's size, resolution, data elements, bands and tiles, and the colours
// of tile sets and bilevel images.
//
// Each line begins with the name of the current self-defining field ("Image
// Size Parameter: "), never with strIndent; bracket lines stand alone. Pairs
// (resolution, size, cell size and tile count in X and Y; a band and its bit
// count or bytes) write one line at their second element. Nothing carries
// over from one group to the next.

#include "descriptions/ObjectContentText.h"

#include <span>
#include <string>
#include <string_view>

#include "decoder/ConcatText.h"
#include "descriptions/ColorSpecificationText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/FieldLine.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/content/GroupWalk.h"
#include "descriptions/ValueFormatters.h"
#include "descriptions/content/ImageValueNames.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

constexpr char kGrouped[] = "#,##0";
constexpr char kLongGrouped[] = "###,###,##0";

struct ImageSegmentWalk {
    explicit ImageSegmentWalk(DescriptionContext& context) : c(context) {}

    DescriptionContext& c;
    std::string strSDFName;
    ElementValue varPendingValue;
    ColorSpecificationText colors{ColorBuilder::ImageSegment};

    std::string Prefix() const { return strSDFName + ": "; }
    std::string_view Text(TextVariable variable) const { return c.Text(variable); }
    // The prefix, `text`, CRLF.
    void Line(std::string_view text) { c.AppendProperty(ConcatText({Prefix(), text, CRLF})); }
    // The prefix, the label, ": ", the value text.
    void LabelLine(TextVariable label, std::string_view value) { Line(ConcatText({Text(label), ": ", value})); }
    // A text of its own on a line without prefix.
    void BracketLine(std::string_view text) { c.AppendProperty(ConcatText({text, CRLF})); }
    // The prefix, the first label with the pending value, ", ", the second
    // label with the current value.
    void PairLine(TextVariable first, std::string_view firstValue, TextVariable second, std::string_view secondValue)
    {
        Line(ConcatText({Text(first), ": ", firstValue, ", ", Text(second), ": ", secondValue}));
    }
    // An unknown coded value: the red line, the message "IPD-" and the
    // field's name, the red mark of the field's node.
    void ReportUnknown(TextVariable label, const ElementValue& value)
    {
        c.ReportUnknownValueText(Prefix(), "IPD-" + Prefix(), Text(label), c.PlainDecimal(value));
    }
    // The value's name from `names` (a literal that begins with ": " follows
    // the label directly), or the report of an unknown value.
    void NamedLine(TextVariable label, std::span<const ValueName> names, const ElementValue& value)
    {
        const ValueName* name = FindValueName(names, value);
        if (name == nullptr)
            ReportUnknown(label, value);
        else if (name->text.FollowsLabelDirectly())
            Line(ConcatText({Text(label), name->text.Compose(c.texts)}));
        else
            LabelLine(label, name->text.Compose(c.texts));
    }
    // The first text for a value of 0 (False), the second for any other.
    void ChoiceLine(TextVariable label, const ElementValue& value, TextVariable zero, TextVariable other)
    {
        LabelLine(label, Text(value.AsInteger() == 0 ? zero : other));
    }
};

using ElementRule = GroupRule<ImageSegmentWalk>;

// ---- Brackets, unknown fields and the image encoding -------------------------------

void BeginSDF(ImageSegmentWalk& w, const ElementValue& value) { w.strSDFName = value.AsString(); }

void Nothing(ImageSegmentWalk&, const ElementValue&) {}

void BeginSegment(ImageSegmentWalk& w, const ElementValue& value)
{
    std::string text(w.Text(txtBeginSegment));
    if (value.AsInteger() > 0)
        text += " " + w.c.PlainDecimal(value);
    w.BracketLine(text);
}

template <TextVariable text>
void Bracket(ImageSegmentWalk& w, const ElementValue&)
{
    w.BracketLine(w.Text(text));
}

void SDFUnknown(ImageSegmentWalk& w, const ElementValue& value)
{
    w.strSDFName = value.AsString();
    const std::string_view unknown = w.Text(txtUnknownSelfDefiningField);
    w.Line(ConcatText({Red, unknown, Standard}));
    w.c.AddContentMessage(ConcatText({"IPD: ", unknown}));
}

void Compression(ImageSegmentWalk& w, const ElementValue& value)
{
    w.NamedLine(txtCompressionAlgorithm, CompressionAlgorithmNames(), value);
}

void Recording(ImageSegmentWalk& w, const ElementValue& value)
{
    w.NamedLine(txtRecordingAlgorithm, RecordingAlgorithmNames(), value);
}

template <TextVariable label, TextVariable zero, TextVariable other>
void Choice(ImageSegmentWalk& w, const ElementValue& value)
{
    w.ChoiceLine(label, value, zero, other);
}

// The image point order of an external recording algorithm: always the same text.
void IDEOrder(ImageSegmentWalk& w, const ElementValue&) { w.LabelLine(txtImagePointOrder, w.Text(txtDownToUpLeftTo)); }

// ---- Image parameters, bands and tiles -------------------------------------------------

void Pending(ImageSegmentWalk& w, const ElementValue& value) { w.varPendingValue = value; }

template <TextVariable first, TextVariable second, const char* pattern>
void Pair(ImageSegmentWalk& w, const ElementValue& value)
{
    w.PairLine(first, w.c.FormatNumber(w.varPendingValue, pattern), second, w.c.FormatNumber(value, pattern));
}

void BitCount(ImageSegmentWalk& w, const ElementValue& value)
{
    w.PairLine(txtBand, w.c.PlainDecimal(w.varPendingValue), txtBitCount, w.c.PlainDecimal(value));
}

void BandImageData(ImageSegmentWalk& w, const ElementValue& value)
{
    w.PairLine(txtBand, w.c.PlainDecimal(w.varPendingValue), txtNoOfBytesWithImage2, w.c.FormatNumber(value, kGrouped));
}

// The object size: a size of 0 is taken from the image data.
void ObjectSizeY(ImageSegmentWalk& w, const ElementValue& value)
{
    const auto size = [&](const ElementValue& v) {
        return v.AsInteger() == 0 ? std::string(w.Text(txtFromImageData)) : w.c.FormatNumber(v, kLongGrouped);
    };
    w.c.AppendProperty(ConcatText({w.Prefix(), w.Text(txtSizeInXDirection2), ": ", size(w.varPendingValue), ", "}));
    w.c.AppendProperty(ConcatText({w.Text(txtSizeInYDirection2), ": ", size(value), CRLF}));
}

void UnitBase(ImageSegmentWalk& w, const ElementValue& value) { w.NamedLine(txtUnitBase, ImageUnitBaseNames(), value); }

void RelRes(ImageSegmentWalk& w, const ElementValue& value)
{
    w.NamedLine(txtTileResolution, TileResolutionNames(), value);
}

template <TextVariable label>
void Plain(ImageSegmentWalk& w, const ElementValue& value)
{
    w.LabelLine(label, w.c.PlainDecimal(value));
}

template <TextVariable label>
void Grouped(ImageSegmentWalk& w, const ElementValue& value)
{
    w.LabelLine(label, w.c.FormatNumber(value, kGrouped));
}

void LUTID(ImageSegmentWalk& w, const ElementValue& value)
{
    w.LabelLine(txtColorLookUpTable,
                value.AsInteger() == 0 ? std::string(w.Text(txtDefault)) : w.c.PlainDecimal(value));
}

void ForegroundColor(ImageSegmentWalk& w, const ElementValue& value)
{
    w.LabelLine(txtForegroundColor, StandardColorName(static_cast<std::int32_t>(value.AsInteger()), w.c.texts));
}

void DataPos(ImageSegmentWalk& w, const ElementValue& value)
{
    w.Line(ConcatText({w.Text(txtOffsetOfImageData), ": x'", value.AsString(), "'"}));
}

// An entry of a tile table; 0 for a table without entries.
void TileNo(ImageSegmentWalk& w, const ElementValue& value)
{
    if (value.AsInteger() == 0)
        w.c.AppendProperty(ConcatText({w.strSDFName, CRLF}));
    else
        w.Line(ConcatText({w.Text(txtTile), ":", w.c.PlainDecimal(value)}));
}

// ---- The table ------------------------------------------------------------------------

constexpr ElementRule kRules[] = {
    {"BeginSDF", BeginSDF},
    {"EndSDF", Nothing},
    {"HexCode", Nothing},
    {"BeginSegment", BeginSegment},
    {"EndSegment", Bracket<txtEndSegment>},
    {"BeginImgContent", Bracket<txtBeginImageContent>},
    {"EndImgContent", Bracket<txtEndImageContent>},
    {"BeginTile", Bracket<txtBeginTile>},
    {"EndTile", Bracket<txtEndTile>},
    {"BeginTransparency", Bracket<txtBeginTransparencyMask>},
    {"EndTransparency", Bracket<txtEndTransparencyMask>},
    {"SDFUnknown", SDFUnknown},
    {"Compression", Compression},
    {"Recording", Recording},
    {"Bitorder", Choice<txtBitOrder, txtLeftToRight, txtRightToLeft>},
    {"AlgorithmType", Choice<txtAlgorithmType, txtRecordingAlgorithm, txtCompressionAlgorithm>},
    {"IDEOrder", IDEOrder},
    {"BasePixelX", Pending},
    {"ObjectSizeX", Pending},
    {"CellSizeX", Pending},
    {"TileCountX", Pending},
    {"BandNo", Pending},
    {"BasePixelY", Pair<txtImagePointsPerUnitBase, txtImagePointsPerUnitBase2, kLongGrouped>},
    {"CellSizeY", Pair<txtImageCellSizeInX, txtImageCellSizeInY, kGrouped>},
    {"TileCountY", Pair<txtNoOfTilesInX, txtNoOfTilesInY, kGrouped>},
    {"BitCount", BitCount},
    {"BandImageData", BandImageData},
    {"ObjectSizeY", ObjectSizeY},
    {"UnitBase", UnitBase},
    {"IDEBits", Plain<txtNoOfDataBitsPer>},
    {"LUTID", LUTID},
    {"ASFlag", Choice<txtASFlag, txtAdditive, txtSubtractive>},
    {"GrayCoding", Choice<txtGrayCoding, txtNo, txtYes>},
    {"TileOrder", Choice<txtTileOrder, txtLeftToRightUpTo, txtDownToUpLeftTo>},
    {"OffsetX", Grouped<txtOffsetInXDirection>},
    {"OffsetY", Grouped<txtOffsetInYDirection>},
    {"ImageWidth", Grouped<txtImageWidth>},
    {"ImageHeight", Grouped<txtImageHeight>},
    {"RelRes", RelRes},
    {"TileID", Plain<txtTileResourceLocalID>},
    {"FunctionSet", Plain<txtFunctionSet>},
    {"ForegroundColor", ForegroundColor},
    {"ImageData", Grouped<txtNoOfBytesWithImage>},
    {"DataPos", DataPos},
    {"TileNo", TileNo},
};

}  // namespace

void BuildImageSegmentText(DescriptionContext& context)
{
    static const GroupRules<ImageSegmentWalk> rules(kRules);
    ImageSegmentWalk walk(context);
    WalkGroupItems(context, rules, walk, [&](std::string_view name, const ElementValue& value) {
        walk.colors.Describe(context, walk.Prefix(), "IPD-" + walk.Prefix(), name, value);
    });
}

}  // namespace quillmark
