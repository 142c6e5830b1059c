/*
 * Checks the decoding of single triplets: each test builds the raw bytes, passes them through
 * DecodeTripletRun and compares the elements that come out. TripletFields reduces the result to
 * the triplet's own fields, so an exact comparison also proves the order of the elements and that
 * nothing extra was added. ValueOf picks out one element by name where the rest does not matter.
 * The first byte of a triplet is its length, counting itself, and the second its identifier.
 * Several tests vary the length to fix which fields a short triplet still yields.
 */
#include "tests/decoder/TripletRunSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

Bytes Ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(ObjectFontLocaleTriplets, FixedFieldTriplets)
{
    // Bytes of 0xEE sit at offsets that feed no element, so a decoder reading at the wrong offset
    // produces a visibly wrong value. The first two rows differ in the last byte alone: 0x80 gives
    // true and 0x7F false, so the top bit decides. Two-byte numbers are big-endian and unsigned:
    // 0x80 0x01 is 0x8001, not a negative number, and 0x09 0x60 is 2400.
    const struct Case {
        Bytes run;
        Expected fields;
    } cases[] = {
        {Bytes{0x04, 0x89, 0x00, 0x80}, {{"UseGivenReference", true}, {"ShowTripletContent", "Object reference"}}},
        {Bytes{0x04, 0x89, 0x00, 0x7F}, {{"UseGivenReference", false}, {"ShowTripletContent", "Object reference"}}},
        {Bytes{0x06, 0x8F, 0xEE, 0xEE, 0x80, 0x01}, {{"DCAFunctionSet", 0x8001}, {"ShowTripletContent", "Function Set"}}},
        {Bytes{0x05, 0x91, 0xEE, 0x03, 0x02},
         {{"CMRProcMode", std::uint8_t{3}}, {"CMRScope", std::uint8_t{2}}, {"ShowTripletContent", "CMR descriptor"}}},
        {Bytes{0x08, 0x95, 0xEE, 0xEE, 0x00, 0x01, 0x02, 0x03},
         {{"IOCARI", std::uint8_t{0}},
          {"OCRI", std::uint8_t{1}},
          {"PTOCARI", std::uint8_t{2}},
          {"GOCARI", std::uint8_t{3}},
          {"ShowTripletContent", "Rendering intent"}}},
        {Bytes{0x05, 0x97, 0xEE, 0x00, 0x01}, {{"CMRDevApp", 1}, {"ShowTripletContent", "Device appearance"}}},
        {Bytes{0x0A, 0x9A, 0xEE, 0xEE, 0x00, 0x01, 0x09, 0x60, 0x0B, 0xB8},
         {{"UnitBaseX", std::uint8_t{0}},
          {"UnitBaseY", std::uint8_t{1}},
          {"ObjectBaseUnitsX", 2400},
          {"ObjectBaseUnitsY", 3000},
          {"ShowTripletContent", "Image resolution"}}},
        {Bytes{0x05, 0x9D, 0xEE, 0xEE, 0x01}, {{"KeepGroup", std::uint8_t{1}}, {"ShowTripletContent", "Keep group together"}}},
        {Bytes{0x05, 0xFF, 0xEE, 0xEE, 0x01}, {{"KeepGroup", std::uint8_t{1}}, {"ShowTripletContent", "Triplet Extender"}}},
    };
    for (const auto& c : cases) {
        // Names the failing row by its triplet identifier, in decimal: 0x89 shows as 137.
        SCOPED_TRACE(static_cast<int>(c.run[1]));
        EXPECT_EQ(TripletFields(DecodeTripletRun(c.run)), c.fields);
    }
}

TEST(ObjectFontLocaleTriplets, XmlNameInTheInputCodePage)
{
    DecoderCore core;
    // The name bytes are code page 500, so the decoder's input code page must match before the run
    // is decoded.
    core.lngCurrentCP = 500;
    EXPECT_EQ(TripletFields(DecodeTripletRun(core, triplet(0x8A, Bytes{0x00, 0x00} + ebcdic500("Invoice")))),
              (Expected{{"XMLName", "Invoice"}, {"ShowTripletContent", "XML: Invoice"}}));
    // Three bytes end before offset 4, where the name begins. The element is still produced, with
    // an empty string rather than left out.
    EXPECT_EQ(ValueOf(DecodeTripletRun(Bytes{0x03, 0x8A, 0x00}), "XMLName"), ElementValue(""));
}

TEST(ObjectFontLocaleTriplets, DataObjectFontDescriptor)
{
    // Offsets that are not listed stay zero. The height bytes 0x05 0xA0 make 1440 and give 1.0,
    // the width bytes 0x02 0xD0 make 720 and give 0.5: both are divided by 1440. The rotation byte
    // 0x5A at offset 8 becomes 180 degrees.
    const Bytes font = Triplet(0x8B, 14, {{2, 0xC0}, {3, 0x07}, {4, 0x05}, {5, 0xA0}, {6, 0x02}, {7, 0xD0},
                                          {8, 0x5A}, {11, 3}, {13, 1}});
    EXPECT_EQ(TripletFields(DecodeTripletRun(font)),
              (Expected{{"MICRFont", true},
                        {"MustEmbedFont", true},
                        {"FontArchitecture", std::int16_t{3}},
                        {"FontHeight", 1.0},
                        {"FontWidth", 0.5},
                        {"CharRotation", std::int16_t{180}},
                        {"EncodingEnv", 3},
                        {"EncodingID", 1},
                        {"ShowTripletContent", "Font descriptor"}}));
    // 0x01 is no known rotation code, so CharRotation is missing altogether, while a clear flag
    // bit still yields an element with the value false.
    const Expected unrotated = DecodeTripletRun(Triplet(0x8B, 14, {{8, 0x01}}));
    EXPECT_TRUE(ValueOf(unrotated, "CharRotation").IsEmpty());
    EXPECT_EQ(ValueOf(unrotated, "MICRFont"), ElementValue(false));
}

// Builds a full 44-byte locale triplet and overwrites the length byte last. With a smaller length
// the bytes beyond it stay in the run, so a decoder that reads past the triplet's end would pick
// up the variant code and fail the test.
Bytes Locale(std::uint8_t length, std::uint8_t flags)
{
    Bytes t = Triplet(0x8C, 44, {{3, flags}});
    // Copies without a bounds check: offset plus text length must stay within the 44 bytes. Each
    // code is padded with blanks to its full eight characters.
    const auto put = [&](std::size_t at, std::string_view code) {
        const Bytes text = Ascii(code);
        std::copy(text.begin(), text.end(), t.begin() + static_cast<std::ptrdiff_t>(at));
    };
    put(4, "en      ");
    put(12, "Latn    ");
    put(20, "US      ");
    put(36, "POSIX   ");
    t[0] = length;
    return t;
}

TEST(ObjectFontLocaleTriplets, LocaleSelectorFlagsAndCodes)
{
    DecoderCore core;  // an EBCDIC input code page: the codes still read as ASCII
    // 0x58 is 0101 1000 in binary. The top bit is not used, the next three bits (101) give the
    // language flag 5, the following bit the script flag true, and the low three bits the region
    // flag 0.
    const Expected e = TripletFields(DecodeTripletRun(core, Locale(44, 0x58)));
    EXPECT_EQ(e, (Expected{{"LocLangFlag", 5.0},
                           {"LocLangCode", "en      "},
                           {"LocScriptFlag", true},
                           {"LocScriptCode", "Latn    "},
                           {"LocRegionFlag", std::int16_t{0}},
                           {"LocRegionCode", "US      "},
                           {"LocVariantCode", "POSIX   "},
                           {"ShowTripletContent", "Locale selection"}}));

    // 0x87 is 1000 0111: the set top bit must not leak into the language flag, which stays 0, and
    // the low three bits give 7.
    const Expected high = DecodeTripletRun(Locale(44, 0x87));
    EXPECT_EQ(ValueOf(high, "LocLangFlag"), ElementValue(0.0));
    EXPECT_EQ(ValueOf(high, "LocScriptFlag"), ElementValue(false));
    EXPECT_EQ(ValueOf(high, "LocRegionFlag"), ElementValue(std::int16_t{7}));

    // The variant code only when the triplet holds its eight bytes.
    for (const std::uint8_t length : {30, 31, 43}) {
        SCOPED_TRACE(static_cast<int>(length));
        const Expected shorter = TripletFields(DecodeTripletRun(Locale(length, 0x58)));
        // Seven are the eight elements of the full triplet less LocVariantCode. That code takes
        // offsets 36 to 43, so even a length of 43 is one byte short.
        EXPECT_EQ(shorter.size(), 7u);
        EXPECT_TRUE(ValueOf(shorter, "LocVariantCode").IsEmpty());
    }
}

TEST(ObjectFontLocaleTriplets, DataEncryptionRecordFromLengthEight)
{
    const Bytes seven = {0x07, 0x94, 0x80, 0xEE, 0x01, 0x02, 0xEE};
    // The format byte lies past a triplet of 7 bytes: it reads as 0.
    EXPECT_EQ(TripletFields(DecodeTripletRun(seven + Bytes{0x03})),
              (Expected{{"Encrypted", true},
                        {"EncrAlg", std::uint8_t{1}},
                        {"EncrMod", std::uint8_t{2}},
                        {"EncrFormat", std::uint8_t{0}},
                        {"ShowTripletContent", "Data encryption"}}));
    // With eight bytes the record appears as hex text of offsets 4 to 7. It therefore repeats the
    // algorithm and mode bytes and includes the 0xEE at offset 6, which has no element of its own.
    const Expected eight = DecodeTripletRun(Bytes{0x08, 0x94, 0x00, 0xEE, 0x01, 0x02, 0xEE, 0x01});
    EXPECT_EQ(ValueOf(eight, "Encrypted"), ElementValue(false));
    EXPECT_EQ(ValueOf(eight, "EncrRecord"), ElementValue("01 02 EE 01"));
}

TEST(ObjectFontLocaleTriplets, PresentationSpaceSizeExtentsFromLengthSix)
{
    // Five bytes end right after the size type at offset 4, so no unit or extent elements follow.
    EXPECT_EQ(TripletFields(DecodeTripletRun(Bytes{0x05, 0x9C, 0xEE, 0xEE, 0x02})),
              (Expected{{"PDFSize", std::uint8_t{2}}, {"ShowTripletContent", "Object Size"}}));
    // The extents are three bytes each: offsets 11 to 13 hold 01 00 00, which is 65536, and
    // offsets 14 to 16 hold 00 00 10, which is 16. The last one ends exactly at the length of 17.
    const Bytes full = Triplet(0x9C, 17, {{4, 1}, {6, 0}, {7, 0x09}, {8, 0x60}, {9, 0x09}, {10, 0x60},
                                          {11, 0x01}, {12, 0x00}, {13, 0x00}, {16, 0x10}});
    EXPECT_EQ(TripletFields(DecodeTripletRun(full)),
              (Expected{{"PDFSize", std::uint8_t{1}},
                        {"UnitBaseX", std::uint8_t{0}},
                        {"UnitBaseY", std::uint8_t{0}},
                        {"ObjectBaseUnitsX", 2400},
                        {"ObjectBaseUnitsY", 2400},
                        {"ObjectSizeX", 0x010000},
                        {"ObjectSizeY", 0x10},
                        {"ShowTripletContent", "Object Size"}}));
}

}  // namespace
}  // namespace quillmark::testing
