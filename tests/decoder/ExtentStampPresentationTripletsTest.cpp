// The triplets of object extents, offsets and counts, of time stamps,
// checksums, origins and comments, and of presentation and media.
#include "decoder/DecoderCore.h"
#include "decoder/NumberFormat.h"
#include "tests/decoder/DecoderTestSupport.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

// The elements of the first triplet of `run` from "BeginTriplet" on, without
// "EndTriplet"; `run` stands as the triplets of a No Operation field.
Expected Body(const Bytes& run)
{
    // A fresh decoder for each call keeps settings and elements of one run from reaching the next,
    // so the cases can stand in any order.
    DecoderCore core;
    // Slice stops at the first "EndTriplet", so a second triplet in the run is decoded but never
    // compared. It returns nothing when there is no "BeginTriplet" and runs to the last element
    // when there is no "EndTriplet".
    Expected elements = Slice(DecodeTripletRun(core, run), "BeginTriplet", "EndTriplet");
    // The emptiness test must come first, since back() on an empty vector is undefined. The name
    // test keeps the last real element when the slice ran to the end without finding an
    // "EndTriplet".
    if (!elements.empty() && elements.back().first == "EndTriplet")
        elements.pop_back();
    return elements;
}

// A triplet whose length byte says `length`, whatever the bytes that follow.
Bytes Raw(std::uint8_t length, std::uint8_t id, const Bytes& content) { return Bytes{length, id} + content; }

// A number grouped by thousands in the user's locale, as the content texts write it.
std::string Grouped(std::string_view digits)
{
    // Expects bare digits: a sign or a decimal point would be counted as a digit and shift the
    // groups.
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The separator goes in where the digits still to come are a multiple of three. For
        // "4294967295" that is at i = 1, 4 and 7 (9, 6 and 3 digits left), for "1234" at i = 1.
        // Without i > 0 a text of six digits would begin with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += UserNumberSeparators().strGroup;
        text += digits[i];
    }
    return text;
}

// One row of a table test. The run holds the whole triplet with its length and id bytes, and the
// elements are what Body returns for it, in order and without "EndTriplet".
struct Case {
    const char* name;
    Bytes run;
    Expected elements;
};

// Compares whole element lists, so a missing, extra or reordered element fails as well as a wrong
// value. EXPECT_EQ does not end the loop, so one run of the test reports all failing rows.
void ExpectCases(std::span<const Case> cases)
{
    for (const Case& c : cases) {
        // The rows share a single EXPECT_EQ line, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Body(c.run), c.elements);
    }
}

// ---- Extents, offsets and counts ----------------------------------------------------

TEST(ExtentTriplets, ShortAndLongForms)
{
    // The byte X'12' gives two elements: the high half-byte 1 is the structure, the low one 2 the
    // number of bytes; X'82' gives 8 and 2 likewise. Values such as 4294967295 are expected as
    // doubles because they exceed a signed 32-bit int. In the long forms the low-order word stands
    // first: 7 followed by 2 is 2 * 4294967296 + 7 = 8589934599. X'FFFFFFFF' means "outside the
    // object" in the short form of the field offset, but is an ordinary offset once a high word of
    // zero follows.
    const Case cases[] = {
        {"encoding scheme without user data", Raw(4, 0x50, {0x12, 0x00}),
         {{"BeginTriplet", "x'50'"},
          {"TripletName", "x'50' (Encoding Scheme ID)"},
          {"EncodingStructure", 1.0},
          {"EncodingBytes", std::int16_t{2}},
          {"ShowTripletContent", "Encoding scheme"}}},
        {"encoding scheme with user data", Raw(6, 0x50, {0x12, 0x00, 0x82, 0x00}),
         {{"BeginTriplet", "x'50'"},
          {"TripletName", "x'50' (Encoding Scheme ID)"},
          {"EncodingStructure", 1.0},
          {"EncodingBytes", std::int16_t{2}},
          {"EncodingStructureUserData", 8.0},
          {"EncodingBytes", std::int16_t{2}},
          {"CodeExtension", std::uint8_t{0}},
          {"ShowTripletContent", "Encoding scheme"}}},
        {"page number drops the top bit", triplet(0x56, be32(0x80000001)),
         {{"BeginTriplet", "x'56'"},
          {"TripletName", "x'56' (Medium Map Page Number)"},
          {"PageNumber", 1},
          {"ShowTripletContent", "MM Page No.: 1"}}},
        {"byte extent keeps all 32 bits", triplet(0x57, be32(0xFFFFFFFF)),
         {{"BeginTriplet", "x'57'"},
          {"TripletName", "x'57' (Object Byte Extent)"},
          {"ObjectBytes", 4'294'967'295.0},
          {"ShowTripletContent", "Object size: " + Grouped("4294967295")}}},
        {"byte extent of 64 bits", triplet(0x57, be32(1) + be32(1)),
         {{"BeginTriplet", "x'57'"},
          {"TripletName", "x'57' (Object Byte Extent)"},
          {"ObjectBytes", 4'294'967'297.0},
          {"ShowTripletContent", "Object size: " + Grouped("4294967297")}}},
        {"field offset outside the object", triplet(0x58, be32(0xFFFFFFFF)),
         {{"BeginTriplet", "x'58'"},
          {"TripletName", "x'58' (Object Structured Field Offset)"},
          {"IndexedSFOutside", true},
          {"ShowTripletContent", "SF offset: " + Grouped("4294967295")}}},
        {"the same offset in the long form", triplet(0x58, be32(0xFFFFFFFF) + be32(0)),
         {{"BeginTriplet", "x'58'"},
          {"TripletName", "x'58' (Object Structured Field Offset)"},
          {"IndexedSFOffset", 4'294'967'295.0},
          {"ShowTripletContent", "SF offset: " + Grouped("4294967295")}}},
        {"field extent", triplet(0x59, be32(1234)),
         {{"BeginTriplet", "x'59'"},
          {"TripletName", "x'59' (Object Structured Field Extent)"},
          {"ObjectSF", 1234.0},
          {"ShowTripletContent", "Object extend: " + Grouped("1234")}}},
        {"object offset, short form at offsets 4 to 7", triplet(0x5A, Bytes{0xBB, 0x00} + be32(7)),
         {{"BeginTriplet", "x'5A'"},
          {"TripletName", "x'5A' (Object Offset)"},
          {"ObjectType", std::uint8_t{0xBB}},
          {"ObjectOffset", 7.0},
          {"ShowTripletContent", "Object offset: 7"}}},
        {"object offset, long form", triplet(0x5A, Bytes{0xBB, 0x00} + be32(7) + be32(2)),
         {{"BeginTriplet", "x'5A'"},
          {"TripletName", "x'5A' (Object Offset)"},
          {"ObjectType", std::uint8_t{0xBB}},
          {"ObjectOffset", 8'589'934'599.0},
          {"ShowTripletContent", "Object offset: " + Grouped("8589934599")}}},
        {"object count", triplet(0x5E, Bytes{0xFB, 0x00} + be32(0xF0000000)),
         {{"BeginTriplet", "x'5E'"},
          {"TripletName", "x'5E' (Object Count)"},
          {"ObjectType", std::uint8_t{0xFB}},
          {"SubordinateObjects", 4'026'531'840.0},
          {"ShowTripletContent", "Object count: " + Grouped("4026531840")}}},
    };
    ExpectCases(cases);
}

// The same number is expected in two units: 240 / 1440 is a sixth of an inch, and at 72 points to
// the inch that is 12 points.
TEST(ExtentTriplets, FontScaleInInchesAndPoints)
{
    const Expected e = Body(triplet(0x5D, be16(240)));
    // The comparison is exact, which works because the expected value is written as the same
    // division and not as a rounded literal.
    EXPECT_EQ(ValueOf(e, "FontWidth").AsDouble(), 240.0 / 1440.0);
    // The decimal sign comes from the user's settings, so a fixed "12.0" would fail on a machine
    // that uses a comma.
    EXPECT_EQ(ValueOf(e, "ShowTripletContent"),
              ElementValue("Font scaling: 12" + UserNumberSeparators().strDecimal + "0"));
}

// The length byte, not the layout of the triplet, sets how far a value may be read. These cases
// end a triplet before or inside a value and expect zeros for the part that is absent.
TEST(ExtentTriplets, ShortTripletsReadNoFurtherThanTheField)
{
    // An encoding scheme of length 5 has no code extension byte: it reads as
    // 0, at the field's end and before a further triplet alike (never the
    // next triplet's byte).
    EXPECT_EQ(ValueOf(Body(Raw(5, 0x50, {0x12, 0x00, 0x82})), "CodeExtension"), ElementValue(std::uint8_t{0}));
    // The following triplet starts with its length byte 3, so a read that ran past the first
    // triplet would show up here as a code extension of 3.
    EXPECT_EQ(ValueOf(Body(Raw(5, 0x50, {0x12, 0x00, 0x82}) + triplet(0x65, {0xC1})), "CodeExtension"),
              ElementValue(std::uint8_t{0}));
    // An object count of length 3 reads its count from the field's end.
    EXPECT_EQ(ValueOf(Body(Raw(3, 0x5E, {0x01})), "SubordinateObjects"), ElementValue(0.0));
}

// ---- Time stamps, checksums, origins and comments -----------------------------------

const Bytes kStamp = {0xF0, 0xF1, 0xF4, 0xF2, 0xF3, 0xF0, 0xF0, 0xF9, 0xF0, 0xF5, 0xF0, 0xF7, 0xF0, 0xF0};

// In kStamp the low half-bytes carry the digits: 0 for the century 20, then 14 for the year, 230
// for the day of the year, 09, 05 and 07 for the time and 00 for the hundredths.
TEST(StampTriplets, LocalStamps)
{
    // Both rows decode the same stamp but print it differently: X'62' pads minutes, seconds and
    // hundredths to two digits (9:05:07.00), X'63' type 2 pads nothing (9:5:7.0). In the second
    // row the format byte and four checksum bytes come before the stamp.
    const Case cases[] = {
        {"date and time stamp", triplet(0x62, Bytes{0x00} + kStamp),
         {{"BeginTriplet", "x'62'"},
          {"TripletName", "x'62' (Object Date and Time Stamp)"},
          {"TSType", std::uint8_t{0}},
          {"TimeStamp", "2014/230 - 9:05:07.00"},
          {"ShowTripletContent", "Time stamp: 2014/230 - 9:05:07.00"}}},
        {"font resource management: every part in decimal",
         triplet(0x63, Bytes{0x02, 0x01, 0x02, 0x03, 0x04} + kStamp),
         {{"BeginTriplet", "x'63-2'"},
          {"TripletName", "x'63' Type 2 (Font Resource Management)"},
          {"Format", std::uint8_t{2}},
          {"APSRMARKEC", "01 02 03 04"},
          {"TimeStamp", "2014/230 - 9:5:7.0"},
          {"ShowTripletContent", "Object checksum"}}},
    };
    ExpectCases(cases);

    // The first byte picks the century: X'40' gives 19, X'F0' gives 20 and X'F1' gives 21. The two
    // bytes after it are the year within that century.
    const struct {
        Bytes centuryAndYear;
        const char* year;
    } years[] = {{{0x40, 0xF9, 0xF9}, "1999/"}, {{0xF1, 0xF0, 0xF5}, "2105/"}, {{0xF0, 0xF0, 0xF0}, "2000/"}};
    for (const auto& y : years) {
        // A new copy on each pass, because the next step overwrites the first three bytes in
        // place. The other eleven keep the day and time of kStamp, so the stamp stays 14 bytes
        // long.
        Bytes stamp = kStamp;
        std::copy(y.centuryAndYear.begin(), y.centuryAndYear.end(), stamp.begin());
        // The slash in the expected prefix makes sure that the year ends after four digits. The
        // rest of the stamp is left to the cases above.
        EXPECT_TRUE(ValueOf(Body(triplet(0x62, Bytes{0x03} + stamp)), "TimeStamp").AsString().starts_with(y.year))
            << y.year;
    }
    // Letters for digits and a day 999 are shown as the low half-bytes give them.
    const Bytes odd = {0xF0, 0xC1, 0xC2, 0xF9, 0xF9, 0xF9, 0xF2, 0xC9, 0xF6, 0xF1, 0xF9, 0xF9, 0xF0, 0xF0};
    // The half-bytes are taken without a range check: C1 C2 gives year 12, F2 C9 hour 29, F6 F1
    // minute 61 and F9 F9 second 99.
    EXPECT_EQ(ValueOf(Body(triplet(0x62, Bytes{0x02} + odd)), "TimeStamp"), ElementValue("2012/999 - 29:61:99.00"));
    // A stamp cut short by the field's end reads zeros.
    EXPECT_EQ(ValueOf(Body(Raw(4, 0x62, {0x00, 0x40})), "TimeStamp"), ElementValue("1900/0 - 0:00:00.00"));
}

TEST(StampTriplets, ChecksumScopeAndSaving)
{
    // The four rows cover both states of two independent bits. X'80' set gives scope 17, otherwise
    // 18; X'40' set turns saving off, so flags of zero mean that the resource is saved.
    const struct {
        std::uint8_t flags;
        std::int16_t scope;
        bool save;
    } cases[] = {{0x80, 17, true}, {0x40, 18, false}, {0xC0, 17, false}, {0x00, 18, true}};
    for (const auto& c : cases) {
        // Without the cast the byte would be printed as a character, which is unreadable for these
        // values.
        SCOPED_TRACE(static_cast<int>(c.flags));
        EXPECT_EQ(Body(triplet(0x63, Bytes{0x01, 0xAB, 0xCD, c.flags})),
                  (Expected{{"BeginTriplet", "x'63-1'"},
                            {"TripletName", "x'63' Type 1 (Object Checksum/CRC Resource Management)"},
                            {"Format", std::uint8_t{1}},
                            {"Checksum", 0xABCD},
                            {"Scope", c.scope},
                            {"SaveResource", c.save},
                            {"ShowTripletContent", "Object checksum"}}));
    }
    // Of the formats tested here, 1 alone selects the checksum layout; 0, 2 and 3 are all read as
    // type 2. The 18 bytes fill that layout: 4 for the checksum and 14 for the stamp.
    for (const std::uint8_t format : {0, 2, 3})
        EXPECT_EQ(ValueOf(Body(triplet(0x63, Bytes{format} + Bytes(18, 0xF0))), "BeginTriplet"), ElementValue("x'63-2'"));
}

TEST(StampTriplets, UniversalStamp)
{
    // Varies just the last three bytes, the zone indicator and its hours and minutes, behind a
    // fixed date and time. The year is a two-byte binary number and the other parts are one binary
    // byte each, unlike the character digits of the local stamps.
    const auto stamp = [](std::uint8_t zone, std::uint8_t hours, std::uint8_t minutes) {
        return ValueOf(Body(triplet(0x72, Bytes{0x00} + be16(2014) + Bytes{8, 18, 9, 5, 0, zone, hours, minutes})),
                       "TimeStamp");
    };
    // Indicator 0 prints "Z UTC" in place of an offset.
    EXPECT_EQ(stamp(0, 0, 0), ElementValue("2014/08/18 09:05:00 Z UTC"));
    // The date and time are printed as stored; the offset is appended and not applied to the hour.
    EXPECT_EQ(stamp(1, 2, 0), ElementValue("2014/08/18 09:05:00 +02:00"));
    EXPECT_EQ(stamp(2, 5, 30), ElementValue("2014/08/18 09:05:00 -05:30"));
    // An indicator outside 0 to 2 is read like 2, as an offset with a minus sign.
    EXPECT_EQ(stamp(7, 5, 30), ElementValue("2014/08/18 09:05:00 -05:30"));
    // Month 13, day 32 and a byte of 123 are shown as they stand, the last with its last two digits.
    EXPECT_EQ(ValueOf(Body(triplet(0x72, Bytes{0x00} + be16(99) + Bytes{13, 32, 123, 0, 0, 0})), "ShowTripletContent"),
              ElementValue("Time stamp: 99/13/32 23:00:00 Z UTC"));
}

TEST(StampTriplets, OriginAndComment)
{
    // The fields have fixed widths: 1 byte for the system, 8 for its name, 6 for the storage and
    // 44 for the data set (9 characters and 35 EBCDIC blanks). One blank too few would shift no
    // field but would leave the last one short.
    const Bytes origin = Bytes{0x02} + ebcdic500("SYSTEM1 ") + ebcdic500("VOL001") + ebcdic500("USER.DATA") +
                         Bytes(35, 0x40);
    // Trailing blanks belong to the values and are not trimmed, neither the one in "SYSTEM1 " nor
    // the 35 after "USER.DATA".
    EXPECT_EQ(Body(triplet(0x64, origin)), (Expected{{"BeginTriplet", "x'64'"},
                                                     {"TripletName", "x'64' (Object Origin Identifier)"},
                                                     {"System", std::uint8_t{2}},
                                                     {"SystemID", "SYSTEM1 "},
                                                     {"StorageID", "VOL001"},
                                                     {"DSID", "USER.DATA" + std::string(35, ' ')},
                                                     {"ShowTripletContent", "Object origin"}}));

    // "HexCode" lists the raw bytes, so it still tells apart comments whose text does not. Four
    // nulls collapse to a single null character, which differs from the empty text of an empty
    // comment. The expected value is built with std::string(1, '\0') because a literal passed as a
    // C string would end at the null and compare as empty.
    const Case cases[] = {
        {"comment", triplet(0x65, ebcdic500("Hello")),
         {{"BeginTriplet", "x'65'"},
          {"TripletName", "x'65' (Comment)"},
          {"Content", "Hello"},
          {"HexCode", "C8 85 93 93 96"},
          {"ShowTripletContent", "Comment: Hello"}}},
        {"empty comment", triplet(0x65, {}),
         {{"BeginTriplet", "x'65'"},
          {"TripletName", "x'65' (Comment)"},
          {"Content", ""},
          {"HexCode", ""},
          {"ShowTripletContent", "Comment: "}}},
        {"a comment that begins with two nulls keeps its text", triplet(0x65, Bytes{0x00, 0x00} + ebcdic500("Hi")),
         {{"BeginTriplet", "x'65'"},
          {"TripletName", "x'65' (Comment)"},
          {"Content", "..Hi"},  // X'00' reads as X'20', which code page 500 has no character for
          {"HexCode", "00 00 C8 89"},
          {"ShowTripletContent", "Comment: ..Hi"}}},
        {"a comment of nulls only is not set", triplet(0x65, Bytes(4, 0x00)),
         {{"BeginTriplet", "x'65'"},
          {"TripletName", "x'65' (Comment)"},
          {"Content", std::string(1, '\0')},
          {"HexCode", "00 00 00 00"},
          {"ShowTripletContent", "Comment: " + std::string(1, '\0')}}},
    };
    ExpectCases(cases);
}

// ---- Presentation, media and document attributes -----------------------------------

TEST(PresentationTriplets, FixedFields)
{
    // Several rows pin a rule that the layout alone does not show. "IMMInsertation" is true
    // although its byte is zero. In the metric adjustment X'FFFF' is an unsigned increment of
    // 65535, while X'FFF4' is a signed baseline adjustment of -12. In the page count control and
    // the presentation control, X'40' sets the second flag and leaves the first, X'80', off. The
    // attribute qualifier drops the top bit, so X'80000002' is instance 2.
    const Case cases[] = {
        {"medium orientation", triplet(0x68, {0x03}),
         {{"BeginTriplet", "x'68'"},
          {"TripletName", "x'68' (Medium Orientation)"},
          {"MediumOrientation", std::uint8_t{3}},
          {"ShowTripletContent", "Medium orientation"}}},
        {"extension font base", triplet(0x6D, be16(1269)),
         {{"BeginTriplet", "x'6D'"},
          {"TripletName", "x'6D' (Extension Font Base)"},
          {"CHSID", 1269},
          {"ShowTripletContent", "Extension font base"}}},
        {"reset mixing", triplet(0x70, {0x80}),
         {{"BeginTriplet", "x'70'"},
          {"TripletName", "x'70' (Presentation Space Reset Mixing)"},
          {"Overprint", true},
          {"ShowTripletContent", "PS reset mixing"}}},
        {"IMM insertion", triplet(0x73, {0x00}),
         {{"BeginTriplet", "x'73'"},
          {"TripletName", "x'73' (IMM Insertion)"},
          {"IMMInsertation", true},
          {"ShowTripletContent", "IMM insertation"}}},
        {"toner saver", triplet(0x74, {0x00, 0xFF, 0x00}),
         {{"BeginTriplet", "x'74'"},
          {"TripletName", "x'74' (Toner Saver)"},
          {"TonerSaver", std::uint8_t{0xFF}},
          {"ShowTripletContent", "Toner saver"}}},
        {"font fidelity", triplet(0x78, {0x02, 0x00, 0x00}),
         {{"BeginTriplet", "x'78'"},
          {"TripletName", "x'78' (Font Fidelity)"},
          {"FontNotAvailable", std::uint8_t{2}},
          {"ShowTripletContent", "Font fidelity"}}},
        {"metric adjustment: the baseline adjustments are signed",
         triplet(0x79, Bytes{0x00} + be16(1000) + be16(1000) + be16(0xFFFF) + be16(2) + be16(3) + be16(0xFFF4)),
         {{"BeginTriplet", "x'79'"},
          {"TripletName", "x'79' (Metric Adjustment)"},
          {"UnitBase", std::uint8_t{0}},
          {"ObjectBaseUnitsX", 1000},
          {"ObjectBaseUnitsY", 1000},
          {"UniCharIncHorz", 65535},
          {"UniCharIncVert", 2},
          {"BaselineAdjustHorz", 3},
          {"BaselineAdjustVert", -12},
          {"ShowTripletContent", "Metric adjustments"}}},
        {"page count control", triplet(0x7C, be16(42) + Bytes{0x00, 0x01, 0x40}),
         {{"BeginTriplet", "x'7C'"},
          {"TripletName", "x'7C' (Page Count control)"},
          {"InitPageNum", 42},
          {"CountControl", std::uint8_t{1}},
          {"CountMODCA", false},
          {"CountConstant", true},
          {"ShowTripletContent", "Page count control"}}},
        {"attribute qualifier", triplet(0x80, be32(0x80000002) + be32(3)),
         {{"BeginTriplet", "x'80'"},
          {"TripletName", "x'80' (Attribute Qualifier)"},
          {"Instance", 2},
          {"Level", 3},
          {"ShowTripletContent", "Document attributes"}}},
        {"page position information", triplet(0x81, {0x01}),
         {{"BeginTriplet", "x'81'"},
          {"TripletName", "x'81' (Page Position Information)"},
          {"UsePGP", std::uint8_t{1}},
          {"ShowTripletContent", "PGP repeating group"}}},
        {"presentation control", triplet(0x83, {0x40}),
         {{"BeginTriplet", "x'83'"},
          {"TripletName", "x'83' (Presentation Control)"},
          {"ViewData", false},
          {"IndexData", true},
          {"ShowTripletContent", "Presentation control"}}},
        {"metric technology", triplet(0x84, Bytes{0x01, 0x00} + be16(1440)),
         {{"BeginTriplet", "x'84'"},
          {"TripletName", "x'84' (Font Resolution and Metric Technology)"},
          {"UnitBaseX", std::int16_t{0}},
          {"ObjectBaseUnitsX", 1440},
          {"ShowTripletContent", "Metric characteristics"}}},
    };
    ExpectCases(cases);
    // The table has base 1, which yields 0. Both neighbours yield 2, so the result does not simply
    // follow the stored byte.
    for (const std::uint8_t base : {0, 2})
        EXPECT_EQ(ValueOf(Body(triplet(0x84, Bytes{base, 0x00} + be16(1440))), "UnitBaseX"),
                  ElementValue(std::int16_t{2}));
}

TEST(PresentationTriplets, ResourceObjectIncludeHasThreeByteOrigins)
{
    // The origins are signed 24-bit numbers and need their sign extended: X'FFFFF6' is 16777206,
    // less 16777216 makes -10. The fields take 1 + 8 + 3 + 3 = 15 bytes, and with length and id
    // that is the 17 given to Raw.
    const Bytes fields = Bytes{0xFB} + ebcdic500("S1LOGO  ") + be24(0xFFFFF6) + be24(100'000);
    // At length 17 there is no rotation, and the list must end without a "RotationX" element
    // rather than with one of zero.
    EXPECT_EQ(Body(Raw(17, 0x6C, fields)), (Expected{{"BeginTriplet", "x'6C'"},
                                                     {"TripletName", "x'6C' (Resource Object Include)"},
                                                     {"ObjectType", std::uint8_t{0xFB}},
                                                     {"Name", "S1LOGO  "},
                                                     {"OriginX", -10},
                                                     {"OriginY", 100'000},
                                                     {"ShowTripletContent", "Resource inclusion"}}));
    // Two more bytes bring the length to 19 and add the rotation. It is expected as the stored
    // number X'2D00' and not in degrees, unlike the axes of the margin triplet.
    const Expected rotated = Body(Raw(19, 0x6C, fields + be16(0x2D00)));
    EXPECT_EQ(ValueOf(rotated, "RotationX"), ElementValue(0x2D00));
    // X'800000' is the lowest value of 24 bits, where a slip in the sign extension would give
    // +8388608. The neighbouring Y origin is the highest one, X'7FFFFF', so the two cannot be
    // confused.
    EXPECT_EQ(ValueOf(Body(Raw(19, 0x6C, Bytes{0xFB} + ebcdic500("S1LOGO  ") + be24(0x800000) + be24(0x7FFFFF) +
                                              be16(0))),
                      "OriginX"),
              ElementValue(-8'388'608));
}

// The content is a row of pairs, a keyword and its rule. X'70' to X'73' stand for "MixBonB",
// "MixBonF", "MixFonB" and "MixFonF" in this order, and a keyword that does not occur leaves its
// rule at 0.
TEST(PresentationTriplets, MixingRules)
{
    // Returns the four rules in a fixed order, whatever the order of the pairs in the triplet.
    const auto rules = [](const Bytes& run) {
        const Expected e = Body(run);
        return std::vector<ElementValue>{ValueOf(e, "MixBonB"), ValueOf(e, "MixBonF"), ValueOf(e, "MixFonB"),
                                         ValueOf(e, "MixFonF")};
    };
    using V = std::vector<ElementValue>;
    // The elements hold 16-bit integers; the cast builds the expected value with that type instead
    // of a plain int.
    const auto i16 = [](int v) { return ElementValue(static_cast<std::int16_t>(v)); };
    // Length 6: the offsets 6 to 9 are still looked at (here the field's end, zeros).
    EXPECT_EQ(rules(triplet(0x71, {0x70, 0x01, 0x72, 0x03})), (V{i16(1), i16(0), i16(3), i16(0)}));
    // When a keyword is repeated the later pair wins: X'71' is first 2 and then 5, and 5 remains.
    EXPECT_EQ(rules(triplet(0x71, {0x71, 0x02, 0x71, 0x05})), (V{i16(0), i16(5), i16(0), i16(0)}));
    // X'6F' and X'74' lie just outside the known keywords and are skipped without disturbing the
    // pairs after them. The rule X'FF' stays 255 and does not turn into -1.
    EXPECT_EQ(rules(triplet(0x71, {0x73, 0xFF, 0x6F, 0x01, 0x74, 0x02, 0x70, 0x04})),
              (V{i16(4), i16(0), i16(0), i16(255)}));
}

TEST(PresentationTriplets, ColorFidelityAndMargins)
{
    // The first two rows differ in one byte, the continuation rule. With 1 the notification is
    // true even though the report byte is 2, and no substitution is listed; with 2 the report byte
    // decides and "ColorSubst" appears. The margin axes hold half the degrees in their high byte:
    // X'2D' is 45 and gives 90, X'5A' gives 180 and X'87' gives 270. An I-axis of X'1000' matches
    // no orientation and adds no element, while the B-axis and margins still follow.
    const Case cases[] = {
        {"stop at a colour exception", triplet(0x75, {0x01, 0x00, 0x02, 0x00, 0x01, 0x00}),
         {{"BeginTriplet", "x'75'"},
          {"TripletName", "x'75' (Color Fidelity)"},
          {"ColorCont", std::int16_t{1}},
          {"Notification", true},
          {"ShowTripletContent", "Color fidelity"}}},
        {"continue", triplet(0x75, {0x02, 0x00, 0x02, 0x00, 0x01, 0x00}),
         {{"BeginTriplet", "x'75'"},
          {"TripletName", "x'75' (Color Fidelity)"},
          {"ColorCont", std::int16_t{2}},
          {"Notification", false},
          {"ColorSubst", std::uint8_t{1}},
          {"ShowTripletContent", "Color fidelity"}}},
        {"margins", triplet(0x7F, Bytes{0x2D, 0x00, 0x5A, 0x00} + be16(10) + be16(20) + be16(30) + be16(40)),
         {{"BeginTriplet", "x'7F'"},
          {"TripletName", "x'7F' (Margin Definition)"},
          {"IAxis", std::int16_t{90}},
          {"BAxis", std::int16_t{180}},
          {"LeftMargin", 10},
          {"TopMargin", 20},
          {"RightMargin", 30},
          {"BottomMargin", 40},
          {"ShowTripletContent", "Margin definition"}}},
        {"margins with an I-axis of no orientation", triplet(0x7F, Bytes{0x10, 0x00, 0x87, 0x00} + Bytes(8, 0)),
         {{"BeginTriplet", "x'7F'"},
          {"TripletName", "x'7F' (Margin Definition)"},
          {"BAxis", std::int16_t{270}},
          {"LeftMargin", 0},
          {"TopMargin", 0},
          {"RightMargin", 0},
          {"BottomMargin", 0},
          {"ShowTripletContent", "Margin definition"}}},
    };
    ExpectCases(cases);
    // Continue and report.
    EXPECT_EQ(ValueOf(Body(triplet(0x75, {0x02, 0x00, 0x01})), "Notification"), ElementValue(true));
}

// The type byte decides how the same bytes are read: 1 as an unsigned number, 2 as a signed one,
// 0, 5 and 6 as text. "HexCode" shows the bytes whatever the type.
TEST(PresentationTriplets, ParameterValueByType)
{
    // The zero before the type fills offset 2, so the type lands at offset 3 and the value starts
    // at offset 4.
    const auto value = [](std::uint8_t type, const Bytes& bytes) {
        return Body(triplet(0x82, Bytes{0x00, type} + bytes));
    };
    const Expected unsignedValue = value(1, {0x01, 0x02});
    // Skips "BeginTriplet" and "TripletName", which are the same for all types. The bytes 01 02
    // are read high byte first: 1 * 256 + 2 = 258.
    EXPECT_EQ(Expected(unsignedValue.begin() + 2, unsignedValue.end()),
              (Expected{{"ParmType", std::uint8_t{1}},
                        {"Content", 258},
                        {"HexCode", "01 02"},
                        {"ShowTripletContent", "Parameter values"}}));
    // As an unsigned number FF FE would be 65534; type 2 extends the sign over the two bytes
    // given.
    EXPECT_EQ(ValueOf(value(2, {0xFF, 0xFE}), "Content"), ElementValue(-2));
    // Five bytes are more than a 32-bit number holds, and the result is 0 rather than a value cut
    // to four of them.
    EXPECT_EQ(ValueOf(value(1, {1, 2, 3, 4, 5}), "Content"), ElementValue(0));
    for (const std::uint8_t type : {0, 5, 6})
        EXPECT_EQ(ValueOf(value(type, ebcdic500("AB")), "Content"), ElementValue("AB"));
    // Types without a reading of their own still report the type and the hexadecimal bytes, but no
    // content.
    for (const std::uint8_t type : {3, 4, 7, 200}) {
        const Expected e = value(type, {0xAB});
        EXPECT_FALSE(ValueOf(e, "ParmType").IsEmpty());
        EXPECT_TRUE(ValueOf(e, "Content").IsEmpty());
        EXPECT_EQ(ValueOf(e, "HexCode"), ElementValue("AB"));
    }
    // A triplet shorter than its type byte has an empty value.
    const Expected tooShort = Body(Raw(3, 0x82, {0x00}));
    // Length 3 covers offsets 0 to 2, so both the type at offset 3 and the value behind it are
    // absent. Content and hexadecimal text are nevertheless expected as empty texts.
    EXPECT_EQ(ValueOf(tooShort, "Content"), ElementValue(""));
    EXPECT_EQ(ValueOf(tooShort, "HexCode"), ElementValue(""));
}

}  // namespace
}  // namespace quillmark::testing
