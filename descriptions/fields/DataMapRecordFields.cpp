// The coded fields of line, record and XML data formatting: the data format
// of a data map, the element type of an XML descriptor, the record type and
// sub-type of a record descriptor, the local font of the descriptors and of
// the bar code symbol descriptor, and the graphics primitive of a graphics
// descriptor triplet.
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr ValueName kDataFormatNames[] = {{0, ": LND"}, {1, ": RCD"}, {2, ": XML"}};
constexpr ValueName kXmlElementTypeNames[] = {{0, txtBody}, {1, txtPageHeader}, {2, txtPageTrailer},
                                              {3, txtGroupHeader}};
constexpr ValueName kRecordTypeNames[] = {{0, txtBody2}, {1, txtPageHeader2}, {2, txtPageTrailer2},
                                          {3, txtGroupHeader2}};
constexpr ValueName kRecordSubTypeNames[] = {{0, txtRecordRCD}, {1, txtFieldRCD}, {2, txtConditionRCD}};
constexpr ValueName kDefaultFontNames[] = {{255, txtDefault}};
constexpr ValueName kPrimitiveParmNames[] = {{1, txtAll}, {2, ": Start"}, {3, ": Stop"}};
constexpr ValueName kPrimitiveTypeNames[] = {{1, txtHorizontalLine}, {2, txtVerticalLine}, {3, txtDiagonalLine},
                                             {4, txtFullArc},        {5, txtBox}};

constexpr FieldLine kLines[] = {
    {.element = "LDFormat", .label = txtLineDataWillBeFormatted, .names = kDataFormatNames},
    {.element = "XMLElementType", .label = txtElementType, .names = kXmlElementTypeNames},
    {.element = "RCDType", .label = txtRecordType, .names = kRecordTypeNames},
    {.element = "RCDSubType", .label = txtRecordSubType, .names = kRecordSubTypeNames},
    {.element = "FontLID", .label = txtFont, .names = kDefaultFontNames, .form = NamedOrPlain},
    {.element = "PrimitiveParms", .label = txtTripletSpecifiesParameter, .names = kPrimitiveParmNames},
    {.element = "PrimitiveType", .label = txtGraphicsType, .names = kPrimitiveTypeNames},
};

}  // namespace

std::span<const FieldLine> DataMapRecordFieldLines() { return kLines; }

}  // namespace quillmark
