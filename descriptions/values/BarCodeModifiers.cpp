// The bar code modifier ("BCMod"): what it means depends on the bar code
// type, so the types come in groups, each with the names of its modifiers
// and what any other modifier gives.
#include <span>
#include <string>

#include "decoder/NamedCodes.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/FieldLine.h"
#include "descriptions/values/ComputedValueLines.h"

namespace quillmark {

namespace {

using enum TextVariable;

// What a modifier that the group does not name gives.
enum class OtherModifier : std::uint8_t {
    // The default of a group, for types whose valid modifiers are all listed.
    Unknown,       // reported as an unknown value
    // Used by groups without names, where the modifier makes no difference to the text.
    Text,          // `text`
    // Keeps the raw code visible, since several modifiers share one text.
    ModifierCode,  // `text`, " (", "modifier code x'", the modifier in hexadecimal, "')"
};

// One row of the lookup. The spans only view the constant arrays below, and an empty `names` sends
// every modifier straight to `other`.
struct ModifierGroup {
    std::span<const std::uint8_t> types;
    std::span<const ValueName> names;
    // A row that gives just types and names therefore reports modifiers it does not list.
    OtherModifier other = OtherModifier::Unknown;
    // Read for Text and ModifierCode; left empty it does no harm under Unknown.
    ValueText text = {};
};

// A type may stand in one of these arrays only, as GroupOf stops at the first match. Types in none
// of them, such as 4 or 25, are reported as unknown.
constexpr std::uint8_t kCheckDigitTypes[] = {1, 10, 11, 12, 13};  // Code 39, 2-of-5 codes, Codabar
constexpr std::uint8_t kMsiTypes[] = {2};
constexpr std::uint8_t kUnmodifiedTypes[] = {3, 5, 8, 9, 28, 29, 35};  // UPC-A/E, EAN-8/13, Data Matrix, MaxiCode, Red Tag
constexpr std::uint8_t kTwoDigitSupplementTypes[] = {6, 22};
constexpr std::uint8_t kFiveDigitSupplementTypes[] = {7, 23};
constexpr std::uint8_t kCode128Types[] = {17};
constexpr std::uint8_t kPostnetTypes[] = {24};
constexpr std::uint8_t kStartStopBarTypes[] = {26, 27};  // RM4SCC, Japan Postal
constexpr std::uint8_t kPdf417Types[] = {30};
constexpr std::uint8_t kAustraliaPostTypes[] = {31};
constexpr std::uint8_t kQrCodeTypes[] = {32};
constexpr std::uint8_t kCode93Types[] = {33};
constexpr std::uint8_t kIntelligentMailTypes[] = {34};
constexpr std::uint8_t kGs1DataBarTypes[] = {36};
constexpr std::uint8_t kMailmarkTypes[] = {37};

// Modifier 0 has no name, so for these types it is reported as unknown.
constexpr ValueName kCheckDigitNames[] = {
    {1, txtWithoutCheckDigit},
    {2, txtWithCheckDigit},
    {3, txtWithSurroundingBearerBars},
    {4, txtWithBearerBarsAtTop},
};

// A single name, because every other modifier means two check digits and is told apart by the code
// written after the text.
constexpr ValueName kMsiNames[] = {{1, txtWithoutCheckDigit}};

// Starts at 2: modifier 1 is reported as unknown for this type.
constexpr ValueName kCode128Names[] = {
    {2, ": original start character (1986)"},
    {3, ": without parenthesis in the HRI"},
    {4, ": with parenthesis in the HRI"},
    {5, ": Intelligent Mail Container Barcode"},
};

constexpr ValueName kPostnetNames[] = {
    {0, ": POSTNET Zip"},
    {1, ": POSTNET Zip+4"},
    {2, ": POSTNET Advanced Bar Code (ABC)"},
    {3, ": POSTNET Variable Length"},
};

constexpr ValueName kStartStopBarNames[] = {
    {0, txtWithStartBarChecksumStop},
    {1, txtWithoutStartBarChecksumStop},
};

constexpr ValueName kPdf417Names[] = {
    {0, {": PDF417 ", txtFull}},
    {1, {": PDF417 ", txtTruncated}},
};

// Unlike the POSTNET and Intelligent Mail names, these start at 1, so 0 is reported as unknown.
constexpr ValueName kAustraliaPostNames[] = {
    {1, txtDefault},
    {2, ": Customer Barcode 2 using table N"},
    {3, ": Customer Barcode 2 using table C"},
    {4, ": Customer Barcode 2 using proprietary encoding"},
    {5, ": Customer Barcode 3 using table N"},
    {6, ": Customer Barcode 3 using table C"},
    {7, ": Customer Barcode 3 using proprietary encoding"},
    {8, ": Replay Paid Barcode"},
};

constexpr ValueName kIntelligentMailNames[] = {
    {0, ": 20 number digits USPS Intelligent Mail Barcode with no Delivery Point ZIP Code"},
    {1, ": 25 number digits USPS Intelligent Mail Barcode with 5-digit Delivery Point ZIP Code"},
    {2, ": 29 number digits USPS Intelligent Mail Barcode with 9-digit Delivery Point ZIP Code"},
    {3, ": 31 number digits USPS Intelligent Mail Barcode with 11-digit Delivery Point ZIP Code"},
};

// Not continuous: X'05' to X'10' have no name and are reported as unknown. The row count can be
// read off the code, X'14' being 20 - 16 = 4 rows.
constexpr ValueName kGs1DataBarNames[] = {
    {0x00, ": GS1 DataBar Omnidirectional"},
    {0x01, ": GS1 DataBar Truncated"},
    {0x02, ": GS1 DataBar Stacked"},
    {0x03, ": GS1 DataBar Stacked Omnidirectional"},
    {0x04, ": GS1 DataBar Limited"},
    {0x11, ": GS1 DataBar Expanded"},
    // Expanded Stacked: the modifier less 16 rows.
    {0x12, ": GS1 DataBar Expanded Stacked, 2 Rows"},
    {0x13, ": GS1 DataBar Expanded Stacked, 3 Rows"},
    {0x14, ": GS1 DataBar Expanded Stacked, 4 Rows"},
    {0x15, ": GS1 DataBar Expanded Stacked, 5 Rows"},
    {0x16, ": GS1 DataBar Expanded Stacked, 6 Rows"},
    {0x17, ": GS1 DataBar Expanded Stacked, 7 Rows"},
    {0x18, ": GS1 DataBar Expanded Stacked, 8 Rows"},
    {0x19, ": GS1 DataBar Expanded Stacked, 9 Rows"},
    {0x1A, ": GS1 DataBar Expanded Stacked, 10 Rows"},
    {0x1B, ": GS1 DataBar Expanded Stacked, 11 Rows"},
};

constexpr ValueName kMailmarkNames[] = {
    {0, ": Royal Mail Mailmark Barcode C"},
    {1, ": Royal Mail Mailmark Barcode L"},
};

// Since no type occurs twice, the order of the rows has no effect. A row with empty names needs an
// explicit `other`, or each of its modifiers would be reported as unknown.
constexpr ModifierGroup kGroups[] = {
    {kCheckDigitTypes, kCheckDigitNames},
    {kMsiTypes, kMsiNames, OtherModifier::ModifierCode, txtWithTwoCheckDigits},
    {kUnmodifiedTypes, {}, OtherModifier::Text, txtNotSpecified2},
    {kTwoDigitSupplementTypes, {}, OtherModifier::ModifierCode, txtWithTwoCheckDigits},
    {kFiveDigitSupplementTypes, {}, OtherModifier::ModifierCode, txtWithFiveCheckDigits},
    {kCode128Types, kCode128Names},
    {kPostnetTypes, kPostnetNames},
    {kStartStopBarTypes, kStartStopBarNames},
    {kPdf417Types, kPdf417Names},
    {kAustraliaPostTypes, kAustraliaPostNames},
    {kQrCodeTypes, {}, OtherModifier::Text, ": Model 2 QR Code Barcode"},
    {kCode93Types, {}, OtherModifier::Text, ": Code 93 Barcode"},
    {kIntelligentMailTypes, kIntelligentMailNames},
    {kGs1DataBarTypes, kGs1DataBarNames},
    {kMailmarkTypes, kMailmarkNames},
};

// Searches the groups in turn and returns a pointer into the constant table, which the caller does
// not own. The result is null for a type in no group and must be tested before use.
const ModifierGroup* GroupOf(std::uint8_t type)
{
    for (const ModifierGroup& group : kGroups) {
        for (const std::uint8_t member : group.types) {
            if (member == type)
                return &group;
        }
    }
    return nullptr;
}

// The text itself says whether it joins the label directly or goes through the usual property
// line. Group names and fallback texts both pass through here, so the two kinds can be mixed in
// one table.
void WriteText(DescriptionContext& c, std::string_view label, const ValueText& text)
{
    if (text.FollowsLabelDirectly())
        c.LiteralTailLine(label, text.Compose(c.texts));
    else
        c.PropertyLine(label, text.Compose(c.texts));
}

}  // namespace

// Narrows down in three steps: the group of the remembered type, a name within that group, then
// the group's rule for the rest. The same modifier can thus read quite differently: 1 is "without
// check digit" for type 2, but a ZIP+4 code for type 24. The type must have been stored in the
// context first.
void WriteBarCodeModifier(DescriptionContext& c, const ElementValue& value)
{
    const std::string_view label = c.Text(txtSupplementalInformation);
    const ModifierGroup* group = GroupOf(c.bytBarcodeType);
    if (group == nullptr) {
        // The type is what is unknown: the line and the message both name it.
        c.ReportUnknownValue(label, ElementValue(c.bytBarcodeType));
        return;
    }
    // Names take precedence over the fallback: type 2 with modifier 1 gets its name without a
    // code, with modifier 3 the two check digits text and the code.
    if (const ValueName* name = FindValueName(group->names, value)) {
        WriteText(c, label, name->text);
        return;
    }
    // Each enumerator has its case and there is no default, so a new one needs a case here or it
    // writes nothing.
    switch (group->other) {
    case OtherModifier::Unknown: c.ReportUnknownValue(label, value); break;
    case OtherModifier::Text: WriteText(c, label, group->text); break;
    case OtherModifier::ModifierCode:
        // The text variable brings the opening of the hexadecimal constant and the literal closes
        // it. The cast keeps the low byte, which is all that HexByte is given. This goes straight
        // to the property line, not through WriteText, because the text is extended first.
        c.PropertyLine(label, group->text.Compose(c.texts) + " (" + std::string(c.Text(txtModifierCodeX)) +
                                  HexByte(static_cast<std::uint8_t>(value.AsLong())) + "')");
        break;
    }
}

}  // namespace quillmark
