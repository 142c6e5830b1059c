// What a graphics object (GOCA) holds, GUI-free: the graphics data
// descriptor (units, window, drawing defaults) and the stream of drawing
// orders that its Graphics Data fields carry one after the other. The
// drawing itself is in gui/GraphicsHandler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "viewengine/PageModel.h"

namespace quillmark {

// Messages of the graphics drawing; the document reports each number once.
namespace gfx_message {
inline constexpr std::int32_t kOrderStreamBroken = 2160;   // an order's length runs past the data
inline constexpr std::int32_t kUnknownOrder = 2161;        // an order that is not drawn, skipped
inline constexpr std::int32_t kLimitReached = 2162;        // too many orders or points
inline constexpr std::int32_t kNoWindow = 2163;            // no descriptor or no window
inline constexpr std::int32_t kCoordinateFormat = 2164;    // coordinates other than two bytes
inline constexpr std::int32_t kCustomPattern = 2165;       // custom patterns are filled solid
inline constexpr std::int32_t kImageData = 2166;           // an image in the graphics is short or too large
inline constexpr std::int32_t kObjectCut = 2168;           // the object holds more data than is read
}  // namespace gfx_message

// Structured fields of a graphics object.
namespace gfx_sf {
inline constexpr std::uint32_t GDD = 0xD3A6BB, GAD = 0xD3EEBB, MGO = 0xD3ABBB;
}

// The drawing attributes of GOCA, as orders and the descriptor's defaults set them.
struct GocaAttributes {
    VEColor color;                          // foreground colour
    VEColor background{255, 255, 255};
    std::uint8_t foregroundMix = 0, backgroundMix = 0;
    std::uint8_t lineType = 0;
    double lineWidth = 1.0;                 // multiple of the normal line width
    std::uint8_t lineEnd = 0, lineJoin = 0;
    std::vector<double> customLineType;     // dash and move lengths in line widths; empty: lineType holds
    std::int32_t charAngleX = 0, charAngleY = 0;
    double cellWidth = 0.0, cellHeight = 0.0;  // drawing units; 0: the default cell
    std::uint8_t charDirection = 0, charSet = 0;
    double markerWidth = 0.0, markerHeight = 0.0;
    std::uint8_t markerSymbol = 0;
    std::uint8_t patternSet = 0, patternSymbol = 0;
    bool patternReference = false;
    std::int32_t patternX = 0, patternY = 0;
    // Arc parameters: a unit circle point (cos t, sin t) goes to
    // (P cos t + R sin t, S cos t + Q sin t).
    std::int32_t arcP = 1, arcQ = 1, arcR = 0, arcS = 0;
};

// The graphics data descriptor: measurement units, the window of the
// graphics presentation space that is shown and the drawing defaults.
struct GraphicsDescriptor {
    bool hasWindow = false;
    std::uint8_t coordinateFormat = 0;      // X'00': two-byte coordinates
    std::uint8_t unitBase = 0;              // 0: ten inches, 1: ten centimetres
    std::uint32_t unitsX = 0, unitsY = 0;   // units per unit base
    std::uint32_t imageResolution = 0;      // image points per unit base, 0: one point per unit
    std::int32_t left = 0, right = 0, bottom = 0, top = 0;
    double normalLineWidth = 0.0;           // drawing units; 0: the device's normal width
    GocaAttributes defaults;

    // Twips per drawing unit (0 when the descriptor gives no units).
    double TwipsPerUnitX() const;
    double TwipsPerUnitY() const;
    double TwipsPerImagePoint() const;
};

// Reads the descriptor's parameters; missing or short ones leave their defaults.
GraphicsDescriptor ReadGraphicsDescriptor(std::span<const std::uint8_t> gdd);

// The colour of a GOCA colour value (two bytes: a standard OCA colour, or
// X'FF00' + n for the one-byte form).
VEColor GocaColor(std::uint16_t value);

// One drawing order of the stream: its code and its parameter bytes (the
// value byte of a two-byte order; the L bytes of a long order).
struct GocaOrder {
    std::uint8_t code = 0;
    std::span<const std::uint8_t> params;
    std::size_t offset = 0;   // of the code byte in the stream
    bool cut = false;         // the order's length runs past the stream: params hold what is there
};

enum class GocaStreamEnd {
    Complete,       // every order was whole
    LengthPastEnd,  // the last order's length runs past the data (it was passed on cut)
    Stopped,        // the visitor stopped the walk
};

// Whether an order code names a long order (code, length, parameters), a
// two-byte order or the one-byte no-operation.
enum class GocaForm : std::uint8_t { OneByte, Fixed, Long };
GocaForm GocaOrderForm(std::uint8_t code);

// Calls visit for each order of the stream; the walk stops when visit
// returns false. Every step advances, so the walk ends.
GocaStreamEnd WalkGocaOrders(std::span<const std::uint8_t> stream, const std::function<bool(const GocaOrder&)>& visit);

}  // namespace quillmark
