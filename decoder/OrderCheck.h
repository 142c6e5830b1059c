// The kinds of the values of drawing orders that the parse's check reads.
//
// The parse leaves the drawing orders of graphics data to on-demand
// description, but checks them (ScanDrawingOrders): it lists only the values
// whose description reports a fault or sets the line width in force, each
// with its kind in place of its element name, and the check finds what to do
// with a value by its kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillmark {

enum class OrderCheck : std::uint8_t {
    None,                // a value that the check does not read
    Order,               // the code (Byte) of the order of the values after it ("BeginOrder")
    UnknownOrder,        // "OrderUnknown": the code of an order that no table names
    LineType,            // "LineType"
    LineWidth,           // "LineWidth", the field's last
    LineEnd,             // "LineEnd"
    LineJoin,            // "LineJoin"
    CharDirection,       // "CharDirection"
    Precision,           // "Precision"
    MarkerSymbol,        // "MarkerSymbol"
    PatternSet,          // "PatternSID"
    PatternSymbol,       // "PatternSymbol"
    CustomPatternSet,    // "CustomPatternSet"
    CustomPatternSymbol, // "CustomPatternSymbol", right after its "CustomPatternSet"
    ColorSpace,          // "ColorSpace" of a process colour
    ComponentIntensity,  // "Intensity" of a colour component, right after its value ("IntensityRed" ...)
};

inline constexpr std::size_t kOrderCheckKinds = static_cast<std::size_t>(OrderCheck::ComponentIntensity) + 1;

// The acronym of the drawing order of `code` ("GSLT"); empty for a code that
// no table names.
std::string_view DrawingOrderAcronym(std::uint8_t code);

}  // namespace quillmark
