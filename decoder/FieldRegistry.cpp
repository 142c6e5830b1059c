#include "decoder/FieldRegistry.h"

#include "decoder/ConcatText.h"
#include "decoder/NamedCodes.h"
#include "decoder/StructuredFieldIds.h"

#include <stdexcept>
#include <string>

namespace quillmark {

// The families of structured fields, one table each (decoder/fields/).
// Declare a family's table function here and add it to Default().
std::span<const FieldEntry> PositionFields();
std::span<const FieldEntry> GraphicsDataDescriptorFields();
std::span<const FieldEntry> FinishingTagFields();
std::span<const FieldEntry> RecordXmlDescriptorFields();
std::span<const FieldEntry> ColourFidelityLinkFields();
std::span<const FieldEntry> BeginEndFields();        // types X'A8', X'A9'
std::span<const FieldEntry> DataFields();            // type X'EE'
std::span<const FieldEntry> IncludeMapFields();      // types X'AF', X'B1' (includes, MPS, MMO, MCF-1)
std::span<const FieldEntry> MapInvokeCountFields();  // types X'AA', X'AB' (without FNN)
std::span<const FieldEntry> CodepageFontControlFields();    // CPC, FNC, CFC
std::span<const FieldEntry> FontDescriptorFields();         // CPD, CPI, FND, CFI, FNI, FNM
std::span<const FieldEntry> FontNameMapFields();            // FNN
std::span<const FieldEntry> PageMediumDescriptorFields();   // PGD, PTD-1, MDD, CDD, OBD, IID
std::span<const FieldEntry> FormDataMapDescriptorFields();  // FGD, DXD, LND, BDD/BSD, IDD
std::span<const FieldEntry> ImageMediumPageControlFields(); // IOC, MMC, CTC, PEC, PMC, CCP

namespace {

constexpr std::uint8_t kStructuredFieldClass = 0xD3;

// The "SFName" text of a field: "BPG (Begin Page, x'D3 A8 AF')".
std::string SFNameText(const FieldEntry& entry)
{
    const std::string_view acronym = entry.sfNameAcronym.empty() ? entry.acronym : entry.sfNameAcronym;
    return ConcatText({acronym, " (", entry.name, ", x'", HexByte(kStructuredFieldClass), " ", HexByte(entry.type), " ",
                       HexByte(entry.category), "')"});
}

}  // namespace

FieldRegistry::FieldRegistry(std::initializer_list<std::span<const FieldEntry>> families)
{
    for (const auto& family : families) {
        for (const FieldEntry& entry : family) {
            const auto key = static_cast<std::uint16_t>(entry.type << 8 | entry.category);
            if (!IsKnownStructuredFieldId(entry.type, entry.category))
                throw std::logic_error("field " + std::string(entry.acronym) + " has an identifier the scanner does not accept");
            if (!entries_.emplace(key, Registered{&entry, SFNameText(entry)}).second)
                throw std::logic_error("field " + std::string(entry.acronym) + " is listed twice");
        }
    }
}

const FieldRegistry& FieldRegistry::Default()
{
    static const FieldRegistry registry({
        PositionFields(),
        GraphicsDataDescriptorFields(),
        FinishingTagFields(),
        RecordXmlDescriptorFields(),
        ColourFidelityLinkFields(),
        BeginEndFields(),
        DataFields(),
        IncludeMapFields(),
        MapInvokeCountFields(),
        CodepageFontControlFields(),
        FontDescriptorFields(),
        FontNameMapFields(),
        PageMediumDescriptorFields(),
        FormDataMapDescriptorFields(),
        ImageMediumPageControlFields(),
    });
    return registry;
}

const FieldEntry* FieldRegistry::Find(std::uint8_t type, std::uint8_t category) const
{
    const Registered* registered = FindRegistered(type, category);
    return registered != nullptr ? registered->entry : nullptr;
}

const FieldRegistry::Registered* FieldRegistry::FindRegistered(std::uint8_t type, std::uint8_t category) const
{
    const auto found = entries_.find(static_cast<std::uint16_t>(type << 8 | category));
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace quillmark
