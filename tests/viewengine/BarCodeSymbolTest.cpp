// Bar code descriptors and data read from their bytes, and symbols encoded
// through libzint: every drawable type, the dimensions the descriptor asks
// for, the interpretation's place and text, and what cannot be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "viewengine/BarCodeSymbol.h"
#include "viewengine/Gs1ElementStrings.h"
#include "tests/viewengine/BarCodeFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// Keeps the field bytes beside the values read from them, so the bytes live as long as the
// results.
struct Encoded {
    Bytes descriptorBytes, dataBytes;
    BarCodeDescriptor descriptor;
    BarCodeData data;
    BarCodeSymbol symbol;
};

// Runs the whole path from bytes to symbol: the fixtures build both fields, the readers take them
// apart and EncodeBarCode makes the symbol. Both optionals are dereferenced unchecked, so the
// fields must be long enough for the readers; data that cannot be encoded shows up in
// symbol.status instead.
Encoded Encode(const Descriptor& d, std::uint8_t flags, const Bytes& content)
{
    Encoded e;
    e.descriptorBytes = BDDData(d);
    e.dataBytes = BDAData(flags, 0, 0, content);
    e.descriptor = *ReadBarCodeDescriptor(e.descriptorBytes);
    e.data = *ReadBarCodeData(e.dataBytes);
    e.symbol = EncodeBarCode(e.descriptor, e.data);
    return e;
}

// The largest y + height of the boxes, with y growing downwards; 0 without boxes. Texts are not
// counted, so a text's y can be compared with the result.
double BarsBottom(const BarCodeShapes& shapes)
{
    double bottom = 0.0;
    for (const BarCodeShapes::Box& box : shapes.boxes)
        bottom = std::max(bottom, box.y + box.height);
    return bottom;
}

TEST(BarCodeFields, DescriptorGivesUnitsSizesAndSymbolParameters)
{
    Descriptor d;
    d.type = 0x01;
    d.modifier = 0x02;
    d.spaceWidth = 2880;
    d.spaceHeight = 720;
    d.color = 0x0002;
    d.moduleMils = 17;
    d.elementHeight = 360;
    d.heightMultiplier = 2;
    d.ratio = 250;
    const std::optional<BarCodeDescriptor> read = ReadBarCodeDescriptor(BDDData(d));
    ASSERT_TRUE(read);
    // The fixture declares 14400 units in ten inches, or 1440 to the inch, so one unit is one twip
    // and the sizes come back unchanged.
    EXPECT_DOUBLE_EQ(read->unitX, 1.0);
    EXPECT_DOUBLE_EQ(read->spaceWidth, 2880.0);
    EXPECT_DOUBLE_EQ(read->spaceHeight, 720.0);
    EXPECT_EQ(read->type, 0x01);
    EXPECT_EQ(read->modifier, 0x02);
    EXPECT_EQ(read->color, 0x0002);
    EXPECT_EQ(read->moduleMils, 17);
    EXPECT_EQ(read->elementHeight, 360);
    EXPECT_EQ(read->heightMultiplier, 2);
    // A ratio may come in hundredths or in tenths: 250 reads as 2.5 here, and 30 reads as 3.0
    // below.
    EXPECT_DOUBLE_EQ(read->ratio, 2.5);

    d.ratio = 0xFFFF;
    EXPECT_DOUBLE_EQ(ReadBarCodeDescriptor(BDDData(d))->ratio, 0.0);  // the default
    d.ratio = 30;
    EXPECT_DOUBLE_EQ(ReadBarCodeDescriptor(BDDData(d))->ratio, 3.0);
    // Shorter than type and modifier: nothing; without the later fields: defaults.
    EXPECT_FALSE(ReadBarCodeDescriptor(Bytes(13, 0)));
    // Fourteen bytes end just behind the modifier: 2 + 4 + 4 + 2 for unit base, units, space and
    // symbol width, then type and modifier. The full field holds module width 17 and element
    // height 360, so X'FF' and X'FFFF' below must be defaults.
    const Bytes full = BDDData(d);
    const std::optional<BarCodeDescriptor> brief = ReadBarCodeDescriptor(Bytes(full.begin(), full.begin() + 14));
    ASSERT_TRUE(brief);
    EXPECT_EQ(brief->moduleMils, 0xFF);
    EXPECT_EQ(brief->elementHeight, 0xFFFF);
}

TEST(BarCodeFields, DataFlagsGiveTheInterpretationAndOrigin)
{
    struct Case {
        std::uint8_t flags;
        bool hri;
        std::uint8_t position;
        bool asterisk, suppressSymbol, suppressBlanks;
    };
    // Position 0 means that no place was asked for, 1 is below and 2 is above. X'60' sets both
    // place bits, and above wins. X'16' combines X'10', X'04' and X'02' and leaves the
    // interpretation on.
    const Case cases[] = {
        {0x00, true, 0, false, false, false}, {0x80, false, 0, false, false, false},
        {0x40, true, 2, false, false, false}, {0x20, true, 1, false, false, false},
        {0x60, true, 2, false, false, false}, {0x16, true, 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        const Bytes bytes = BDAData(c.flags, 300, 40, ebcdic500("12"));
        const std::optional<BarCodeData> data = ReadBarCodeData(bytes);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->hri, c.hri);
        EXPECT_EQ(data->hriPosition, c.position);
        EXPECT_EQ(data->asterisk, c.asterisk);
        EXPECT_EQ(data->suppressSymbol, c.suppressSymbol);
        EXPECT_EQ(data->suppressBlanks, c.suppressBlanks);
        EXPECT_DOUBLE_EQ(data->originX, 300.0);
        EXPECT_DOUBLE_EQ(data->originY, 40.0);
        // The flag byte and two 2-byte coordinates are taken off the front, which leaves the two
        // digits.
        EXPECT_EQ(data->bytes.size(), 2u);
    }
    // One byte short of the flags and origin, so nothing is read.
    EXPECT_FALSE(ReadBarCodeData(Bytes{0x00, 0x00, 0x00, 0x00}));
}

TEST(BarCodeSymbols, EveryDrawableTypeEncodesItsData)
{
    struct Case {
        std::uint8_t type, modifier;
        Bytes data;
        bool text;  // the symbology has a human-readable interpretation
    };
    // X'8F' separates the two GS1 element strings and belongs to neither.
    const Bytes gs1 = ebcdic500("0109501101530003") + Bytes{0x8F} + ebcdic500("10AB12");
    // For the two-dimensional symbols whose first parameter byte is X'00': their data is ASCII,
    // while X'80' goes with EBCDIC.
    const auto ascii = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    // Literals are split behind \x1D because a hexadecimal escape runs on through the hexadecimal
    // digits that follow it: in \x1D10 the 10 would become part of the escape.
    const Case cases[] = {
        {0x01, 0x01, ebcdic500("CODE39"), true},
        {0x01, 0x02, ebcdic500("CODE39"), true},
        {0x02, 0x02, ebcdic500("1234"), true},
        {0x03, 0x00, ebcdic500("01234567890"), true},
        {0x05, 0x00, ebcdic500("1230000045"), true},  // UPC-A digits that compress to UPC-E
        {0x06, 0x00, ebcdic500("12"), true},
        {0x07, 0x00, ebcdic500("12345"), true},
        {0x08, 0x00, ebcdic500("1234567"), true},
        {0x09, 0x00, ebcdic500("590123412345"), true},
        {0x0A, 0x01, ebcdic500("123"), true},
        {0x0B, 0x02, ebcdic500("123"), true},
        {0x0C, 0x01, ebcdic500("1234"), true},
        {0x0C, 0x03, ebcdic500("1234"), true},
        {0x0D, 0x01, ebcdic500("A1234B"), true},
        {0x11, 0x02, ebcdic500("Code 128"), true},
        {0x11, 0x04, gs1, true},
        {0x16, 0x00, ebcdic500("12"), true},
        {0x17, 0x00, ebcdic500("12345"), true},
        {0x18, 0x01, ebcdic500("123456789"), false},
        {0x1A, 0x00, ebcdic500("LE28HS9Z"), false},
        {0x1A, 0x01, ebcdic500("2500GG30250"), false},
        {0x1B, 0x00, ebcdic500("15400233-16-4-205"), false},
        {0x1C, 0x00, Bytes{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0} + ebcdic500("Data Matrix"), false},
        {0x1D, 0x00, Bytes{0x80, 0x04, 0, 0, 0} + ebcdic500("MaxiCode"), false},
        // Mode 2: postal code, country and class of service first.
        {0x1D, 0x00, Bytes{0x00, 0x02, 0, 0, 0} + ascii("[)>\x1E" "01\x1D" "96152382802\x1D" "840\x1D" "001\x1D" "Parcel"), false},
        // GS1 data (the special-function flags' first bit) with a macro block before the data.
        {0x1C, 0x00, Bytes{0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x80} + ascii("0109501101530003\x1D" "10AB12"), false},
        {0x1E, 0x00, Bytes{0x00, 0x00, 0xFF, 0x02, 0x00, 0x03, 0x01, 0x02, 0x03} + ascii("After the macro"), false},
        {0x1E, 0x00, Bytes{0x80, 0x00, 0xFF, 0x02, 0x00, 0x00} + ebcdic500("PDF417"), false},
        {0x1E, 0x01, Bytes{0x80, 0x00, 0xFF, 0x02, 0x00, 0x00} + ebcdic500("PDF417"), false},
        {0x1F, 0x01, ebcdic500("96184209"), false},
        {0x1F, 0x08, ebcdic500("12345678"), false},
        {0x20, 0x02, QrParameters() + ebcdic500("QR Code"), false},
        {0x21, 0x00, ebcdic500("CODE93"), true},
        {0x22, 0x03, ebcdic500("0123456709498765432101234567891"), false},
        {0x24, 0x00, ebcdic500("0950110153000"), true},
        {0x24, 0x02, ebcdic500("0950110153000"), false},
        {0x24, 0x04, ebcdic500("0950110153000"), true},
        {0x24, 0x11, ebcdic500("0109501101530003"), true},
        {0x24, 0x13, gs1, false},
        {0x25, 0x00, ebcdic500("11210012341234567AB19XY1A"), false},
    };
    for (const Case& c : cases) {
        // Types are printed in decimal: X'1D' with modifier 0 reads 29/0.
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.modifier));
        Descriptor d;
        d.type = c.type;
        d.modifier = c.modifier;
        const Encoded e = Encode(d, 0x00, c.data);
        ASSERT_EQ(e.symbol.status, BarCodeSymbol::Status::Drawn) << e.symbol.strError;
        // MaxiCode's modules are hexagons, so a drawn symbol may lack boxes; it fails when both
        // lists are empty.
        EXPECT_FALSE(e.symbol.shapes.boxes.empty() && e.symbol.shapes.hexagons.empty());
        EXPECT_GT(e.symbol.shapes.width, 0.0);
        EXPECT_GT(e.symbol.shapes.height, 0.0);
        // Flags of X'00' leave the interpretation on, so a missing text is due to the symbology
        // and not to the request.
        EXPECT_EQ(!e.symbol.shapes.texts.empty(), c.text);
    }
}

TEST(BarCodeSymbols, TypesWithoutSymbologyAreUnsupportedAndBadDataUnencodable)
{
    struct Case {
        std::uint8_t type, modifier;
        Bytes data;
        BarCodeSymbol::Status status;
        std::string error;  // part of the error text
    };
    // The twelve UPC-A digits end in a wrong check digit: for 01234567890, three times 0+2+4+6+8+0
    // is 60, plus 1+3+5+7+9 makes 85, which needs a 5 and not a 0. The two bytes for type X'20'
    // are fewer than the eight QrParameters writes.
    const Case cases[] = {
        {0x23, 0x00, ebcdic500("1234"), BarCodeSymbol::Status::Unsupported, "(Royal Mail Red Tag)"},
        {0x04, 0x00, ebcdic500("1234"), BarCodeSymbol::Status::Unsupported, "X'04' with modifier X'00'"},
        {0x11, 0x05, ebcdic500("1234"), BarCodeSymbol::Status::Unsupported, "Code 128"},
        {0x1B, 0x01, ebcdic500("1234"), BarCodeSymbol::Status::Unsupported, "Japan Postal"},
        {0x09, 0x00, ebcdic500("12AB"), BarCodeSymbol::Status::Unencodable, "Invalid character"},
        {0x03, 0x00, ebcdic500("012345678900"), BarCodeSymbol::Status::Unencodable, "check digit"},
        {0x11, 0x03, ebcdic500("AB12"), BarCodeSymbol::Status::Unencodable, "no GS1 element strings"},
        {0x20, 0x00, Bytes{0x80, 0x00}, BarCodeSymbol::Status::Unencodable, "symbol parameters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.modifier));
        Descriptor d;
        d.type = c.type;
        d.modifier = c.modifier;
        const Encoded e = Encode(d, 0x00, c.data);
        EXPECT_EQ(e.symbol.status, c.status);
        EXPECT_NE(e.symbol.strError.find(c.error), std::string::npos) << e.symbol.strError;
        EXPECT_TRUE(e.symbol.shapes.boxes.empty());
    }
}

TEST(BarCodeSymbols, ModuleWidthElementHeightAndSymbolWidthSizeTheSymbol)
{
    Descriptor d;  // Code 128
    d.moduleMils = 10;
    // X'80' turns the interpretation off, so the sizes measured are those of the bars.
    const double narrow = Encode(d, 0x80, ebcdic500("ABC123")).symbol.shapes.width;
    d.moduleMils = 20;
    const BarCodeSymbol wide = Encode(d, 0x80, ebcdic500("ABC123")).symbol;
    EXPECT_NEAR(wide.shapes.width, 2.0 * narrow, 0.01);
    // Code 128's narrowest bar is one module: 20 mils are 28.8 twips.
    double thinnest = 1e9;
    for (const BarCodeShapes::Box& box : wide.shapes.boxes)
        thinnest = std::min(thinnest, box.width);
    EXPECT_NEAR(thinnest, 28.8, 0.01);

    d.elementHeight = 300;
    d.heightMultiplier = 2;
    // Element height times multiplier: 300 x 2 is 600 twips.
    EXPECT_NEAR(BarsBottom(Encode(d, 0x80, ebcdic500("ABC123")).symbol.shapes), 600.0, 0.5);

    d.moduleMils = 0xFF;  // the printer's: the desired symbol width sets the module
    d.symbolWidth = 2880;
    EXPECT_NEAR(Encode(d, 0x80, ebcdic500("ABC123")).symbol.shapes.width, 2880.0, 0.5);

    // Left to the printer, a POSTNET symbol gets the postal sizes: tall bars
    // of about 1/8 inch, 22 bars to the inch.
    Descriptor postnet;
    postnet.type = 0x18;
    postnet.modifier = 0x00;
    // One bar and one space take 1440 / 22, about 65.5 twips, so 63 modules come to about 2062
    // twips.
    const BarCodeShapes shapes = Encode(postnet, 0x80, ebcdic500("12345")).symbol.shapes;
    EXPECT_NEAR(shapes.height, 180.0, 15.0);
    // 32 bars (frame bars, five digits and the check digit) and 31 spaces of one module each.
    EXPECT_NEAR(shapes.width * 2.0 / 63.0, 1440.0 / 22.0, 3.0);
}

TEST(BarCodeSymbols, InterpretationIsShownBelowAboveOrNotAtAll)
{
    Descriptor d;
    d.moduleMils = 10;
    // These bars also serve the X'00' case below, which has the same descriptor and data and must
    // put its text below too.
    const BarCodeSymbol below = Encode(d, 0x20, ebcdic500("HRI")).symbol;
    ASSERT_EQ(below.shapes.texts.size(), 1u);
    EXPECT_EQ(below.shapes.texts[0].utf8, "HRI");
    EXPECT_GT(below.shapes.texts[0].y, BarsBottom(below.shapes));
    EXPECT_GT(Encode(d, 0x00, ebcdic500("HRI")).symbol.shapes.texts.at(0).y, BarsBottom(below.shapes));

    const BarCodeSymbol above = Encode(d, 0x40, ebcdic500("HRI")).symbol;
    ASSERT_EQ(above.shapes.texts.size(), 1u);
    // Text above gets a negative y, so y 0 is not the top of the whole drawing here.
    EXPECT_LT(above.shapes.texts[0].y, 0.0);
    EXPECT_TRUE(Encode(d, 0x80, ebcdic500("HRI")).symbol.shapes.texts.empty());

    // Only the interpretation: no bars, the text where it would be.
    const BarCodeSymbol suppressed = Encode(d, 0x04, ebcdic500("HRI")).symbol;
    EXPECT_TRUE(suppressed.shapes.boxes.empty());
    EXPECT_EQ(suppressed.shapes.texts.size(), 1u);
}

TEST(BarCodeSymbols, InterpretationTextFollowsAsteriskAndBracketFlags)
{
    Descriptor d;
    d.type = 0x01;
    d.modifier = 0x01;
    EXPECT_EQ(Encode(d, 0x00, ebcdic500("AB")).symbol.shapes.texts.at(0).utf8, "AB");
    // The asterisks are Code 39's start and stop characters; the X'10' flag decides whether the
    // text shows them.
    EXPECT_EQ(Encode(d, 0x10, ebcdic500("AB")).symbol.shapes.texts.at(0).utf8, "*AB*");
    d.modifier = 0x02;  // with the modulo 43 check digit: 10 + 11 is L
    EXPECT_EQ(Encode(d, 0x00, ebcdic500("AB")).symbol.shapes.texts.at(0).utf8, "ABL");

    const Bytes gs1 = ebcdic500("0109501101530003") + Bytes{0x8F} + ebcdic500("10AB12");
    d.type = 0x11;
    d.modifier = 0x04;
    // Modifier X'04' brackets the identifiers and X'03' does not; the X'8F' separator appears in
    // neither text.
    EXPECT_EQ(Encode(d, 0x00, gs1).symbol.shapes.texts.at(0).utf8, "(01)09501101530003(10)AB12");
    d.modifier = 0x03;
    EXPECT_EQ(Encode(d, 0x00, gs1).symbol.shapes.texts.at(0).utf8, "0109501101530003" "10AB12");
    // Blanks suppressed before encoding.
    d.modifier = 0x02;
    EXPECT_EQ(Encode(d, 0x02, ebcdic500("A B C")).symbol.shapes.texts.at(0).utf8, "ABC");
}

TEST(BarCodeSymbols, UpcADigitsAreCompressedToUpcE)
{
    struct Case {
        std::string upcA, upcE;  // manufacturer and product digits; the six digits of UPC-E
    };
    // 12000 and 00345 keep 12 and 345 and add the manufacturer's third digit, 0: 123450. 12300 and
    // 00045 keep 123 and 45 and add 3. 12340 and 00005 keep 1234 and 5 and add 4. 12345 and 00007
    // just append the 7.
    const Case cases[] = {
        {"1200000345", "123450"},   // manufacturer ending in 000 to 200
        {"1230000045", "123453"},   // manufacturer ending in 00
        {"1234000005", "123454"},   // manufacturer ending in 0
        {"1234500007", "123457"},   // product 5 to 9
        {"01234500007", "123457"},  // with the number system
        {"123456", "123456"},       // UPC-E digits already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upcA);
        Descriptor d;
        d.type = 0x05;
        d.modifier = 0x00;
        const BarCodeSymbol symbol = Encode(d, 0x00, ebcdic500(c.upcA)).symbol;
        ASSERT_EQ(symbol.status, BarCodeSymbol::Status::Drawn) << symbol.strError;
        std::string hri;
        // The digits may be spread over several texts, so they are joined first; the check below
        // then skips the number system digit in front.
        for (const BarCodeShapes::Text& text : symbol.shapes.texts)
            hri += text.utf8;
        EXPECT_EQ(hri.substr(1, 6), c.upcE);
    }
    Descriptor d;
    d.type = 0x05;
    d.modifier = 0x00;
    // 12345 does not end in zero and 67890 is not 5 to 9, so no rule can shorten the number.
    EXPECT_EQ(Encode(d, 0x00, ebcdic500("1234567890")).symbol.status, BarCodeSymbol::Status::Unencodable);
}

TEST(BarCodeSymbols, WideToNarrowRatioWidensTheWideElements)
{
    Descriptor d;
    d.type = 0x0C;  // Interleaved 2-of-5: libzint's wide elements are three modules
    d.modifier = 0x01;
    d.moduleMils = 10;
    const double standard = Encode(d, 0x80, ebcdic500("123456")).symbol.shapes.width;
    d.ratio = 30;
    // 30 reads as 3.0, the ratio libzint already draws, so the width stays.
    EXPECT_NEAR(Encode(d, 0x80, ebcdic500("123456")).symbol.shapes.width, standard, 0.01);
    d.ratio = 20;
    const BarCodeSymbol two = Encode(d, 0x80, ebcdic500("123456")).symbol;
    // At 3:1 six digits take 4 + 6 x 9 + 5 = 63 modules with start and stop; at 2:1 they take 4 +
    // 6 x 7 + 4 = 50, about 0.79 of the width.
    EXPECT_LT(two.shapes.width, standard * 0.85);
    // A 10 mil module is 14.4 twips, so a bar is one or two modules wide and none may keep three
    // (43.2).
    for (const BarCodeShapes::Box& box : two.shapes.boxes)
        EXPECT_TRUE(std::abs(box.width - 14.4) < 0.01 || std::abs(box.width - 28.8) < 0.01) << box.width;
}

TEST(Gs1ElementStrings, IdentifiersAreBracketedByTheirLengths)
{
    struct Case {
        std::string in;
        std::optional<std::string> out;
    };
    // Identifier 01 takes 14 digits, so without a separator the next identifier starts at the 17th
    // character. 21 and 10 vary in length and run to \x1D or the end. 3103 and 8005 have four
    // digits themselves and take six more. A separator at the very start is skipped. 01123 holds 3
    // of its 14 digits and gives nothing, not a partial result.
    const Case cases[] = {
        {"0109501101530003" "\x1D" "10AB12", "[01]09501101530003[10]AB12"},
        {"010950110153000310AB12", "[01]09501101530003[10]AB12"},  // a fixed length needs no separator
        {"3103000123" "21XYZ" "\x1D" "8005000365", "[3103]000123[21]XYZ[8005]000365"},
        {"\x1D" "00123456789012345678", "[00]123456789012345678"},
        {"01123", std::nullopt},       // cut short
        {"AB12", std::nullopt},        // no identifier
        {"10", std::nullopt},          // an identifier without data
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(BracketGs1ElementStrings(c.in), c.out);
    }
}

}  // namespace
