/*
 * Turns raw numeric field values into display words: a length is converted to the chosen unit, and
 * colour and barcode codes are looked up in constant tables. The lookups scan their table and
 * return nothing for a code not listed, which leaves it to the caller what to show.
 * StandardColorName builds on StandardColor and turns that nothing into an empty text. No state is
 * kept between calls.
 */
#include "descriptions/ValueFormatters.h"

#include <array>

#include "descriptions/ValueText.h"

namespace quillmark {

namespace {

using enum TextVariable;

// The suffix brings its own leading space, as FormatMeasure appends it directly to the digits. The
// three pel rows differ only in their factor, so the text does not show which resolution was used.
struct MeasureUnit {
    double factor;  // units of this kind per inch
    ValueText suffix;
};

// By intDefaultMeasurement.
constexpr std::array<MeasureUnit, 7> kMeasureUnits{{
    {1.0, {" ", txtInch}},
    {2.54, " cm"},
    {25.4, " mm"},
    {72.0, {" ", txtPoint}},
    {240.0, " pels"},
    {300.0, " pels"},
    {600.0, " pels"},
}};

struct ColorEntry {
    std::int64_t value;
    TextVariable name;
};

// The X'FF..' forms share a name with the low values only from 0 to 6. X'0007' and X'FF07' have
// different names, as do X'0008' and X'FF08', so the high byte cannot simply be masked off. Values
// are compared as unsigned codes: -1 does not match X'FFFF'.
constexpr ColorEntry kStandardColors[] = {
    {0x0000, txtDrawingDefault}, {0xFF00, txtDrawingDefault},
    {0x0001, txtBlue2},          {0xFF01, txtBlue2},
    {0x0002, txtRed2},           {0xFF02, txtRed2},
    {0x0003, txtPinkMagenta},    {0xFF03, txtPinkMagenta},
    {0x0004, txtGreen2},         {0xFF04, txtGreen2},
    {0x0005, txtTurquoiseCyan},  {0xFF05, txtTurquoiseCyan},
    {0x0006, txtYellow2},        {0xFF06, txtYellow2},
    {0x0007, txtWhite2},
    {0x0008, txtBlack},
    {0x0009, txtDarkBlue},
    {0x000A, txtOrange2},
    {0x000B, txtPurple},
    {0x000C, txtDarkGreen},
    {0x000D, txtDarkTurquoise},
    {0x000E, txtMustard},
    {0x000F, txtGray2},
    {0x0010, txtBrown},
    {0xFF07, txtDeviceDefaultNormallyBlack},
    {0xFF08, txtColorOfPaper},
    {0xFFFF, txtDefault},
};

struct BarcodeEntry {
    std::int64_t type;
    std::string_view name;
};

// The codes have gaps (0x04, 0x0E to 0x10, 0x12 to 0x15, 0x19), so the table is searched by code,
// not indexed.
constexpr BarcodeEntry kBarcodeTypes[] = {
    {0x01, "Code 39 (3-of-9 Code), AIM(TM) USS-39"},
    {0x02, "MSI (modified Plessey code)"},
    {0x03, "UPC/CGPC--Version A"},
    {0x05, "UPC/CGPC--Version E"},
    {0x06, "UPC--Two-digit Supplemental (Periodicals)"},
    {0x07, "UPC--Five-digit Supplemental (Paperbacks)"},
    {0x08, "EAN-8 (includes JAN-short)"},
    {0x09, "EAN-13 (includes JAN-standard)"},
    {0x0A, "Industrial 2-of-5"},
    {0x0B, "Matrix 2-of-5"},
    {0x0C, "Interleaved 2-of-5, AIM USS-I 2/5"},
    {0x0D, "Codabar, 2-of-7, AIM USS-Codabar"},
    {0x11, "Code 128, AIM USS-128"},
    {0x16, "EAN Two-digit Supplemental"},
    {0x17, "EAN Five-digit Supplemental"},
    {0x18, "POSTNET"},
    {0x1A, "RM4SCC"},
    {0x1B, "Japan Postal Bar Code"},
    {0x1C, "Data Matrix (2D bar code)"},
    {0x1D, "MaxiCode (2D bar code)"},
    {0x1E, "PDF417 (2D bar code)"},
    {0x1F, "Australia Post Bar Code"},
    {0x20, "QR Code (2D bar code)"},
    {0x21, "Code 93"},
    {0x22, "USPS Intelligent Mail Barcode"},
    {0x23, "Royal Mail Red Tag"},
    {0x24, "GS1 DataBar"},
    {0x25, "Royal Mail Mailmark"},
};

}  // namespace

std::string FormatMeasure(std::int32_t value, std::int32_t unitsPerInch, std::int16_t intDefaultMeasurement,
                          const TextVariables& texts, const NumberSeparators& separators)
{
    // A zero divisor would give infinity or NaN below, not a length.
    if (unitsPerInch == 0)
        return {};
    const double inches = static_cast<double>(value) / static_cast<double>(unitsPerInch);
    // Tested before the cast to std::size_t, which would turn -1 into a huge index.
    const bool known = intDefaultMeasurement >= 0 && intDefaultMeasurement < static_cast<std::int16_t>(kMeasureUnits.size());
    float number = 0.0f;
    const MeasureUnit* unit = nullptr;
    if (known) {
        unit = &kMeasureUnits[static_cast<std::size_t>(intDefaultMeasurement)];
        // 7200 units at 1440 per inch are 5 inches; times 240 that gives 1200, written "1,200
        // pels". From 65,536 up, neighbouring floats lie at least 1/128 apart, so the four
        // decimals are no longer exact.
        number = static_cast<float>(inches * unit->factor);
    }
    // The pattern shows no decimal separator for a whole number, so nothing
    // trails the digits.
    std::string text = FormatNumber(number, "#,##0.####", separators);
    if (unit != nullptr)
        text += unit->suffix.Compose(texts);
    return text;
}

std::optional<TextVariable> StandardColor(std::int64_t value)
{
    for (const ColorEntry& entry : kStandardColors) {
        if (entry.value == value)
            return entry.name;
    }
    return std::nullopt;
}

std::string_view StandardColorName(std::int64_t value, const TextVariables& texts)
{
    const std::optional<TextVariable> name = StandardColor(value);
    return name ? texts[*name] : std::string_view{};
}

std::optional<std::string_view> BarcodeTypeName(std::int64_t type)
{
    for (const BarcodeEntry& entry : kBarcodeTypes) {
        if (entry.type == type)
            return entry.name;
    }
    return std::nullopt;
}

}  // namespace quillmark
