// Record and XML descriptors of line-data page definitions: RCD and XMD.
// Where a flag chooses between two element names (relative or absolute
// positions, fixed text or record data, one- or two-byte delimiters), the
// layout holds both rows with opposite conditions.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

namespace quillmark {

namespace {

// ---- RCD ------------------------------------------------------------------

constexpr int kRcdFlags = 11;  // the four flag bytes

// 1 for bit 6, else 2 for bit 11, else 0.
void AddRecordSubType(DecoderCore& d, std::int32_t base)
{
    // Flag bits are counted on from byte 11 across byte borders, so bit 6 lies in byte 11 and bit
    // 11 is bit 3 of byte 12.
    std::int16_t subType = 0;
    // Bit 6 is tested first and wins when both bits are on. No other row of the record layout
    // shows bit 6, while bit 11 also appears as "LNDFlagsCondition".
    if (d.ReadBit(base + kRcdFlags, 6))
        subType = 1;
    else if (d.ReadBit(base + kRcdFlags, 11))
        subType = 2;
    d.AddElement("RCDSubType", subType);
}

// Offsets count from the first data byte, and rows need not follow byte order: "FontLID" at 23
// stands before "RotationX" at 19. Paired rows read the same bytes and must keep opposite
// conditions, or a value would appear twice or not at all. With bit 13 on, X'FFF6' at 17 is the
// signed "NewRelBaselinePos" -10; with it off, the unsigned "NewBaselinePos" 65526. A one-byte
// delimiter is taken from 52, the second byte of the two-byte field at 51.
constexpr LayoutRow kRecordDescriptor[] = {
    TextAt("Record", 0, 10),
    ByteAt("RCDType", 10),
    CustomRow(&AddRecordSubType),
    BitAt("LNDFlagsInline", kRcdFlags, 2),
    BitAt("LNDFlagsBaseline", kRcdFlags, 3),
    BitAt("LNDFlagsRelBaseline", kRcdFlags, 13),
    UnsignedAt("NewInlinePos", 15, 2),
    SignedAt("NewRelBaselinePos", 17, 2).If(kRcdFlags, 13),
    UnsignedAt("NewBaselinePos", 17, 2).IfNot(kRcdFlags, 13),
    BitAt("LNDFlagsFont", kRcdFlags, 4),
    ByteAt("FontLID", 23),
    UnsignedAt("RotationX", 19, 2),
    UnsignedAt("RotationY", 21, 2),
    BitAt("LNDFlagsFixedData", kRcdFlags, 7),
    UnsignedAt("FixedTextStart", 35, 4).If(kRcdFlags, 7),
    UnsignedAt("DataStart", 35, 4).IfNot(kRcdFlags, 7),
    UnsignedAt("FixedTextLength", 39, 2).If(kRcdFlags, 7),
    UnsignedAt("DataLength", 39, 2).IfNot(kRcdFlags, 7),
    BitAt("LNDFlagsSupp", kRcdFlags, 5),
    TextAt("SuppToken", 26, 8),
    BitAt("LNDFlagsCondition", kRcdFlags, 11),
    UnsignedAt("CCPID", 44, 2),
    UnsignedAt("CondRCD", 41, 2),
    BitAt("RCDNewPage", kRcdFlags, 16),
    BitAt("RCDPageNo", kRcdFlags, 17),
    BitAt("ResetPageNo", kRcdFlags, 18),
    UnsignedAt("NewPageNo", 46, 2).If(kRcdFlags, 18),
    BitAt("RCDGroup", kRcdFlags, 19),
    BitAt("RCDDelSize", kRcdFlags, 20),
    DelimiterAt("FieldDel", 51, 2).If(kRcdFlags, 20),
    DelimiterAt("FieldDel", 52, 1).IfNot(kRcdFlags, 20),
    ByteAt("FieldAlign", 50),
    UnsignedAt("FieldNo", 53, 2),
    BitAt("RecIDData", kRcdFlags, 21),
    UnsignedAt("RCDEndSpace", 48, 2),
    UnsignedAt("AdBIncrement", 55, 2),
};

void DecodeRecordDescriptor(DecoderCore& d)
{
    // The start is kept so that the layout and the triplet offset both count from the same byte.
    const std::int32_t data = d.lngPos;
    AddLayout(d, data, kRecordDescriptor);
    // The last row ends at byte 56; bytes 57 to 69 are not shown. The triplets have this fixed
    // start whatever the flags say.
    d.DecodeTripletsFrom(data + 70);
}

// ---- XMD ------------------------------------------------------------------

constexpr int kXmdFlags = 1;  // the four flag bytes

// Works like the record layout, but with the flags at byte 1 and other offsets, so a position
// cannot be carried over from one table to the other. Bits 6 and 11 get a row each here instead of
// a combined subtype, and "NewPageNo" is shown whether or not the reset flag, bit 18, is on. A
// one-byte delimiter again sits in the second byte, 44.
constexpr LayoutRow kXmlDescriptor[] = {
    ByteAt("XMLElementType", 0),
    BitAt("XMLFlagGenInlinePos", kXmdFlags, 2),
    BitAt("XMLFlagGenBaselinePos", kXmdFlags, 3),
    BitAt("XMLFlagGenFontChange", kXmdFlags, 4),
    BitAt("XMLFlagGenSup", kXmdFlags, 5),
    BitAt("XMLFlagFieldXMD", kXmdFlags, 6),
    BitAt("XMLFlagUseFixedData", kXmdFlags, 7),
    BitAt("XMLFlagAttrXMD", kXmdFlags, 10),
    BitAt("XMLFlagCondXMD", kXmdFlags, 11),
    BitAt("XMLFlagRelInlinePos", kXmdFlags, 12),
    BitAt("XMLFlagRelBaselinePos", kXmdFlags, 13),
    BitAt("XMLFlagNewPage", kXmdFlags, 16),
    BitAt("XMLFlagPrintPageNo", kXmdFlags, 17),
    BitAt("XMLFlagResetPageNo", kXmdFlags, 18),
    BitAt("XMLFlagGroupInd", kXmdFlags, 19),
    BitAt("XMLFlagFieldDelimSize", kXmdFlags, 20),
    BitAt("XMLFlagUseStartTag", kXmdFlags, 21),
    BitAt("XMLFlagContinued", kXmdFlags, 23),
    SignedAt("NewRelInlinePos", 5, 2).If(kXmdFlags, 12),
    UnsignedAt("NewInlinePos", 5, 2).IfNot(kXmdFlags, 12),
    SignedAt("NewRelBaselinePos", 7, 2).If(kXmdFlags, 13),
    UnsignedAt("NewBaselinePos", 7, 2).IfNot(kXmdFlags, 13),
    UnsignedAt("RotationX", 9, 2),
    UnsignedAt("RotationY", 11, 2),
    ByteAt("FontLID", 13),
    UnsignedAt("FieldXMD", 14, 2),
    TextAt("SuppToken", 18, 8),
    UnsignedAt("FixedTextStart", 27, 4).If(kXmdFlags, 7),
    UnsignedAt("DataStart", 27, 4).IfNot(kXmdFlags, 7),
    UnsignedAt("FixedTextLength", 31, 2).If(kXmdFlags, 7),
    UnsignedAt("DataLength", 31, 2).IfNot(kXmdFlags, 7),
    // The conditional-processing pointer follows the data length, as in the
    // record descriptor.
    UnsignedAt("CondXMD", 33, 2),
    ByteAt("SubpageID", 35),
    UnsignedAt("CCPID", 36, 2),
    UnsignedAt("NewPageNo", 38, 2),
    UnsignedAt("RCDEndSpace", 40, 2),
    ByteAt("FieldAlign", 42),
    DelimiterAt("FieldDel", 43, 2).If(kXmdFlags, 20),
    DelimiterAt("FieldDel", 44, 1).IfNot(kXmdFlags, 20),
    UnsignedAt("FieldNo", 45, 2),
    UnsignedAt("AdBIncrement", 47, 2),
};

void DecodeXmlDescriptor(DecoderCore& d)
{
    const std::int32_t data = d.lngPos;
    AddLayout(d, data, kXmlDescriptor);
    // The rows end at byte 48; bytes 49 to 61 are skipped without being shown.
    d.DecodeTripletsFrom(data + 62);
}

}  // namespace

// Both entries share type X'A6' with the page and medium descriptors, so the category byte alone
// tells them apart.
std::span<const FieldEntry> RecordXmlDescriptorFields()
{
    // The table must be static: the returned span only points at it and would dangle if the array
    // ended with the call.
    static constexpr FieldEntry kFields[] = {
        {0xA6, 0x8D, "RCD", "Record Descriptor", &DecodeRecordDescriptor},
        {0xA6, 0x8E, "XMD", "XML Descriptor", &DecodeXmlDescriptor},
    };
    return kFields;
}

}  // namespace quillmark
