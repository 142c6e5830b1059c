/*
 * Turns a bar code descriptor and one data field into shapes in twips, with libzint doing the
 * encoding. The two Read functions decode raw bytes into structures, and EncodeBarCode combines
 * them. It looks up the symbology, strips the 2D parameters, converts the data to text, reshapes
 * it where the symbology calls for that, encodes it, and copies the vector output into
 * BarCodeShapes. ZintInput carries the intermediate state and each step edits it in place, so the
 * order of steps matters. Failures are reported through the status and error text of the result.
 */
#include "viewengine/BarCodeSymbol.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "codepages/UnicodeText.h"
#include "descriptions/ValueFormatters.h"
#include "viewengine/BarCodeSymbologies.h"
#include "viewengine/FieldBytes.h"
#include "viewengine/Gs1ElementStrings.h"
#include "viewengine/OcaColors.h"

namespace quillmark {

namespace {

using namespace field_bytes;

// An inch has 1440 twips and 1000 mils, so the default 13 mil module is 18.72 twips wide.
constexpr double kTwipsPerMil = 1.44;
constexpr std::uint8_t kEbcdicBlank = 0x40;
constexpr std::uint8_t kEbcdicFnc1 = 0x8F;  // FNC1 in the data of UCC/EAN 128
constexpr std::uint8_t kEbcdicGroupSeparator = 0x1D;
constexpr std::uint8_t kControlEbcdic = 0x80;  // 2D control flags: the data are EBCDIC

// Module width when the descriptor leaves it to the printer, in mils.
double DefaultModuleMils(BarCodeForm form)
{
    // Values are in mils. A postal bar of 22 mils with an equal space after it repeats every 44
    // mils, which gives 1000 / 44 or about 22.7 bars to the inch.
    switch (form) {
    case BarCodeForm::Postal: return 22.0;  // about 22 bars to the inch
    case BarCodeForm::Matrix: return 20.0;
    default: return 13.0;
    }
}

// Data Matrix sizes (rows, columns) in the order of libzint's size option.
struct MatrixSize {
    int rows, columns;
};
// The position in this table plus one is the option value, so entries must not be reordered: 10 by
// 10 is 1, 144 by 144 is 24, and the rectangular sizes start with 8 by 18 at 25.
constexpr MatrixSize kDataMatrixSizes[] = {
    {10, 10}, {12, 12}, {14, 14}, {16, 16}, {18, 18}, {20, 20}, {22, 22}, {24, 24}, {26, 26}, {32, 32},
    {36, 36}, {40, 40}, {44, 44}, {48, 48}, {52, 52}, {64, 64}, {72, 72}, {80, 80}, {88, 88}, {96, 96},
    {104, 104}, {120, 120}, {132, 132}, {144, 144}, {8, 18}, {8, 32}, {12, 26}, {12, 36}, {16, 36}, {16, 48},
};

// ZBarcode_Delete also frees the vector lists hanging off the symbol, so shapes have to be copied
// out while the owning pointer is alive.
struct ZintSymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, ZintSymbolDeleter>;

// What libzint gets for one symbol.
struct ZintInput {
    std::string source;
    int inputMode = UNICODE_MODE;
    // The meaning of the three options depends on the symbology. For Data Matrix option2 is the
    // size, for PDF417 the columns and for QR Code the version; zero there leaves the choice to
    // libzint.
    int option1 = 0, option2 = 0, option3 = 0;
    std::string primary;
    // A count below 2 means the symbol stands alone and is not part of a structured append series.
    int structIndex = 0, structCount = 0;
    std::string structId;
    bool readerInit = false;
};

std::string Text(std::span<const std::uint8_t> bytes, bool ebcdic)
{
    // EBCDIC data are read as code page 500. If the conversion yields nothing, the bytes are
    // passed on unchanged.
    if (ebcdic)
        if (std::optional<std::string> text = CodepageBytesToUtf8(500, bytes))
            return *text;
    return std::string(bytes.begin(), bytes.end());
}

// UPC-A digits (number system 0, or without it) compressed to the six
// digits of UPC-E; the data unchanged when they do not compress.
std::string CompressUpcE(const std::string& digits)
{
    // Works on ten digits, five for the manufacturer and five for the product. Eleven digits are
    // accepted only with a leading 0, which is dropped; other lengths and non-digits return the
    // input as it came.
    std::string d = digits;
    if (d.size() == 11 && d[0] == '0')
        d.erase(0, 1);
    if (d.size() != 10 || !std::ranges::all_of(d, [](char c) { return c >= '0' && c <= '9'; }))
        return digits;
    const std::string_view m(d.data(), 5), p(d.data() + 5, 5);
    // The first matching rule wins, and the last digit written tells which one it was. 12100 00345
    // becomes 123451. 12100 00045 would pass the next test too, but has to be caught here and
    // becomes 120451.
    if (m.substr(3) == "00" && m[2] <= '2' && p.substr(0, 2) == "00")
        return std::string(m.substr(0, 2)) + std::string(p.substr(2)) + m[2];
    // 12300 00045 becomes 123453: three manufacturer digits, two product digits and the marker 3.
    if (m.substr(3) == "00" && p.substr(0, 3) == "000")
        return std::string(m.substr(0, 3)) + std::string(p.substr(3)) + '3';
    // 12340 00005 becomes 123454: four manufacturer digits, one product digit and the marker 4.
    if (m[4] == '0' && p.substr(0, 4) == "0000")
        return std::string(m.substr(0, 4)) + p[4] + '4';
    // 12345 00006 becomes 123456. The product digit is itself the marker here, so it must be 5 to
    // 9 to stay distinct from the rules above.
    if (p.substr(0, 4) == "0000" && p[4] >= '5')
        return std::string(m) + p[4];
    return digits;
}

// MaxiCode modes 2 and 3 carry the postal code, country and class of
// service first (after the optional "[)>" RS "01" GS "yy" header); libzint
// takes them apart from the rest of the message.
void SplitMaxiCodePrimary(ZintInput& in)
{
    std::string header;
    std::string rest = in.source;
    // The literal is in two pieces because a hex escape takes in every hex digit that follows;
    // joined, \x1E would swallow the 01.
    static constexpr std::string_view kHeader = "[)>\x1E" "01\x1D";
    if (rest.starts_with(kHeader) && rest.size() >= kHeader.size() + 2) {
        header = rest.substr(0, kHeader.size() + 2);
        rest.erase(0, kHeader.size() + 2);
    }
    std::string fields[3];
    std::size_t at = 0;
    for (std::string& field : fields) {
        const std::size_t end = rest.find('\x1D', at);
        // All three fields must end in a group separator. When one does not, the function leaves
        // before it has changed the input, and the whole message stays in source.
        if (end == std::string::npos)
            return;
        field = rest.substr(at, end - at);
        at = end + 1;
    }
    // Fields 841706672, 840 and 001 become the primary string 841706672840001. The header goes
    // back in front of what follows the third separator, so the secondary message keeps its
    // envelope.
    in.primary = fields[0] + fields[1] + fields[2];
    in.source = header + rest.substr(at);
}

// The parameters that stand before the data of 2D symbols; false when the
// data end inside them.
bool ReadSymbolParameters(const BarCodeSymbology& symbology, std::span<const std::uint8_t>& bytes, bool& ebcdic,
                          ZintInput& in)
{
    // Each case checks the length before it reads, and moves the span past its parameters only on
    // success. Symbologies without a case keep the caller's span and its EBCDIC default.
    const auto need = [&](std::size_t n) { return bytes.size() >= n; };
    switch (symbology.zint) {
    case BARCODE_DATAMATRIX: {
        if (!need(10))
            return false;
        const int columns = static_cast<int>(U16(bytes, 1)), rows = static_cast<int>(U16(bytes, 3));
        // A size that is not in the table leaves option2 at the table default of 0, and libzint
        // picks the smallest fitting size.
        for (std::size_t k = 0; k < std::size(kDataMatrixSizes); ++k)
            if (kDataMatrixSizes[k].rows == rows && kDataMatrixSizes[k].columns == columns)
                in.option2 = static_cast<int>(k) + 1;
        in.structIndex = bytes[5];
        in.structCount = bytes[6];
        if (in.structCount >= 2)
            in.structId = std::to_string(bytes[7]) + " " + std::to_string(bytes[8]);
        // The GS1 mode set here later makes EncodeBarCode bracket the element strings, although
        // the symbology entry does not carry kGs1Data.
        if ((bytes[9] & 0x80) != 0)
            in.inputMode = GS1_MODE | GS1NOCHECK_MODE;
        in.readerInit = (bytes[9] & 0x20) != 0;
        ebcdic = (bytes[0] & kControlEbcdic) != 0;
        bytes = bytes.subspan(10);
        return true;
    }
    case BARCODE_MAXICODE:
        if (!need(5))
            return false;
        // Modes outside 2 to 6 fall back to mode 4, the standard symbol without a postal primary
        // message.
        in.option1 = bytes[1] >= 2 && bytes[1] <= 6 ? bytes[1] : 4;
        in.structIndex = bytes[2];
        in.structCount = bytes[3];
        ebcdic = (bytes[0] & kControlEbcdic) != 0;
        bytes = bytes.subspan(5);
        return true;
    case BARCODE_PDF417:
    case BARCODE_PDF417COMP: {
        if (!need(6))
            return false;
        in.option2 = bytes[1] <= 30 ? bytes[1] : 0;
        in.option3 = bytes[2] >= 3 && bytes[2] <= 90 ? bytes[2] : 0;
        // Security levels 0 to 8 are passed on; -1 lets libzint choose, since 0 is itself a valid
        // level.
        in.option1 = bytes[3] <= 8 ? bytes[3] : -1;
        // Two bytes give the length of a further block before the data. With a length of 10, the
        // data start at offset 16, and a field shorter than that is refused.
        const std::size_t macro = U16(bytes, 4);
        if (!need(6 + macro))
            return false;
        ebcdic = (bytes[0] & kControlEbcdic) != 0;
        bytes = bytes.subspan(6 + macro);
        return true;
    }
    case BARCODE_QRCODE:
        if (!need(8))
            return false;
        in.option2 = bytes[1] <= 40 ? bytes[1] : 0;
        // The descriptor counts error correction levels from 0 and libzint from 1, so 0 to 3
        // become 1 to 4. Zero means automatic.
        in.option1 = bytes[2] <= 3 ? bytes[2] + 1 : 0;
        in.structIndex = bytes[3];
        in.structCount = bytes[4];
        if (in.structCount >= 2)
            in.structId = std::to_string(bytes[5]);
        if ((bytes[6] & 0x80) != 0)
            in.inputMode = GS1_MODE | GS1NOCHECK_MODE;
        ebcdic = (bytes[0] & kControlEbcdic) != 0;
        bytes = bytes.subspan(8);
        return true;
    default:
        return true;
    }
}

// The element widths of a two-width symbol set to the wide-to-narrow ratio:
// the bars and spaces of the tallest row of boxes, the boxes around them
// stretched or moved along. Returns the factor by which the symbol widened.
double ApplyRatio(BarCodeShapes& shapes, double ratio)
{
    // These pointers refer into shapes.boxes, so no box may be added or removed until the function
    // ends.
    std::vector<BarCodeShapes::Box*> bars;
    double tallest = 0.0;
    for (const BarCodeShapes::Box& box : shapes.boxes)
        tallest = std::max(tallest, box.height);
    double left = 0.0, right = 0.0;
    // Boxes at least nine tenths as high as the tallest count as bars; lower ones, such as
    // horizontal bearer bars, are handled after the bars have moved.
    for (BarCodeShapes::Box& box : shapes.boxes)
        if (box.height >= tallest * 0.9)
            bars.push_back(&box);
    if (bars.size() < 2)
        return 1.0;
    std::ranges::sort(bars, {}, [](const BarCodeShapes::Box* b) { return b->x; });
    left = bars.front()->x;
    right = bars.back()->x + bars.back()->width;
    double narrow = bars.front()->width;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        narrow = std::min(narrow, bars[k]->width);
        if (k + 1 < bars.size()) {
            const double gap = bars[k + 1]->x - bars[k]->x - bars[k]->width;
            // Gaps up to 0.01 module are rounding between touching bars. Counting them would make
            // the narrow width almost zero.
            if (gap > 0.01)
                narrow = std::min(narrow, gap);
        }
    }
    if (narrow <= 0.0)
        return 1.0;
    // With a narrow width of 1 and a ratio of 3, an element 2 wide becomes 3, while one up to 1.5
    // keeps its width.
    const auto widen = [&](double w) { return w > narrow * 1.5 ? narrow * ratio : w; };
    double x = left;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        // The gap has to be measured before this bar is changed; the next bar still has its old
        // position, as the loop runs left to right. Bars at 0 to 1 and 2 to 4 with ratio 3 end at
        // 0 to 1 and 2 to 5, a factor of 1.25.
        const double gap = k + 1 < bars.size() ? bars[k + 1]->x - bars[k]->x - bars[k]->width : 0.0;
        bars[k]->x = x;
        bars[k]->width = widen(bars[k]->width);
        x += bars[k]->width + (gap > 0.01 ? widen(gap) : gap);
    }
    const double newRight = x;
    const double factor = (newRight - left) / (right - left);
    for (BarCodeShapes::Box& box : shapes.boxes) {
        if (box.height >= tallest * 0.9 && std::ranges::find(bars, &box) != bars.end())
            continue;
        // A box wider than half the symbol spans the bars and grows by the added width. A narrower
        // one at the right edge only moves, and one on the left stays.
        if (box.width > (right - left) * 0.5)
            box.width = box.width - (right - left) + (newRight - left);
        else if (box.x >= right - 0.01)
            box.x += newRight - right;
    }
    for (BarCodeShapes::Text& text : shapes.texts)
        text.x = left + (text.x - left) * factor;
    return factor;
}

void EraseAll(std::string& text, std::string_view characters)
{
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
}

}  // namespace

std::optional<BarCodeDescriptor> ReadBarCodeDescriptor(std::span<const std::uint8_t> d)
{
    // The fixed part is 14 bytes. Every later field is read only if the descriptor is long enough
    // to hold it, and otherwise gets its default value.
    if (d.size() < 14)
        return std::nullopt;
    BarCodeDescriptor out;
    out.unitX = TwipsPerUnit(U8(d, 0), U16(d, 2));
    out.unitY = TwipsPerUnit(U8(d, 0), U16(d, 4));
    // A scale that is not positive would collapse or mirror all dimensions, so one twip per unit
    // is used.
    if (out.unitX <= 0.0)
        out.unitX = 1.0;
    if (out.unitY <= 0.0)
        out.unitY = 1.0;
    out.spaceWidth = U16(d, 6) * out.unitX;
    out.spaceHeight = U16(d, 8) * out.unitY;
    out.symbolWidth = U16(d, 10) * out.unitX;
    out.type = U8(d, 12);
    out.modifier = U8(d, 13);
    out.fontLid = d.size() > 14 ? U8(d, 14) : 0xFF;
    out.color = d.size() >= 17 ? static_cast<std::uint16_t>(U16(d, 15)) : 0xFFFF;
    out.moduleMils = d.size() > 17 ? U8(d, 17) : 0xFF;
    out.elementHeight = d.size() >= 20 ? static_cast<std::uint16_t>(U16(d, 18)) : 0xFFFF;
    out.heightMultiplier = d.size() > 20 ? U8(d, 20) : 1;
    // The ratio in tenths or hundredths: divided by 10 while above 10.
    const std::uint32_t stored = d.size() >= 23 ? U16(d, 21) : 0xFFFF;
    // 250 goes through 25 to 2.5, and 30 becomes 3. Both 0 and X'FFFF' leave the ratio at 0, which
    // keeps the widths libzint produced.
    if (stored != 0xFFFF && stored != 0) {
        double ratio = stored;
        while (ratio > 10.0)
            ratio /= 10.0;
        out.ratio = ratio;
    }
    return out;
}

std::optional<BarCodeData> ReadBarCodeData(std::span<const std::uint8_t> d)
{
    if (d.size() < 5)
        return std::nullopt;
    BarCodeData out;
    const std::uint8_t flags = d[0];
    out.hri = (flags & 0x80) == 0;
    // The bit for above is tested first, so it wins when both position bits are set.
    out.hriPosition = (flags & 0x40) != 0 ? 2 : (flags & 0x20) != 0 ? 1 : 0;
    out.asterisk = (flags & 0x10) != 0;
    out.suppressSymbol = (flags & 0x04) != 0;
    out.suppressBlanks = (flags & 0x02) != 0;
    out.originX = U16(d, 1);
    out.originY = U16(d, 3);
    // This is a view into the caller's field, not a copy, so the field must outlive the returned
    // structure. It is empty for a field of exactly five bytes.
    out.bytes = d.subspan(5);
    return out;
}

BarCodeSymbol EncodeBarCode(const BarCodeDescriptor& descriptor, const BarCodeData& data)
{
    BarCodeSymbol out;
    out.color = StandardOcaColor(descriptor.color);
    const std::optional<std::string_view> name = BarcodeTypeName(descriptor.type);
    char hex[8];
    std::snprintf(hex, sizeof hex, "X'%02X'", descriptor.type);
    out.strName = name ? std::string(*name) : "type " + std::string(hex);
    const BarCodeSymbology* symbology = FindBarCodeSymbology(descriptor.type, descriptor.modifier);
    if (symbology == nullptr) {
        char modifier[8];
        std::snprintf(modifier, sizeof modifier, "X'%02X'", descriptor.modifier);
        out.status = BarCodeSymbol::Status::Unsupported;
        out.strError = "Bar codes of type " + std::string(hex) + (name ? " (" + std::string(*name) + ")" : "") +
                       " with modifier " + modifier + " cannot be drawn; they are shown as boxes.";
        return out;
    }

    // ---- The data as libzint takes them ----
    ZintInput in;
    in.option2 = symbology->option2;
    std::span<const std::uint8_t> bytes = data.bytes;
    // Only 2D parameters can say that the data are not EBCDIC; the other symbologies keep this
    // default.
    bool ebcdic = true;
    if (!ReadSymbolParameters(*symbology, bytes, ebcdic, in)) {
        out.status = BarCodeSymbol::Status::Unencodable;
        out.strError = "the data end inside the symbol parameters";
        return out;
    }
    // Blanks are removed from a copy made after the parameters were cut off, since a parameter
    // byte could have the value of a blank.
    std::vector<std::uint8_t> held(bytes.begin(), bytes.end());
    if (data.suppressBlanks)
        std::erase(held, ebcdic ? kEbcdicBlank : std::uint8_t{' '});
    // The replacement must come before the text conversion, where code page 500 would turn X'8F'
    // into an ordinary character. A leading FNC1 is dropped because libzint puts the one that
    // opens a GS1 symbol there itself.
    if ((symbology->extras & kGs1Data) != 0 && ebcdic) {
        std::ranges::replace(held, kEbcdicFnc1, kEbcdicGroupSeparator);
        if (!held.empty() && held.front() == kEbcdicGroupSeparator)
            held.erase(held.begin());
    }
    in.source = Text(held, ebcdic);
    // Data that are not EBCDIC need not be valid UTF-8, so libzint takes them byte by byte. A GS1
    // mode set by the parameters is kept.
    if (!ebcdic && in.inputMode == UNICODE_MODE)
        in.inputMode = DATA_MODE;
    if ((symbology->extras & kCompressUpcE) != 0)
        in.source = CompressUpcE(in.source);
    // libzint expects a dash between the 20-digit tracking code and the routing code: 31 digits
    // become 20, a dash and 11. Exactly 20 digits have no routing code and get no dash.
    if (symbology->zint == BARCODE_USPS_IMAIL && in.source.size() > 20 && in.source.find('-') == std::string::npos)
        in.source.insert(20, "-");
    if (symbology->zint == BARCODE_MAXICODE && (in.option1 == 2 || in.option1 == 3))
        SplitMaxiCodePrimary(in);
    if ((symbology->extras & kGs1Data) != 0 || (in.inputMode & GS1_MODE) != 0) {
        const std::optional<std::string> bracketed = BracketGs1ElementStrings(in.source);
        if (!bracketed) {
            out.status = BarCodeSymbol::Status::Unencodable;
            out.strError = "the data are no GS1 element strings";
            return out;
        }
        in.source = *bracketed;
        in.inputMode = GS1_MODE | GS1NOCHECK_MODE;
    }

    // ---- Dimensions ----
    const bool moduleGiven = descriptor.moduleMils != 0xFF && descriptor.moduleMils != 0;
    double module = (moduleGiven ? descriptor.moduleMils : DefaultModuleMils(symbology->form)) * kTwipsPerMil;
    double barHeight = 0.0;  // twips; 0 for libzint's own height
    // 240 units with a multiplier of 2 at one twip per unit give 480 twips. A multiplier of 0
    // counts as 1.
    if (descriptor.elementHeight != 0xFFFF && descriptor.elementHeight != 0)
        barHeight = descriptor.elementHeight * std::max<int>(descriptor.heightMultiplier, 1) * descriptor.unitY;

    // Each call builds a fresh symbol. Callers recognise success by its vector being set and find
    // the reason for a failure in errtxt.
    const auto encode = [&](int option2) -> ZintSymbol {
        ZintSymbol symbol(ZBarcode_Create());
        if (!symbol)
            return symbol;
        zint_symbol& s = *symbol;
        s.symbology = symbology->zint;
        s.input_mode = in.inputMode;
        s.option_1 = in.option1;
        s.option_2 = option2;
        s.option_3 = in.option3;
        s.scale = 0.5f;  // vector units of one module
        s.show_hrt = data.hri ? 1 : 0;
        s.output_options = BARCODE_NO_QUIET_ZONES | (in.readerInit ? READER_INIT : 0);
        if ((symbology->extras & (kBearerBox | kBearerBind)) != 0) {
            s.output_options |= (symbology->extras & kBearerBox) != 0 ? BARCODE_BOX : BARCODE_BIND;
            s.border_width = 2;
        }
        // libzint takes heights in modules, hence the division. For stacked symbols the height is
        // that of one row, which HEIGHTPERROW_MODE tells libzint.
        if (symbology->form == BarCodeForm::Stacked && barHeight > 0.0) {
            s.input_mode |= HEIGHTPERROW_MODE;
            s.height = static_cast<float>(barHeight / module);
        } else if (symbology->form != BarCodeForm::Matrix && symbology->form != BarCodeForm::Stacked) {
            if (barHeight > 0.0)
                s.height = static_cast<float>(barHeight / module);
            else if ((symbology->extras & kShortHeight) != 0)
                s.height = 13.0f;
            else
                s.output_options |= COMPLIANT_HEIGHT;  // the symbology's standard height, where it has one
        }
        // An index outside 1 to count would make libzint reject the symbol, so such a symbol is
        // encoded without the series information.
        if (in.structCount >= 2 && in.structIndex >= 1 && in.structIndex <= in.structCount) {
            s.structapp.index = in.structIndex;
            s.structapp.count = in.structCount;
            // The copy stops one byte short, so the zero that ZBarcode_Create left in the last
            // byte still ends the string.
            std::strncpy(s.structapp.id, in.structId.c_str(), sizeof s.structapp.id - 1);
        }
        std::strncpy(s.primary, in.primary.c_str(), sizeof s.primary - 1);
        const int rc = ZBarcode_Encode(&s, reinterpret_cast<const unsigned char*>(in.source.data()),
                                       static_cast<int>(in.source.size()));
        // Codes below ZINT_ERROR are warnings, and the symbol is still laid out.
        if (rc < ZINT_ERROR && ZBarcode_Buffer_Vector(&s, 0) >= ZINT_ERROR)
            std::strncpy(s.errtxt, "the symbol could not be laid out", sizeof s.errtxt - 1);
        return symbol;
    };

    ZintSymbol symbol;
    if ((symbology->extras & kRowsFromModifier) != 0) {
        // The fewest columns that keep the symbol within its rows; a data row
        // and the three separator rows under it make four rows of libzint's.
        const int rows = descriptor.modifier - 16;
        // Modifier X'12' allows 2 rows and X'1B' allows 11. Three data rows are 9 rows in libzint,
        // and (9 + 3) / 4 gives 3 again. A failed encoding ends the search; if no width fits, the
        // symbol with 11 columns is kept.
        for (int columns = 1; columns <= 11; ++columns) {
            symbol = encode(columns);
            if (!symbol || symbol->vector == nullptr || (symbol->rows + 3) / 4 <= rows)
                break;
        }
    } else {
        symbol = encode(in.option2);
    }
    if (!symbol || symbol->vector == nullptr) {
        out.status = BarCodeSymbol::Status::Unencodable;
        out.strError = symbol ? std::string(symbol->errtxt) : std::string("libzint could not create a symbol");
        return out;
    }

    // ---- Shapes in modules, then in twips from the bars' top left ----
    const zint_vector& vector = *symbol->vector;
    BarCodeShapes& shapes = out.shapes;
    // The bounds start inverted so that the first shape sets them. Texts do not extend them,
    // because the origin is the corner of the bars.
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    const auto extend = [&](double x0, double y0, double x1, double y1) {
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    };
    for (const zint_vector_rect* r = vector.rectangles; r != nullptr; r = r->next) {
        if (r->colour == 8)  // white
            continue;
        shapes.boxes.push_back({r->x, r->y, r->width, r->height});
        extend(r->x, r->y, r->x + r->width, r->y + r->height);
    }
    for (const zint_vector_hexagon* h = vector.hexagons; h != nullptr; h = h->next) {
        shapes.hexagons.push_back({h->x, h->y, h->diameter, h->rotation});
        extend(h->x - h->diameter / 2, h->y - h->diameter / 2, h->x + h->diameter / 2, h->y + h->diameter / 2);
    }
    for (const zint_vector_circle* c = vector.circles; c != nullptr; c = c->next) {
        shapes.rings.push_back({c->x, c->y, c->diameter, c->width, c->colour != 0});
        // The line of a ring is centred on its diameter, so half its width lies outside: diameter
        // 10 and width 2 reach 6 from the centre.
        const double r = (c->diameter + c->width) / 2;
        extend(c->x - r, c->y - r, c->x + r, c->y + r);
    }
    for (const zint_vector_string* t = vector.strings; t != nullptr; t = t->next) {
        std::string text = t->text != nullptr ? reinterpret_cast<const char*>(t->text) : "";
        if (descriptor.type == 0x01 && !data.asterisk)
            EraseAll(text, "*");
        if ((symbology->extras & kHriWithoutParens) != 0)
            EraseAll(text, "()");
        shapes.texts.push_back({t->x, t->y, t->fsize, t->halign, text});
    }
    // Without any shape the bounds are still inverted, and subtracting them would give huge
    // coordinates.
    if (minX > maxX) {
        minX = minY = 0.0;
        maxX = maxY = 0.0;
    }
    shapes.width = maxX - minX;
    if (symbology->form == BarCodeForm::TwoWidth && descriptor.ratio >= 1.0)
        shapes.width *= ApplyRatio(shapes, descriptor.ratio);
    // The desired width applies only when no module width was given. It is divided by the width
    // after the ratio was applied: 2880 twips over 144 modules make a module of 20 twips.
    if (!moduleGiven && descriptor.symbolWidth > 0.0 && shapes.width > 0.0)
        module = descriptor.symbolWidth / shapes.width;

    // The interpretation above the bars keeps the gap it had below them.
    if (data.hriPosition == 2)
        for (BarCodeShapes::Text& text : shapes.texts) {
            // Three quarters of the font size stand for the height of the characters above the
            // baseline. With bars from 0 to 50, size 8 and baseline 58, the gap is 2 and the new
            // baseline is -2.
            const double gap = text.y - text.size * 0.75 - maxY;
            text.y = minY - gap;
        }
    // Up to here all coordinates are in modules. These loops move the origin to the bars' top left
    // and scale to twips; text above the bars ends up with a negative y.
    for (BarCodeShapes::Box& box : shapes.boxes)
        box = {(box.x - minX) * module, (box.y - minY) * module, box.width * module, box.height * module};
    for (BarCodeShapes::Hexagon& h : shapes.hexagons)
        h = {(h.x - minX) * module, (h.y - minY) * module, h.diameter * module, h.rotation};
    for (BarCodeShapes::Ring& r : shapes.rings)
        r = {(r.x - minX) * module, (r.y - minY) * module, r.diameter * module, r.width * module, r.background};
    for (BarCodeShapes::Text& t : shapes.texts)
        t = {(t.x - minX) * module, (t.y - minY) * module, t.size * module, t.halign, t.utf8};
    shapes.width *= module;
    shapes.height = (maxY - minY) * module;
    // The shapes are cleared only now because the text positions, width and height were derived
    // from them, and those remain in the result.
    if (data.suppressSymbol) {
        shapes.boxes.clear();
        shapes.hexagons.clear();
        shapes.rings.clear();
    }
    return out;
}

}  // namespace quillmark
