/*
 * Maps a one-byte triplet identifier to its display name and to the function that decodes its
 * content. The names come from one constant table that is spread into a 256-slot array at compile
 * time, and an empty slot there is what marks an identifier as unknown. The registry fills a
 * second 256-slot array from the families' tables and checks each entry against the names, so a
 * decoder cannot be registered for an unnamed identifier. Labels are made from the identifier,
 * with two exceptions that also look at the field or at a content byte.
 */
#include "decoder/TripletRegistry.h"

#include "decoder/NamedCodes.h"

#include <stdexcept>

namespace quillmark {

// The families of triplet content decoders, one table each (decoder/triplets/).
std::span<const TripletEntry> CodepageTriplets();        // X'01'
std::span<const TripletEntry> NameTriplets();            // X'02', X'36'
std::span<const TripletEntry> IdentificationTriplets();  // X'04', X'10', X'18', X'21' to X'2D', X'43' to X'47'
// The ranges of the families overlap, here with the one above from X'21' to X'27'. That is allowed
// as long as no single identifier stands in two tables, which the registry's constructor checks at
// run time.
std::span<const TripletEntry> FontOrientationTriplets(); // X'1D' to X'27', X'4B' to X'4D'
std::span<const TripletEntry> ColorTriplets();           // X'4E'
std::span<const TripletEntry> ExtentTriplets();          // X'50' to X'5E'
std::span<const TripletEntry> StampTriplets();           // X'62' to X'65', X'72'
std::span<const TripletEntry> PresentationTriplets();    // X'68' to X'84'
std::span<const TripletEntry> BarCodeTriplets();         // X'69', X'7B', X'7E', X'93'
std::span<const TripletEntry> FinishingTriplets();       // X'85' to X'88', X'8E', X'96'
std::span<const TripletEntry> ObjectFontLocaleTriplets();  // X'89' to X'8C', X'8F', X'91', X'94', X'95', X'97',
                                                           // X'9A', X'9C', X'9D', X'FF'

namespace {

// Every triplet the decoder knows, with its "TripletName".
constexpr NamedCode kTripletNames[] = {
    {0x01, "x'01' (Coded/Graphic Character Set Global ID)"},
    {0x02, "x'02' (Fully Qualified Name)"},
    {0x04, "x'04' (Mapping Option)"},
    {0x10, "x'10' (Object Classification)"},
    {0x18, "x'18' (MO:DCA Interchange Set)"},
    {0x1D, "x'1D' (Text Orientation)"},
    {0x1F, "x'1F' (Font Descriptor Specification)"},
    {0x20, "x'20' (Font Coded Graphic Character Set Global Identifier)"},
    {0x21, "x'21' (Object Function Set Specification)"},
    {0x22, "x'22' (Extended Resource Local Identifier)"},
    {0x24, "x'24' (Resource Local ID)"},
    {0x25, "x'25' (Resource Section Number)"},
    {0x26, "x'26' (Character Rotation)"},
    {0x27, "x'27' (Line Data Object Positioning Migration)"},
    {0x2D, "x'2D' (Object Byte Offset)"},
    {0x36, "x'36' (Attribute Value)"},
    {0x43, "x'43' (Descriptor Position)"},
    {0x45, "x'45' (Media Eject Control)"},
    {0x46, "x'46' (Page Overlay Conditional Processing)"},
    {0x47, "x'47' (Resource Usage Attribute)"},
    {0x4B, "x'4B' (Object Area Measurement Units)"},
    {0x4C, "x'4C' (Object Area Size)"},
    {0x4D, "x'4D' (Area Definition)"},
    {0x4E, "x'4E' (Color Specification)"},
    {0x50, "x'50' (Encoding Scheme ID)"},
    {0x56, "x'56' (Medium Map Page Number)"},
    {0x57, "x'57' (Object Byte Extent)"},
    {0x58, "x'58' (Object Structured Field Offset)"},
    {0x59, "x'59' (Object Structured Field Extent)"},
    {0x5A, "x'5A' (Object Offset)"},
    {0x5D, "x'5D' (Font Horizontal Scale Factor)"},
    {0x5E, "x'5E' (Object Count)"},
    {0x62, "x'62' (Object Date and Time Stamp)"},
    {0x63, "x'63' Type 2 (Font Resource Management)"},
    {0x64, "x'64' (Object Origin Identifier)"},
    {0x65, "x'65' (Comment)"},
    {0x68, "x'68' (Medium Orientation)"},
    {0x69, "x'69' (Bar Code Symbol Descriptor)"},
    {0x6C, "x'6C' (Resource Object Include)"},
    {0x6D, "x'6D' (Extension Font Base)"},
    {0x70, "x'70' (Presentation Space Reset Mixing)"},
    {0x71, "x'71' (Presentation Space Mixing Rules)"},
    {0x72, "x'72' (Universal Date and Time Stamp)"},
    {0x73, "x'73' (IMM Insertion)"},
    {0x74, "x'74' (Toner Saver)"},
    {0x75, "x'75' (Color Fidelity)"},
    {0x78, "x'78' (Font Fidelity)"},
    {0x79, "x'79' (Metric Adjustment)"},
    {0x7B, "x'7B' (Additional Bar Code Parameters)"},
    {0x7C, "x'7C' (Page Count control)"},
    {0x7E, "x'7E' (Graphics Descriptor)"},
    {0x7F, "x'7F' (Margin Definition)"},
    {0x80, "x'80' (Attribute Qualifier)"},
    {0x81, "x'81' (Page Position Information)"},
    {0x82, "x'82' (Parameter Value)"},
    {0x83, "x'83' (Presentation Control)"},
    {0x84, "x'84' (Font Resolution and Metric Technology)"},
    {0x85, "x'85' (Finishing Operation)"},
    {0x86, "x'86' (Text Fidelity)"},
    {0x87, "x'87' (Media Fidelity)"},
    {0x88, "x'88' (Finishing Fidelity)"},
    {0x89, "x'89' (Object Reference Qualifier)"},
    {0x8A, "x'8A' (XML Name)"},
    {0x8B, "x'8B' (Data-Object Font Descriptor)"},
    {0x8C, "x'8C' (Locale Selector)"},
    {0x8E, "x'8E' (UP3i Finishing Operation)"},
    {0x8F, "x'8F' (MO:DCA Function Set)"},
    {0x91, "x'91' (Color Management Resource Descriptor)"},
    {0x93, "x'93' (Concatenate Bar Code Data)"},
    {0x94, "x'94' (Data Encryption)"},
    {0x95, "x'95' (Rendering Intent)"},
    {0x96, "x'96' (CMR Tag Fidelity)"},
    {0x97, "x'97' (Device Appearance)"},
    {0x9A, "x'9A' (Image Resolution)"},
    {0x9C, "x'9C' (Object Container Presentation Space Size)"},
    {0x9D, "x'9D' (Keep Group Together)"},
    {0xFF, "x'FF' (Triplet Extender)"},
};
// A row added or removed stops the build here until the count is changed too; the header's comment
// states the same number.
static_assert(std::size(kTripletNames) == 77);

// These two names have no row of their own, because their identifiers already carry another name
// in the table. Only LabelOfTriplet hands them out.
constexpr std::string_view kResourceObjectTypeName = "x'21' (Resource Object Type)";
constexpr std::string_view kChecksumName = "x'63' Type 1 (Object Checksum/CRC Resource Management)";

// The names by identifier: the decoder looks a name up for every triplet.
constexpr std::array<std::string_view, 256> BuildNamesById()
{
    // Value initialization leaves every slot an empty view, and identifiers without a row stay
    // that way. Should two rows share a code, the later one would win without any message.
    std::array<std::string_view, 256> names{};
    for (const NamedCode& entry : kTripletNames)
        names[entry.code] = entry.name;
    return names;
}

// Being a compile-time constant, the array is ready before any static object is constructed, so
// lookups do not depend on initialization order.
constexpr std::array<std::string_view, 256> kNamesById = BuildNamesById();

// A byte can only index 0 to 255, so the lookup needs no range check.
std::string_view NameOf(std::uint8_t id) { return kNamesById[id]; }

}  // namespace

// ForEachTripletOfRun ends a run at the first identifier for which this is false, so adding or
// removing a name also changes how far runs are followed.
bool IsKnownTripletId(std::uint8_t id) { return !NameOf(id).empty(); }

TripletLabel LabelOfTriplet(std::uint8_t id, std::string_view sfIdText, std::uint8_t offset2)
{
    // The comparison is exact: the caller has to pass the identifier as upper-case hex pairs with
    // single blanks between them.
    if (id == 0x21 && sfIdText == "D3 A8 CE")
        return {"x'21'", kResourceObjectTypeName};
    // Any value of the byte other than 1, 0 included, gives the Type 2 label, whose name is the
    // table's own row for X'63'.
    if (id == 0x63)
        return offset2 == 1 ? TripletLabel{"x'63-1'", kChecksumName} : TripletLabel{"x'63-2'", NameOf(0x63)};
    // Identifier 0x4E gives x'4E' with the table's name for it. An unknown identifier would get an
    // empty name.
    return {"x'" + HexByte(id) + "'", NameOf(id)};
}

TripletRegistry::TripletRegistry(std::initializer_list<std::span<const TripletEntry>> families)
{
    // The slots all start as null, so a slot that is already set means that an earlier entry, in
    // this family or another, claimed the identifier.
    for (const auto& family : families) {
        for (const TripletEntry& entry : family) {
            // Without a name the identifier counts as unknown and would end a run of triplets, so
            // the mismatch is reported here instead.
            if (!IsKnownTripletId(entry.id))
                throw std::logic_error("triplet x'" + HexByte(entry.id) + "' has no name");
            if (decoders_[entry.id] != nullptr)
                throw std::logic_error("triplet x'" + HexByte(entry.id) + "' is listed twice");
            // Identifiers that no family lists keep null, which Find returns as it is, so its
            // callers must test the result before calling it.
            decoders_[entry.id] = entry.decode;
        }
    }
}

const TripletRegistry& TripletRegistry::Default()
{
    // Built on the first call and shared from then on; the language makes this initialization
    // thread-safe. If the constructor throws, the exception reaches the caller and the next call
    // tries again. The order of the families does not matter, since a repeated identifier is
    // refused and never overrides an earlier one.
    static const TripletRegistry registry({
        CodepageTriplets(),
        NameTriplets(),
        IdentificationTriplets(),
        FontOrientationTriplets(),
        ColorTriplets(),
        ExtentTriplets(),
        StampTriplets(),
        PresentationTriplets(),
        BarCodeTriplets(),
        FinishingTriplets(),
        ObjectFontLocaleTriplets(),
    });
    return registry;
}

}  // namespace quillmark
