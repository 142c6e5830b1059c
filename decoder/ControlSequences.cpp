// The control sequences of presentation text, one decoder each, chosen by the
// function type with its chaining bit cleared.

#include "decoder/ControlSequences.h"

#include "codepages/OutputCodepage.h"
#include "decoder/ColorSpecification.h"
#include "decoder/DecoderCore.h"
#include "decoder/NamedCodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace quillmark {

namespace {

// One control sequence in the window.
class Sequence {
public:
    Sequence(DecoderCore& d, std::int32_t start, std::int32_t length, std::int32_t fieldEnd)
        : d_(d), start_(start), length_(length), fieldEnd_(fieldEnd)
    {
    }

    std::int32_t Length() const { return length_; }
    std::int32_t At(std::int32_t offset) const { return start_ + offset; }

    void Add(std::string_view name, ElementValue value) { d_.AddArrayElement(name, std::move(value)); }

    std::uint8_t Byte(std::int32_t offset) const { return d_.ReadByte(At(offset)); }
    std::int32_t Unsigned(std::int32_t offset) const { return d_.ReadUnsigned(At(offset), 2); }
    std::int32_t Signed(std::int32_t offset) const { return d_.ReadSigned(At(offset), 2); }
    bool Bit(std::int32_t offset, std::int32_t bit) const { return d_.ReadBit(At(offset), bit); }
    std::string Hex(std::int32_t offset, std::int32_t length) const { return d_.ReadHex(At(offset), length); }

    // The bytes from `offset` to the end of the sequence, at most through the
    // field's last byte.
    std::int32_t LengthToEnd(std::int32_t offset) const
    {
        return std::min(length_ - offset, fieldEnd_ - start_ - offset + 1);
    }
    std::string TextToEnd(std::int32_t offset) const { return d_.ReadText(At(offset), LengthToEnd(offset)); }
    std::string TextToEndInCodepage(std::int32_t codepage, std::int32_t offset) const
    {
        return d_.ReadTextInCodepage(codepage, At(offset), LengthToEnd(offset));
    }

    DecoderCore& Decoder() { return d_; }

private:
    DecoderCore& d_;
    std::int32_t start_;
    std::int32_t length_;
    std::int32_t fieldEnd_;
};

using SequenceDecoder = void (*)(Sequence&);

constexpr std::int32_t kUtf16 = 1200;

// A count of entries from the sequence's length: whole entries only, so that
// the loop over them never reads past the sequence; none for a sequence too
// short for its fixed part.
double EntryCount(std::int32_t bytes, std::int32_t entrySize)
{
    return bytes > 0 ? static_cast<double>(bytes / entrySize) : 0.0;
}

// ---- Unicode complex text and glyph layout -----------------------------------

void DecodeUnicodeComplexText(Sequence& s)
{
    s.Add("UCTVersion", s.Byte(2));
    static constexpr std::string_view kFlags[] = {"UCTNormalization", "UCTAltIPosValid", "UCTAltIPosCoord",
                                                  "UCTCurrentIPos", "UCTResetDir"};
    for (std::int32_t bit = 0; bit < 5; ++bit)
        s.Add(kFlags[bit], s.Bit(6, bit));
    s.Add("UCTBiDi", s.Byte(8));
    s.Add("UCTGlyph", s.Byte(9));
    s.Add("UCTAltIPos", s.Signed(14));
    s.Add("Length", s.Unsigned(4));
    s.Add("Content", s.TextToEndInCodepage(kUtf16, 16));
}

void DecodeGlyphLayoutControl(Sequence& s)
{
    s.Add("SequenceName", "GLC (Glyph Layout Control)");
    s.Add("GLCAdvance", s.Unsigned(2));
    const std::int32_t oidLength = s.Byte(4);
    const std::int32_t nameLength = s.Byte(5);
    if (oidLength > 0)
        s.Add("GLCFontOID", s.Hex(12, oidLength - 2));
    if (nameLength > 0)
        s.Add("GLCFontname", s.Decoder().ReadText(s.At(10 + oidLength), nameLength));
}

void DecodeGlyphIds(Sequence& s)
{
    const std::int16_t idLength = s.Bit(2, 7) ? 4 : 2;
    s.Add("GLIDLength", idLength);
    const double count = idLength == 2 ? EntryCount(s.Length() - 4, 2) : EntryCount(s.Length() - 6, 4);
    s.Add("GLIDCount", count);
    const auto n = static_cast<std::int32_t>(count);
    for (std::int32_t i = 0; i < n; ++i)
        s.Add("GLID", s.Hex(4 + i * idLength, idLength));
}

// "GLAdCount" / "GLAdvance" and "GLOfCount" / "GLOffset": signed words from offset 4.
template <const char* countName, const char* valueName>
void DecodeGlyphWords(Sequence& s)
{
    const double count = EntryCount(s.Length() - 4, 2);
    s.Add(countName, count);
    const auto n = static_cast<std::int32_t>(count);
    for (std::int32_t i = 0; i < n; ++i)
        s.Add(valueName, s.Signed(4 + 2 * i));
}

constexpr char kGLAdCount[] = "GLAdCount";
constexpr char kGLAdvance[] = "GLAdvance";
constexpr char kGLOfCount[] = "GLOfCount";
constexpr char kGLOffset[] = "GLOffset";

// ---- Emphasis, colour and baseline moves ---------------------------------------

// The mode of overstrike and underscore: 0 off, else 1 for text and spaces
// (an odd flag byte), 2 for text only. Only the low four bits switch it on.
std::int16_t EmphasisMode(std::uint8_t flags)
{
    if ((flags & 0x0F) == 0)
        return 0;
    return (flags & 1) != 0 ? 1 : 2;
}

void DecodeOverstrike(Sequence& s)
{
    const std::int16_t mode = EmphasisMode(s.Byte(2));
    s.Add("Overstrike", mode);
    std::string character;
    if (mode != 0) {
        // The character converted on its own: a failed conversion shows none.
        DecoderCore& d = s.Decoder();
        const std::uint8_t source[] = {s.Byte(4)};
        if (auto text = OutputText(d.Conversions(), d.lngCurrentCP, d.lngOutputCodepage, source))
            character = std::move(*text);
    }
    s.Add("OverstrikeChar", std::move(character));
}

void DecodeUnderscore(Sequence& s) { s.Add("Underscore", EmphasisMode(s.Byte(2))); }

void DecodeSetTextColor(Sequence& s)
{
    s.Add("ColorSpace", std::int32_t{0x40});
    s.Add("Color", s.Unsigned(2));
}

void DecodeExtendedTextColor(Sequence& s) { AddColorSpecification(s.Decoder(), s.At(0), ElementTarget::Array); }

void DecodeTemporaryBaselineMove(Sequence& s)
{
    s.Add("TBMDirection", s.Byte(2));
    if (s.Length() == 4)
        s.Add("TBMIncrement", std::int32_t{65535});
    else if (s.Length() >= 5)
        s.Add("TBMIncrement", s.Unsigned(4));
}

// ---- Positions, spacing, fonts and orientation ----------------------------------
//
// The inline margin is unsigned like the baseline increment: X'FFFF' asks for
// the default margin.

template <const char* name>
void DecodeUnsignedWord(Sequence& s)
{
    s.Add(name, s.Unsigned(2));
}

template <const char* name>
void DecodeSignedWord(Sequence& s)
{
    s.Add(name, s.Signed(2));
}

template <const char* name>
void DecodeByte(Sequence& s)
{
    s.Add(name, s.Byte(2));
}

constexpr char kInlineMargin[] = "InlineMargin";
constexpr char kVariableSpace[] = "VariableSpace";
constexpr char kAbsoluteInline[] = "AbsoluteInline";
constexpr char kRelativeInline[] = "RelativeInline";
constexpr char kBaselineIncrement[] = "BaselineIncrement";
constexpr char kAbsoluteBaseline[] = "AbsoluteBaseline";
constexpr char kRelativeBaseline[] = "RelativeBaseline";
constexpr char kFontLID[] = "FontLID";
constexpr char kBeginSuppression[] = "BeginSuppression";
constexpr char kEndSuppression[] = "EndSuppression";

// The adjustment is positive unless the direction byte after it says otherwise.
void DecodeInterCharAdjust(Sequence& s)
{
    const std::int32_t value = s.Unsigned(2);
    const bool positive = s.Length() == 4 || (s.Length() == 5 && s.Byte(4) == 0);
    s.Add("InterCharAdjust", positive ? value : -value);
}

void DecodeNewLine(Sequence& s) { s.Add("NewLine", true); }

// Text is in the encoding of the font it is set in (see DecoderCore::TextCodepage).
void DecodeTransparentData(Sequence& s)
{
    s.Add("TransparentData", s.TextToEndInCodepage(s.Decoder().TextCodepage(), 2));
}

void DecodeRepeatString(Sequence& s)
{
    s.Add("RepeatCount", s.Unsigned(2));
    s.Add("RepeatString", s.TextToEndInCodepage(s.Decoder().TextCodepage(), 4));
}

void DecodeComment(Sequence& s) { s.Add("NOPSequence", s.TextToEnd(2)); }

// An orientation in degrees: the word with its seven low bits (the minutes)
// cleared, divided by 128.
double Orientation(std::int32_t word) { return (word & ~0x7F) / 128.0; }

void DecodeTextOrientation(Sequence& s)
{
    s.Add("BaselineOrientation", Orientation(s.Unsigned(4)));
    s.Add("InlineOrientation", Orientation(s.Unsigned(2)));
}

// ---- Rules ------------------------------------------------------------------------

// The rule's length is signed: a negative length draws it the other way. The
// width, when the sequence holds one, is a signed whole number and a fraction
// byte in 256ths.
template <std::int16_t forward, std::int16_t backward>
void DecodeRule(Sequence& s)
{
    const std::int32_t length = s.Signed(2);
    s.Add("RuleLength", static_cast<double>(std::abs(length)));
    if (s.Length() == 7)
        s.Add("RuleWidth", std::abs(s.Signed(4)) + s.Byte(6) / 256.0);
    s.Add("RuleDirection", length >= 0 ? forward : backward);
}

// ---- The table -----------------------------------------------------------------

struct ControlSequence {
    std::uint8_t type;  // the unchained (even) function type
    std::string_view acronym;
    SequenceDecoder decode;
};

constexpr ControlSequence kSequences[] = {
    {0x6A, "UCT", &DecodeUnicodeComplexText},
    {0x6C, "GLC", &DecodeGlyphLayoutControl},
    {0x72, "OVS", &DecodeOverstrike},
    {0x74, "STC", &DecodeSetTextColor},
    {0x76, "USC", &DecodeUnderscore},
    {0x78, "TBM", &DecodeTemporaryBaselineMove},
    {0x80, "SEC", &DecodeExtendedTextColor},
    {0x8A, "GIR", &DecodeGlyphIds},
    {0x8C, "GAR", &DecodeGlyphWords<kGLAdCount, kGLAdvance>},
    {0x8E, "GOR", &DecodeGlyphWords<kGLOfCount, kGLOffset>},
    {0xC0, "SIM", &DecodeUnsignedWord<kInlineMargin>},
    {0xC2, "SIA", &DecodeInterCharAdjust},
    {0xC4, "SVI", &DecodeUnsignedWord<kVariableSpace>},
    {0xC6, "AMI", &DecodeUnsignedWord<kAbsoluteInline>},
    {0xC8, "RMI", &DecodeSignedWord<kRelativeInline>},
    {0xD0, "SBI", &DecodeUnsignedWord<kBaselineIncrement>},
    {0xD2, "AMB", &DecodeUnsignedWord<kAbsoluteBaseline>},
    {0xD4, "RMB", &DecodeSignedWord<kRelativeBaseline>},
    {0xD8, "BLN", &DecodeNewLine},
    {0xDA, "TRN", &DecodeTransparentData},
    {0xE4, "DIR", &DecodeRule<1, 3>},
    {0xE6, "DBR", &DecodeRule<2, 4>},
    {0xEE, "RPS", &DecodeRepeatString},
    {0xF0, "SCFL", &DecodeByte<kFontLID>},
    {0xF2, "BSU", &DecodeByte<kBeginSuppression>},
    {0xF4, "ESU", &DecodeByte<kEndSuppression>},
    {0xF6, "STO", &DecodeTextOrientation},
    {0xF8, "NOP", &DecodeComment},
};
static_assert(std::size(kSequences) == 28);

// The table by function type, chained and unchained.
std::array<const ControlSequence*, 256> BuildIndex()
{
    std::array<const ControlSequence*, 256> index{};
    for (const auto& sequence : kSequences) {
        index[sequence.type] = &sequence;
        index[sequence.type | 1] = &sequence;
    }
    return index;
}

const ControlSequence* FindSequence(std::uint8_t functionType)
{
    static const std::array<const ControlSequence*, 256> index = BuildIndex();
    return index[functionType];
}

}  // namespace

std::string_view ControlSequenceAcronym(std::uint8_t functionType)
{
    const ControlSequence* sequence = FindSequence(functionType);
    return sequence != nullptr ? sequence->acronym : std::string_view();
}

void DecoderCore::DecodeControlSequence(std::int32_t lngFieldEnd, std::int32_t lngSequenceStart,
                                        std::int32_t lngSequenceLength)
{
    const std::uint8_t functionType = ReadByte(lngSequenceStart + 1);
    const ControlSequence* known = FindSequence(functionType);
    if (known == nullptr) {
        // Nothing after an unknown sequence can be taken apart: the walk ends.
        AddArrayElement("SequenceUnknown", true);
        AddArrayElement("HexCode", HexByte(functionType));
        lngPos = lngFieldEnd + 1;
        return;
    }
    AddArrayElement("BeginSequence", known->acronym);
    Sequence sequence(*this, lngSequenceStart, lngSequenceLength, lngFieldEnd);
    known->decode(sequence);
}

}  // namespace quillmark
