// What kind of resource or object a triplet refers to and how it is placed or
// used: Resource Object Type, Object Function Set Specification, Extended
// Resource Local Identifier, the object orientation of the Line Data Object
// Positioning Migration, offsets of indexed objects outside the document,
// Media Eject Control, Page Overlay Conditional Processing, Resource Usage
// Attribute and Object Area Size.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr ValueName kResourceObjectTypeNames[] = {
    {0x03, txtGraphicsGOCA},
    {0x05, txtBarCodeBCOCA},
    {0x06, txtImageIOCA},
    {0x40, txtCharacterSet},
    {0x41, txtCodePage},
    {0x42, txtFont2},
    {0x92, txtObjectContainer},
    {0x9B, ": Presentation Text Object (PTOCA)"},
    {0xA8, txtDocument},
    {0xFB, txtPageSegment},
    {0xFC, txtOverlay},
    {0xFD, txtPageDefinition},
    {0xFE, txtFormDefinition},
};

constexpr ValueName kContainerTypeNames[] = {
    {2, txtText6},
    {3, txtGraphicsGOCA},
    {5, txtBarCodeBCOCA},
    {6, txtImageIOCA},
};

constexpr ValueName kFunctionSetNames[] = {
    {0x0000, ": PTOCA PT1"},
    {0x4000, ": GOCA DR/2V0"},
    {0x8000, ": IOCA FS10"},
};

constexpr ValueName kResourceTypeNames[] = {
    {0x00, txtDefault},
    {0x02, txtOverlay},
    {0x05, txtFont2},
    {0x07, txtColorTable},
    {0x10, txtImageIOCA},
    {0x30, txtIOBReference},
    {0x40, txtMediaTypeResource},
    {0x42, txtMediaDestinationResource},
};

constexpr ValueName kOrientationNames[] = {
    {0, txtUpperLeftEdge0},
    {1, txtLowerLeftEdge270},
    {2, txtLowerRightEdge180},
    {3, txtUpperRightEdge90},
};

constexpr ValueName kEjectNames[] = {
    {1, txtNewSheetSinglePartitionOn},
    {2, txtNextPartitionInOrderN},
    {3, txtNextFrontPartitionNUp},
    {4, txtNextBackPartitionNUp},
};

constexpr ValueName kOverlayTypeNames[] = {
    {0, txtNormal},
    {1, txtAnnotation},
    {2, txtRedactional},
    {3, txtHighlight},
};

constexpr ValueName kFrequencyNames[] = {
    {0, txtLow},
};

constexpr FieldLine kLines[] = {
    {.element = "ResObjType", .label = txtObjectType, .names = kResourceObjectTypeNames},
    {.element = "OCAObjType", .label = txtObjectContainerType, .names = kContainerTypeNames},
    {.element = "OCAFunctionSet", .label = txtOCAFunctionSet, .names = kFunctionSetNames},
    {.element = "ResourceType", .label = txtResourceType, .names = kResourceTypeNames},
    {.element = "ObjOrientation", .label = txtObjectOriginAndRotation, .names = kOrientationNames},
    // Emitted instead of an offset of all bits set; the value is not looked at.
    {.element = "IndexedObjOutside", .label = txtByteOffsetToTheIndexed, .form = NamedOrText,
     .otherText = txtIndexedObjectIsOutsideOf},
    {.element = "IndexedSFOutside", .label = txtStructuredFieldOffsetToThe, .form = NamedOrText,
     .otherText = txtIndexedObjectIsOutsideOf},
    {.element = "EjectControl", .label = txtPrintThisPartitionOn, .names = kEjectNames},
    {.element = "OverlayType", .label = txtOverlayType2, .names = kOverlayTypeNames},
    // Any value but 0 is a high frequency.
    {.element = "Frequency", .label = txtFrequency, .names = kFrequencyNames, .form = NamedOrText,
     .otherText = txtHigh},
    // Always the object area; the value is not looked at.
    {.element = "SizeType", .label = txtValuesAreValidFor, .form = NamedOrText, .otherText = txtObjectArea},
};

}  // namespace

std::span<const FieldLine> ResourceObjectValueLines() { return kLines; }

}  // namespace quillmark
