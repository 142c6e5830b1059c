// The bar code types and modifiers of the bar code data descriptor and the
// libzint symbology, options and data form that draw each of them.
#pragma once

#include <cstdint>

namespace quillmark {

// How the data and the dimensions of a symbology are handled.
enum class BarCodeForm : std::uint8_t {
    Linear,     // bars of several widths; element height and module width
    TwoWidth,   // bars of two widths: the wide-to-narrow ratio applies too
    Retail,     // UPC/EAN digits and their add-ons
    Postal,     // height-modulated postal codes
    Matrix,     // square-module 2D symbols: element height does not apply
    Stacked,    // PDF417: element height is the row height
    DataBar,    // GS1 DataBar
};

// Extra handling beyond the symbology and its option.
enum BarCodeExtra : std::uint8_t {
    kBearerBox = 0x01,       // bearer bars around the symbol
    kBearerBind = 0x02,      // bearer bars at top and bottom
    kGs1Data = 0x04,         // the data are GS1 element strings
    kHriWithoutParens = 0x08,  // the interpretation shows no brackets around the identifiers
    kCompressUpcE = 0x10,    // UPC-A digits are compressed to UPC-E
    kRowsFromModifier = 0x20,  // the modifier gives the rows of a stacked symbol
    kShortHeight = 0x40,     // truncated: 13 modules high unless the descriptor says otherwise
};

struct BarCodeSymbology {
    std::uint8_t type;
    std::uint8_t modifierFirst, modifierLast;
    int zint;          // libzint symbology; 0 when libzint has none
    int option2;       // libzint's second option (check digits)
    BarCodeForm form;
    std::uint8_t extras;
};

// Nothing for a type and modifier that no entry names.
const BarCodeSymbology* FindBarCodeSymbology(std::uint8_t type, std::uint8_t modifier);

}  // namespace quillmark
