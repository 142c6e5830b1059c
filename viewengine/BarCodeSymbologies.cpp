#include "viewengine/BarCodeSymbologies.h"

#include <zint.h>

namespace quillmark {

namespace {

using enum BarCodeForm;

constexpr std::uint8_t kAny = 0xFF;

// Bar code types in the order of their numbers; where the modifier chooses
// the symbology or its check digits, one row per modifier range. A type that
// is not here, or a modifier outside its rows, is not drawn.
constexpr BarCodeSymbology kSymbologies[] = {
    // Code 39: 1 without, 2 with check digit, 3 and 4 with bearer bars.
    {0x01, 1, 1, BARCODE_CODE39, 0, TwoWidth, 0},
    {0x01, 2, 2, BARCODE_CODE39, 1, TwoWidth, 0},
    {0x01, 3, 3, BARCODE_CODE39, 0, TwoWidth, kBearerBox},
    {0x01, 4, 4, BARCODE_CODE39, 0, TwoWidth, kBearerBind},
    // MSI: 1 no check digit; 2 modulo 10; 3 modulo 11; 4 NCR modulo 11 and
    // modulo 10; 5 modulo 10 twice; 6 modulo 11 and modulo 10; 7 NCR modulo 11.
    {0x02, 1, 1, BARCODE_MSI_PLESSEY, 0, TwoWidth, 0},
    {0x02, 2, 2, BARCODE_MSI_PLESSEY, 1, TwoWidth, 0},
    {0x02, 3, 3, BARCODE_MSI_PLESSEY, 3, TwoWidth, 0},
    {0x02, 4, 4, BARCODE_MSI_PLESSEY, 6, TwoWidth, 0},
    {0x02, 5, 5, BARCODE_MSI_PLESSEY, 2, TwoWidth, 0},
    {0x02, 6, 6, BARCODE_MSI_PLESSEY, 4, TwoWidth, 0},
    {0x02, 7, 7, BARCODE_MSI_PLESSEY, 5, TwoWidth, 0},
    {0x03, 0, kAny, BARCODE_UPCA, 0, Retail, 0},
    {0x05, 0, kAny, BARCODE_UPCE, 0, Retail, kCompressUpcE},
    {0x06, 0, kAny, BARCODE_EANX, 0, Retail, 0},
    {0x07, 0, kAny, BARCODE_EANX, 0, Retail, 0},
    {0x08, 0, kAny, BARCODE_EANX, 0, Retail, 0},
    {0x09, 0, kAny, BARCODE_EANX, 0, Retail, 0},
    // Industrial, Matrix and Interleaved 2-of-5, Codabar: as Code 39.
    {0x0A, 1, 1, BARCODE_C25IND, 0, TwoWidth, 0},
    {0x0A, 2, 2, BARCODE_C25IND, 1, TwoWidth, 0},
    {0x0A, 3, 3, BARCODE_C25IND, 0, TwoWidth, kBearerBox},
    {0x0A, 4, 4, BARCODE_C25IND, 0, TwoWidth, kBearerBind},
    {0x0B, 1, 1, BARCODE_C25STANDARD, 0, TwoWidth, 0},
    {0x0B, 2, 2, BARCODE_C25STANDARD, 1, TwoWidth, 0},
    {0x0B, 3, 3, BARCODE_C25STANDARD, 0, TwoWidth, kBearerBox},
    {0x0B, 4, 4, BARCODE_C25STANDARD, 0, TwoWidth, kBearerBind},
    {0x0C, 1, 1, BARCODE_C25INTER, 0, TwoWidth, 0},
    {0x0C, 2, 2, BARCODE_C25INTER, 1, TwoWidth, 0},
    {0x0C, 3, 3, BARCODE_C25INTER, 0, TwoWidth, kBearerBox},
    {0x0C, 4, 4, BARCODE_C25INTER, 0, TwoWidth, kBearerBind},
    {0x0D, 1, 1, BARCODE_CODABAR, 0, TwoWidth, 0},
    {0x0D, 2, 2, BARCODE_CODABAR, 1, TwoWidth, 0},
    {0x0D, 3, 3, BARCODE_CODABAR, 0, TwoWidth, kBearerBox},
    {0x0D, 4, 4, BARCODE_CODABAR, 0, TwoWidth, kBearerBind},
    // Code 128: 2 the original, 3 and 4 UCC/EAN 128 without and with
    // brackets in the interpretation. The Intelligent Mail Container
    // Barcode (5) has no symbology of its own in libzint.
    {0x11, 2, 2, BARCODE_CODE128, 0, Linear, 0},
    {0x11, 3, 3, BARCODE_GS1_128, 0, Linear, kGs1Data | kHriWithoutParens},
    {0x11, 4, 4, BARCODE_GS1_128, 0, Linear, kGs1Data},
    {0x16, 0, kAny, BARCODE_EANX, 0, Retail, 0},
    {0x17, 0, kAny, BARCODE_EANX, 0, Retail, 0},
    {0x18, 0, 3, BARCODE_POSTNET, 0, Postal, 0},
    // RM4SCC with start bar, checksum and stop bar; without them it is the KIX code.
    {0x1A, 0, 0, BARCODE_RM4SCC, 0, Postal, 0},
    {0x1A, 1, 1, BARCODE_KIX, 0, Postal, 0},
    {0x1B, 0, 0, BARCODE_JAPANPOST, 0, Postal, 0},
    {0x1C, 0, kAny, BARCODE_DATAMATRIX, 0, Matrix, 0},
    {0x1D, 0, kAny, BARCODE_MAXICODE, 0, Matrix, 0},
    {0x1E, 0, 0, BARCODE_PDF417, 0, Stacked, 0},
    {0x1E, 1, 1, BARCODE_PDF417COMP, 0, Stacked, 0},
    // Australia Post: customer barcodes 2 and 3 in tables N and C follow
    // from the length and the characters of the data; the proprietary
    // encodings (4, 7) are not in libzint.
    {0x1F, 1, 3, BARCODE_AUSPOST, 0, Postal, 0},
    {0x1F, 5, 6, BARCODE_AUSPOST, 0, Postal, 0},
    {0x1F, 8, 8, BARCODE_AUSREPLY, 0, Postal, 0},
    {0x20, 0, kAny, BARCODE_QRCODE, 0, Matrix, 0},
    {0x21, 0, kAny, BARCODE_CODE93, 0, Linear, 0},
    {0x22, 0, 3, BARCODE_USPS_IMAIL, 0, Postal, 0},
    {0x24, 0, 0, BARCODE_DBAR_OMN, 0, DataBar, 0},
    {0x24, 1, 1, BARCODE_DBAR_OMN, 0, DataBar, kShortHeight},
    {0x24, 2, 2, BARCODE_DBAR_STK, 0, DataBar, 0},
    {0x24, 3, 3, BARCODE_DBAR_OMNSTK, 0, DataBar, 0},
    {0x24, 4, 4, BARCODE_DBAR_LTD, 0, DataBar, 0},
    {0x24, 0x11, 0x11, BARCODE_DBAR_EXP, 0, DataBar, kGs1Data},
    {0x24, 0x12, 0x1B, BARCODE_DBAR_EXPSTK, 0, DataBar, kGs1Data | kRowsFromModifier},
    {0x25, 0, 1, BARCODE_MAILMARK, 0, Postal, 0},
};

}  // namespace

const BarCodeSymbology* FindBarCodeSymbology(std::uint8_t type, std::uint8_t modifier)
{
    for (const BarCodeSymbology& entry : kSymbologies)
        if (entry.type == type && modifier >= entry.modifierFirst && modifier <= entry.modifierLast)
            return &entry;
    return nullptr;
}

}  // namespace quillmark
