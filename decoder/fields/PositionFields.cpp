// Positions, preprocessing, the newer presentation text descriptor and the
// font position and orientation metrics: OBP, ICP, PGP-1, PGP, PPO, PTD-2,
// FNP and FNO. Fixed layouts, most of them in repeating groups.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

namespace quillmark {

namespace {

// ---- OBP -------------------------------------------------------------------

// Only the first byte of a content orientation is looked at; 65535 marks any
// value other than the one expected for its axis.
void AddContentRotationX(DecoderCore& d, std::int32_t base)
{
    if (d.ReadByte(base + 18) == 0x00)
        d.AddElement("ContentRotationX", std::int16_t{0});
    else
        d.AddElement("ContentRotationX", std::int32_t{65535});
}

void AddContentRotationY(DecoderCore& d, std::int32_t base)
{
    if (d.ReadByte(base + 20) == 0x2D)
        d.AddElement("ContentRotationY", std::int16_t{90});
    else
        d.AddElement("ContentRotationY", std::int32_t{65535});
}

constexpr std::int32_t kObpGroupSize = 23;

constexpr LayoutRow kObpGroup[] = {
    ConstantInteger("Length", kObpGroupSize),
    SignedAt("OriginX", 1, 3),
    SignedAt("OriginY", 4, 3),
    UnsignedAt("RotationX", 7, 2),
    UnsignedAt("RotationY", 9, 2),
    SignedAt("ContentOriginX", 12, 3),
    SignedAt("ContentOriginY", 15, 3),
    CustomRow(&AddContentRotationX),
    CustomRow(&AddContentRotationY),
    ByteAt("UsedCoordinates", 22),
};

void DecodeObjectAreaPosition(DecoderCore& d)
{
    d.AddElement("ID", d.ReadUnsigned(d.lngPos, 1));
    d.lngPos += 1;
    AddFixedRepetitions(d, kObpGroup, kObpGroupSize);
}

// ---- ICP, PGP-1 --------------------------------------------------------------

constexpr LayoutRow kIcp[] = {
    UnsignedAt("OffsetX", 0, 2),        UnsignedAt("OffsetY", 2, 2),
    UnsignedAt("CellSizeX", 4, 2),      UnsignedAt("CellSizeY", 6, 2),
    UnsignedAt("FillRectangleX", 8, 2), UnsignedAt("FillRectangleY", 10, 2),
};

void DecodeImageCellPosition(DecoderCore& d) { AddLayout(d, d.lngPos, kIcp); }

constexpr LayoutRow kPgp1[] = {
    UnsignedAt("OriginX", 0, 3),
    UnsignedAt("OriginY", 3, 3),
};

void DecodePagePosition1(DecoderCore& d) { AddLayout(d, d.lngPos, kPgp1); }

// ---- PGP (format 2) ------------------------------------------------------------

void AddPmcOrigin(DecoderCore& d, std::int32_t base)
{
    d.AddElement("PMCOrigin", d.ReadBit(base + 10, 2) ? "partition" : "page");
}

constexpr LayoutRow kPgpGroup[] = {
    UnsignedAt("Length", 0, 1),
    SignedAt("OriginX", 1, 3),
    SignedAt("OriginY", 4, 3),
    UnsignedAt("RotationX", 7, 2),
    ByteAt("PagePosition", 9),
};

// Present when the group is longer than 10 bytes.
constexpr LayoutRow kPgpFlags[] = {
    BitInvertedAt("PresentVariableData", 10, 0),
    BitInvertedAt("PresentPMCOverlays", 10, 1),
    CustomRow(&AddPmcOrigin),
    BitAt("ViewData", 10, 3),
};

// Present when the group is longer than 11 bytes.
constexpr LayoutRow kPgpUsePmc[] = {ByteAt("UsePMC", 11)};

// The bytes of a group up to its page position, which every group holds.
constexpr std::int32_t kPgpFixedSize = 10;

void DecodePagePosition2(DecoderCore& d)
{
    d.lngPos += 1;
    for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
        const std::int32_t base = d.lngPos;
        const std::int32_t length = d.ReadByte(base);
        AddRepetitionMark(d, "BeginRepetition", r);
        AddLayout(d, base, kPgpGroup);
        if (length > 10)
            AddLayout(d, base, kPgpFlags);
        if (length > 11)
            AddLayout(d, base, kPgpUsePmc);
        AddRepetitionMark(d, "EndRepetition", r);
        // A group too short for its own fields (a length of 0 would never
        // advance) ends the field; its "Length" shows why.
        if (length < kPgpFixedSize)
            break;
        d.lngPos += length;
    }
}

// ---- PPO ------------------------------------------------------------------------

constexpr LayoutRow kPpoGroup[] = {
    UnsignedAt("Length", 0, 2),
    ByteAt("ObjectType", 2),
    BitAt("PPOOrient0", 5, 0),
    BitAt("PPOOrient90", 5, 1),
    BitAt("PPOOrient180", 5, 2),
    BitAt("PPOOrient270", 5, 3),
    BitAt("PPOPreprocess", 5, 4),
    UnsignedAt("OffsetX", 6, 3),
    UnsignedAt("OffsetY", 9, 3),
};

void DecodePreprocessPresentationObject(DecoderCore& d)
{
    for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
        const std::int32_t base = d.lngPos;
        const std::int32_t last = base + d.ReadUnsigned(base, 2) - 1;
        AddRepetitionMark(d, "BeginRepetition", r);
        AddLayout(d, base, kPpoGroup);
        // The next group starts where the triplets end (at least 12 bytes on).
        d.lngPos = base + 12;
        if (d.lngPos < last)
            d.DecodeTriplets(last);
        AddRepetitionMark(d, "EndRepetition", r);
    }
}

// ---- PTD-2 ----------------------------------------------------------------------

void DecodePresentationTextDescriptor2(DecoderCore& d)
{
    AddLayout(d, d.lngPos, kPresentationSpace);
    // The initial text conditions.
    d.lngPos += 14;
    if (d.lngPos < d.lngEnd)
        d.WalkTextChain(d.lngEnd);
}

// ---- FNP ------------------------------------------------------------------------

// Whole units in the first two bytes, 256ths in the third.
void AddUnderscoreWidth(DecoderCore& d, std::int32_t base)
{
    d.AddElement("UnderscoreWidth", d.ReadUnsigned(base + 17, 3) / 256.0);
}

constexpr std::int32_t kFnpGroupSize = 22;

constexpr LayoutRow kFnpGroup[] = {
    ConstantInteger("Length", kFnpGroupSize),
    SignedAt("LowerX", 2, 2),
    SignedAt("CapitalM", 4, 2),
    SignedAt("MaxAscender", 6, 2),
    SignedAt("MaxDescender", 8, 2),
    CustomRow(&AddUnderscoreWidth),
    SignedAt("UnderscorePos", 20, 2),
};

void DecodeFontPosition(DecoderCore& d) { AddFixedRepetitions(d, kFnpGroup, kFnpGroupSize); }

// ---- FNO ------------------------------------------------------------------------

void AddCharRotation(DecoderCore& d, std::int32_t base) { AddCharacterRotation(d, d.ReadByte(base + 2)); }

// The top three bits of the flag byte as a number 1 to 8.
void AddFniIndex(DecoderCore& d, std::int32_t base)
{
    d.AddElement("FNIIndex", (d.ReadByte(base + 12) & 0xE0) / 32 + 1.0);
}

constexpr std::int32_t kFnoGroupSize = 26;
constexpr int kFnoFlags = 12;

constexpr LayoutRow kFnoGroup[] = {
    ConstantInteger("Length", kFnoGroupSize),
    CustomRow(&AddCharRotation),
    SignedAt("UniBaselineOffset", 4, 2).If(kFnoFlags, 6),
    SignedAt("MaxBaselineOffset", 4, 2).IfNot(kFnoFlags, 6),
    UnsignedAt("UniCharIncrement", 6, 2).If(kFnoFlags, 7),
    UnsignedAt("MaxCharIncrement", 6, 2).IfNot(kFnoFlags, 7),
    UnsignedAt("SpaceIncrement", 8, 2),
    UnsignedAt("MaxBaselineExtend", 10, 2),
    CustomRow(&AddFniIndex),
    BitAt("FontKerned", kFnoFlags, 4),
    UnsignedAt("EmSpaceInc", 14, 2),
    UnsignedAt("FigureSpace", 18, 2),
    UnsignedAt("NomCharIncrement", 20, 2),
    UnsignedAt("DefaultBaselineInc", 22, 2),
    SignedAt("UniASpace", 24, 2).If(kFnoFlags, 5),
    SignedAt("MinASpace", 24, 2).IfNot(kFnoFlags, 5),
};

void DecodeFontOrientation(DecoderCore& d) { AddFixedRepetitions(d, kFnoGroup, kFnoGroupSize); }

}  // namespace

std::span<const FieldEntry> PositionFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xAC, 0x6B, "OBP", "Object Area Position", &DecodeObjectAreaPosition},
        {0xAC, 0x7B, "ICP", "IM Image Cell Position", &DecodeImageCellPosition},
        {0xAC, 0xAF, "PGP-1", "Page Position [Older Format 1]", &DecodePagePosition1},
        {.type = 0xB1,
         .category = 0xAF,
         .acronym = "PGP-2",
         .name = "Page Position [Newer Format 2]",
         .decode = &DecodePagePosition2,
         .sfNameAcronym = "PGP"},
        {0xAD, 0xC3, "PPO", "Preprocess Presentation Object", &DecodePreprocessPresentationObject},
        {0xB1, 0x9B, "PTD-2", "Presentation Text Data Descriptor [Newer Format 2]",
         &DecodePresentationTextDescriptor2},
        {0xAC, 0x89, "FNP", "Font Position", &DecodeFontPosition},
        {0xAE, 0x89, "FNO", "Font Orientation", &DecodeFontOrientation},
    };
    return kFields;
}

}  // namespace quillmark
