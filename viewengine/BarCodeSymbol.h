// Bar code symbols: what the bar code data descriptor and the bar code data
// fields say of a symbol, and the symbol itself encoded through libzint as
// shapes in twips (bars, hexagons, rings, human-readable text) ready to draw.
// GUI-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "viewengine/PageModel.h"

namespace quillmark {

// The engine's messages about bar codes.
namespace ve_message {
inline constexpr std::int32_t kBarCodeUnsupported = 2180;
inline constexpr std::int32_t kBarCodeUnencodable = 2181;
inline constexpr std::int32_t kBarCodeNoDescriptor = 2182;
inline constexpr std::int32_t kBarCodeShortData = 2183;
inline constexpr std::int32_t kBarCodeTooManySymbols = 2184;
}  // namespace ve_message

// The symbols of one bar code object that are drawn at most.
inline constexpr std::size_t kBarCodeSymbolLimit = 10'000;

// Identifiers of the bar code object's own fields.
namespace ve_sf {
inline constexpr std::uint32_t BDD = 0xD3A6EB, BDA = 0xD3EEEB, MBC = 0xD3ABEB;
}  // namespace ve_sf

// The bar code data descriptor.
struct BarCodeDescriptor {
    double unitX = 0.0, unitY = 0.0;        // twips per unit of the presentation space
    double spaceWidth = 0.0, spaceHeight = 0.0;  // twips; 0 when not given
    double symbolWidth = 0.0;               // desired symbol width, twips; 0 when not given
    std::uint8_t type = 0, modifier = 0;
    std::uint8_t fontLid = 0xFF;
    std::uint16_t color = 0xFFFF;
    std::uint8_t moduleMils = 0xFF;         // thousandths of an inch; X'FF' default
    std::uint16_t elementHeight = 0xFFFF;   // units of the space; X'FFFF' default
    std::uint8_t heightMultiplier = 1;
    double ratio = 0.0;                     // wide to narrow; 0 for the default
};

// One bar code data field.
struct BarCodeData {
    bool hri = true;                  // human-readable interpretation shown
    std::uint8_t hriPosition = 0;     // 0 default, 1 below, 2 above
    bool asterisk = false;            // Code 39 start and stop characters in the interpretation
    bool suppressSymbol = false;      // only the interpretation is shown
    bool suppressBlanks = false;
    double originX = 0.0, originY = 0.0;  // units of the space
    std::span<const std::uint8_t> bytes;  // behind the flags and the origin
};

// Nothing when the field is shorter than its fixed part.
std::optional<BarCodeDescriptor> ReadBarCodeDescriptor(std::span<const std::uint8_t> data);
std::optional<BarCodeData> ReadBarCodeData(std::span<const std::uint8_t> data);

// The symbol as shapes, in twips from the symbol origin (the top left corner
// of its bars), y down.
struct BarCodeShapes {
    struct Box {
        double x, y, width, height;
    };
    struct Hexagon {
        double x, y, diameter;  // centre and the diameter of the circumscribed circle
        int rotation;
    };
    struct Ring {
        double x, y, diameter, width;  // width 0 for a disc
        bool background;
    };
    struct Text {
        double x, y, size;  // baseline point, font size (twips)
        int halign;         // 0 centre, 1 left, 2 right
        std::string utf8;
    };
    std::vector<Box> boxes;
    std::vector<Hexagon> hexagons;
    std::vector<Ring> rings;
    std::vector<Text> texts;
    double width = 0.0, height = 0.0;  // of the bars, twips
};

struct BarCodeSymbol {
    enum class Status { Drawn, Unsupported, Unencodable };
    Status status = Status::Drawn;
    std::string strName;    // the symbology's name ("Code 128, AIM USS-128")
    std::string strError;   // libzint's error text, or why the symbology is unsupported
    BarCodeShapes shapes;
    VEColor color;
};

// Encodes one symbol of the descriptor with one data field.
BarCodeSymbol EncodeBarCode(const BarCodeDescriptor& descriptor, const BarCodeData& data);

}  // namespace quillmark
