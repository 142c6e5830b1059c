// The Object Classification triplet (object class and structure flags) and the
// MO:DCA Interchange Set triplet (type and identifier).
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr ValueName kObjectClassNames[] = {
    {0x01, txtFixDataAtRunTime},
    {0x10, txtVariableDataAtRunTime},
    {0x20, txtExecutableCode},
    {0x30, txtSetUpInformation},
    {0x40, txtSecondaryResource},
    {0x41, txtDataObjectFont},
    {0x50, ": Metadata Object"},
};

// The decoder gives each structure flag as 1, 2 or 3; the word Unknown of 3 is
// a plain value text, not an unknown-value report.
constexpr ValueName kStructureFlagNames[] = {
    {1, txtYes},
    {2, txtNo},
    {3, txtUnknown},
};

constexpr ValueName kInterchangeSetTypeNames[] = {
    {1, ": Presentation Document"},
    {3, ": Resource Document"},
    {5, ": Archive/Presentation Document"},
};

constexpr ValueName kInterchangeSetNames[] = {
    {0x0001, ": MO:DCA AFP/Archive"},
    {0x0900, ": MO:DCA IS/1"},
    {0x0980, ": MO:DCA IS/1 + Function Set(s)"},
    {0x0C00, ": MO:DCA IS/2"},
    {0x0D00, ": MO:DCA IS/3"},
    {0x0D01, ": MO:DCA AFP/Archive + IS/3"},
    {0x0D80, ": MO:DCA IS/3 + Function Set(s)"},
};

constexpr FieldLine kLines[] = {
    {.element = "ObjectClass", .label = txtObjectClass, .names = kObjectClassNames},
    {.element = "ObjectBOC", .label = txtObjectDataIsCarriedIn, .names = kStructureFlagNames, .form = NamedOrNothing},
    {.element = "ObjectOEG", .label = txtObjectContainerContainsOEGStructured, .names = kStructureFlagNames,
     .form = NamedOrNothing},
    {.element = "ObjectOCD", .label = txtObjectDataIsCarriedIn2, .names = kStructureFlagNames, .form = NamedOrNothing},
    {.element = "ISType", .label = txtInterchangeSetDataType, .names = kInterchangeSetTypeNames},
    {.element = "ISID", .label = txtInterchangeSetSubType, .names = kInterchangeSetNames},
};

}  // namespace

std::span<const FieldLine> ObjectClassificationValueLines() { return kLines; }

}  // namespace quillmark
