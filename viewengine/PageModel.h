// One AFP page decoded into what is drawn: its size, its runs of
// presentation text, its rules and the areas of the objects that the page
// includes or holds, and the order of all of these in its data stream. GUI-free: the text's advances come from the metrics of
// the fonts that will draw it (ITextMetrics), so positions and drawing agree.
//
// Lengths are in twips (1/1,440 inch) from the page's top left corner, x to
// the right and y down. Angles are degrees clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillmark {

struct VEColor {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const VEColor&, const VEColor&) = default;
};

struct VEPoint {
    double x = 0.0, y = 0.0;
};

// A font that the page's text selects by its local identifier, as the map
// coded font names it, with what its names and descriptor say of it.
struct FontUse {
    std::uint8_t intLocalId = 0;
    std::string strCodedFont;      // coded font name ("X0H20080"), "" when mapped by its parts
    std::string strCharacterSet;   // font character set name ("C0H20080")
    std::string strCodePage;       // code page name ("T1V10500")
    std::string strDataObjectFont; // a TrueType/OpenType font's name, as the map data resource gives it
    std::int32_t lngCodepage = 500;
    // The substitute's description: a generic family ("Sans", "Serif",
    // "Mono") or a typeface name, the weight class (1 to 9, 5 medium,
    // 7 bold), posture and size in points (0 when nothing gave one).
    std::string strTypeface = "Sans";
    std::int32_t intWeightClass = 5;
    bool bolItalic = false;
    bool bolFixedPitch = false;
    double dblSizePoints = 0.0;
    double dblWidthScale = 1.0;    // horizontal scale from the descriptor's width
};

struct TextRun {
    VEPoint origin;              // baseline point of the first character
    double dblOrientation = 0.0; // direction of the inline progression
    std::int32_t intFont = -1;   // index into PageModel::fonts; -1 for the default font
    VEColor color;
    std::u32string text;
    std::vector<double> offsets; // inline offset of each character from the origin, twips
};

// A filled quadrilateral (rules, underscores, overstrikes), corners in order.
struct RuleShape {
    std::array<VEPoint, 4> corners;
    VEColor color;
};

// An object the page includes or holds. Drawn by the handler of its kind when
// there is one, else as a labelled box.
struct PageObject {
    enum class Kind { Image, IMImage, Graphics, BarCode, ObjectContainer, PageSegment, Overlay, PresentationText };
    Kind kind = Kind::ObjectContainer;
    std::string strName;            // the resource's name for an included object
    VEPoint origin;                 // top left of the object area
    double dblWidth = 0.0, dblHeight = 0.0;
    double dblOrientation = 0.0;
    bool bolSizeKnown = false;
    // File positions of the object's Begin and End fields when the page holds
    // it; of the include field when it is included (both the same then).
    std::int64_t lngBegin = 0, lngEnd = 0;
    std::uint32_t lngIncludeId = 0; // identifier of the include field, 0 for a held object
    // Pages of a multi-page object before the one an include draws (its
    // Object Offset triplet); 0 draws the first page.
    std::uint32_t lngPageOffset = 0;
};

// One mark of the page in the order of its data stream: the list that holds
// it and its place there.
struct PageMark {
    enum class Kind : std::uint8_t { Object, Rule, Text };
    Kind kind = Kind::Object;
    std::size_t index = 0;
};

// A problem met while decoding the page; the document reports each number once.
struct PageNote {
    std::int32_t number = 0;
    std::string text;
};

struct PageModel {
    double dblWidth = 0.0, dblHeight = 0.0;
    std::vector<FontUse> fonts;
    std::vector<TextRun> texts;
    std::vector<RuleShape> rules;
    std::vector<PageObject> objects;
    // The page's objects (overlays and page segments among them), rules and
    // runs of text in the order of its data stream: each covers the marks
    // before it.
    std::vector<PageMark> marks;
    std::vector<PageNote> notes;
    bool bolTruncated = false;   // the page's fields end before its End Page
    // Twips per measurement unit of the page's descriptor (the units that
    // the objects of an included page segment are placed in).
    double dblUnitX = 0.0, dblUnitY = 0.0;
};

// The name shown on the box of an object kind ("Image", "Bar code", ...).
const char* PageObjectKindName(PageObject::Kind kind);

// Advances of the characters in the fonts that draw them, in twips.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    // The font's size (when its use gave none) in points.
    static constexpr double kDefaultSizePoints = 10.0;
    virtual double AdvanceTwips(const FontUse* font, char32_t character) = 0;
};

}  // namespace quillmark
