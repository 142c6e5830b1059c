#include "descriptions/values/ComputedValueLines.h"

#include <cmath>
#include <string>

#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/ValueFormatters.h"

namespace quillmark {

namespace {

using enum TextVariable;

constexpr std::uint8_t kDefaultModuleWidth = 0xFF;
// X'FFFF' as the decoder reduces it; its repeated divisions by 10 may miss
// the nearest double by a bit.
constexpr double kDefaultRatio = 6.5535;
constexpr double kRatioTolerance = 1e-9;

// "BCType": remembered for the modifiers after it; the name of the type, or
// nothing after the label for a type without one.
void WriteBarCodeType(DescriptionContext& c, const ElementValue& value)
{
    c.bytBarcodeType = static_cast<std::uint8_t>(value.AsLong());
    c.PropertyLine(c.Text(txtBarCodeType), BarcodeTypeName(c.bytBarcodeType).value_or(std::string_view{}));
}

// "BCModWidth": thousandths of an inch.
void WriteModuleWidth(DescriptionContext& c, const ElementValue& value)
{
    const std::string_view label = c.Text(txtModuleBarSpaceWidth);
    if (value.AsLong() == kDefaultModuleWidth) {
        c.PropertyLine(label, c.Text(txtDefault));
        return;
    }
    c.PropertyLine(label, c.FormatNumber(ElementValue(value.AsDouble() / 1000.0), "0.0###") + " " +
                              std::string(c.Text(txtInch)));
}

void WriteRatio(DescriptionContext& c, const ElementValue& value)
{
    const std::string_view label = c.Text(txtWideToNarrowRatio);
    if (std::abs(value.AsDouble() - kDefaultRatio) < kRatioTolerance)
        c.PropertyLine(label, c.Text(txtDefault));
    else
        c.PropertyLine(label, c.FormatNumber(value, "0.0###"));
}

// "RasterDataAlign": the label, a blank, the number of bytes.
void WriteRasterDataAlignment(DescriptionContext& c, const ElementValue& value)
{
    c.AppendProperty(c.strIndent + std::string(c.Text(txtDataBoundariesForRasterPatterns)) + " " +
                     c.PlainDecimal(value) + " Bytes" + std::string(PropertyMarker::CRLF));
}

struct ComputedLine {
    std::string_view element;
    void (*write)(DescriptionContext&, const ElementValue&);
};

constexpr ComputedLine kLines[] = {
    {"BCType", &WriteBarCodeType},
    {"BCMod", &WriteBarCodeModifier},
    {"BCModWidth", &WriteModuleWidth},
    {"BCRatio", &WriteRatio},
    {"RasterDataAlign", &WriteRasterDataAlignment},
    {"FieldDel", &WriteFieldDelimiter},
};

}  // namespace

bool WriteComputedValueLine(DescriptionContext& context, std::string_view element, const ElementValue& value)
{
    for (const ComputedLine& line : kLines) {
        if (line.element == element) {
            line.write(context, value);
            return true;
        }
    }
    return false;
}

}  // namespace quillmark
