// The Begin fields (type X'A8') and End fields (type X'A9') that bracket print
// files, documents, page groups, pages, resource groups, resources,
// environment groups, maps and objects.
//
// Most of them carry an 8-byte name in code page 500, which becomes the
// current resource name, and triplets from offset 8; they differ in when the
// name is read and shown (the layouts below) and in a few steps of their own
// around it. The rest have layouts of their own. The frame keeps the code page
// level that a Begin field opens and an End field closes.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/ResourceReference.h"

#include <span>
#include <string>

namespace quillmark {

namespace {

constexpr std::uint8_t kBegin = 0xA8;
constexpr std::uint8_t kEnd = 0xA9;

// When the name, the triplets and "ShowResName" are decoded.
enum class Layout {
    // "Name" whatever the data length, triplets from offset 8, "ShowResName".
    FullName,
    // "Name" with at least one data byte, triplets from offset 8,
    // "ShowResName" when the field is longer than its introducer.
    OptionalName,
    // "Name" and "ShowResName" with at least one data byte; nothing after the name.
    NameOnly,
    // As NameOnly, with at least two data bytes.
    NameOnlyFromTwoBytes,
    // As NameOnly, without "ShowResName".
    NameOnlyUnshown,
};

// A field's own step before or after its layout.
enum class Step {
    None,
    ResetContinuation,   // before: object content starts afresh
    FontNamePending,     // before: the next Font Name Map is decoded
    OpenResourceGroup,   // after: references are not registered inside
    CloseResourceGroup,  // after
    CloseResource,       // after: the container kinds end with the resource
    CloseContainer,      // after: the collected resource or metadata object is decoded, the container kinds end
};

template <Layout layout, Step step>
void DecodeNamed(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    const std::int32_t n = d.DataLength();

    if constexpr (step == Step::ResetContinuation) {
        d.intContinuationCount = 0;
        // A new object's text starts in no font of its own.
        d.lngTextFontCP = 0;
    }
    if constexpr (step == Step::FontNamePending)
        d.bolFNNPending = true;

    switch (layout) {
    case Layout::FullName:
        d.DecodeNameAndTriplets(8);
        break;
    case Layout::OptionalName:
        if (n >= 1)
            d.AddName(start);
        d.DecodeTripletsFrom(start + 8);
        if (d.lngRecordLength > 8)
            d.AddShowResName();
        break;
    case Layout::NameOnly:
    case Layout::NameOnlyFromTwoBytes:
    case Layout::NameOnlyUnshown:
        if (n >= (layout == Layout::NameOnlyFromTwoBytes ? 2 : 1)) {
            d.AddName(start);
            if (layout != Layout::NameOnlyUnshown)
                d.AddShowResName();
        }
        break;
    }

    if constexpr (step == Step::OpenResourceGroup)
        d.bolInResourceGroup = true;
    if constexpr (step == Step::CloseResourceGroup)
        d.bolInResourceGroup = false;
    if constexpr (step == Step::CloseResource)
        d.ClearContainerKinds();
    if constexpr (step == Step::CloseContainer) {
        if (d.bolCMRContainer)
            d.DecodeColorResource();
        else if (d.bolMOContainer)
            d.DecodeMetadataObject();
        d.ClearContainerKinds();
    }
}

// ---- Begin fields with a layout of their own ----

// Begin Object Container: a container of a colour management resource or a
// metadata object starts collecting its data afresh.
void DecodeBeginObjectContainer(DecoderCore& d)
{
    d.intContinuationCount = 0;
    d.DecodeNameAndTriplets(8);
    if (d.bolCMRContainer || d.bolMOContainer)
        d.bytContainerData.assign(1, 0);
}

// Begin Document: two reserved bytes before the triplets.
void DecodeBeginDocument(DecoderCore& d) { d.DecodeNameAndTriplets(10); }

// A medium map named by a Begin Named Group's or a Begin Page's triplets.
void AddMediumMapReference(DecoderCore& d)
{
    if (!d.strMediumMapRef.empty())
        d.AddResource(resource_kind::kMediumMap, false, d.strMediumMapRef);
}

void DecodeBeginNamedGroup(DecoderCore& d)
{
    d.strMediumMapRef.clear();
    d.DecodeNameAndTriplets(8);
    AddMediumMapReference(d);
}

void DecodeBeginPage(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    // Emptied for a page without data too, so that it never registers the
    // medium map of an earlier page.
    d.strMediumMapRef.clear();
    if (d.DataLength() >= 1)
        d.AddName(start);
    d.DecodeTripletsFrom(start + 8);
    if (d.lngRecordLength > 8) {
        d.AddShowResName();
        AddMediumMapReference(d);
    }
}

// A data map or medium map, listed under the page or form definition that
// holds it and keyed by its own name.
void AddDefinitionMap(DecoderCore& d, std::int16_t kind)
{
    d.AddResource(kind, true, d.strDefinitionName + " (" + d.strResourceName + ")", d.strResourceName);
}

void DecodeBeginDataMap(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    d.AddName(start);
    if (d.DataLength() >= 9)
        d.AddElement("LDFormat", d.ReadByte(start + 8));
    d.DecodeTripletsFrom(start + 9);
    d.AddShowResName();
    AddDefinitionMap(d, resource_kind::kPageDefinition);
}

void DecodeBeginMediumMap(DecoderCore& d)
{
    d.DecodeNameAndTriplets(8);
    AddDefinitionMap(d, resource_kind::kFormDefinition);
}

// Begin Resource: its Resource Object Type triplet gives the kind of resource.
void DecodeBeginResource(DecoderCore& d)
{
    // Each resource has its own kind: one without a Resource Object Type
    // triplet is not filed under the kind of the resource before it.
    d.intResourceKind = 0;
    d.DecodeNameAndTriplets(10);
    switch (d.intResourceKind) {
    case resource_kind::kPageDefinition:
    case resource_kind::kFormDefinition:
        d.strDefinitionName = d.strResourceName;
        break;
    default:
        d.AddResource(d.intResourceKind, true, d.strResourceName);
        break;
    }
}

constexpr FieldEntry Begin(std::uint8_t category, std::string_view acronym, std::string_view name,
                           FieldDecoder decode)
{
    return {kBegin, category, acronym, name, decode};
}

constexpr FieldEntry End(std::uint8_t category, std::string_view acronym, std::string_view name, FieldDecoder decode)
{
    return {kEnd, category, acronym, name, decode};
}

using enum Layout;
using enum Step;

constexpr FieldEntry kFields[] = {
    Begin(0x5F, "BPS", "Begin Page Segment", &DecodeNamed<FullName, ResetContinuation>),
    Begin(0x77, "BCA", "Begin Color Attribute Table", &DecodeNamed<FullName, None>),
    Begin(0x7B, "BII", "Begin IM Image", &DecodeNamed<NameOnly, None>),
    Begin(0x87, "BCP", "Begin Code Page", &DecodeNamed<OptionalName, None>),
    Begin(0x89, "BFN", "Begin Font", &DecodeNamed<OptionalName, FontNamePending>),
    Begin(0x8A, "BCF", "Begin Coded Font", &DecodeNamed<NameOnly, None>),
    Begin(0x92, "BOC", "Begin Object Container", &DecodeBeginObjectContainer),
    Begin(0x9B, "BPT", "Begin Presentation Text Object", &DecodeNamed<OptionalName, ResetContinuation>),
    Begin(0xA5, "BPF", "Begin Print File", &DecodeNamed<OptionalName, None>),
    Begin(0xA7, "BDI", "Begin Document Index", &DecodeNamed<OptionalName, None>),
    Begin(0xA8, "BDT", "Begin Document", &DecodeBeginDocument),
    Begin(0xAD, "BNG", "Begin Named Group", &DecodeBeginNamedGroup),
    Begin(0xAF, "BPG", "Begin Page", &DecodeBeginPage),
    Begin(0xBB, "BGR", "Begin Graphics Object", &DecodeNamed<OptionalName, ResetContinuation>),
    Begin(0xC4, "BDG", "Begin Document Environment Group", &DecodeNamed<OptionalName, None>),
    Begin(0xC5, "BFG", "Begin Form Environment Group", &DecodeNamed<NameOnly, None>),
    Begin(0xC6, "BRG", "Begin Resource Group", &DecodeNamed<OptionalName, OpenResourceGroup>),
    Begin(0xC7, "BOG", "Begin Object Environment Group", &DecodeNamed<OptionalName, None>),
    Begin(0xC9, "BAG", "Begin Active Environment Group", &DecodeNamed<OptionalName, None>),
    Begin(0xCA, "BDM", "Begin Data Map", &DecodeBeginDataMap),
    Begin(0xCB, "BPM", "Begin Page Map", &DecodeNamed<NameOnly, None>),
    Begin(0xCC, "BMM", "Begin Medium Map", &DecodeBeginMediumMap),
    Begin(0xCD, "BFM", "Begin Form Map", &DecodeNamed<OptionalName, None>),
    Begin(0xCE, "BRS", "Begin Resource", &DecodeBeginResource),
    Begin(0xD9, "BSG", "Begin Resource Environment Group", &DecodeNamed<OptionalName, None>),
    Begin(0xDF, "BMO", "Begin Overlay", &DecodeNamed<FullName, None>),
    Begin(0xE3, "BDX", "Begin Data Map Transmission Subcase", &DecodeNamed<NameOnly, None>),
    Begin(0xEB, "BBC", "Begin Bar Code Object", &DecodeNamed<OptionalName, None>),
    Begin(0xFB, "BIM", "Begin Image Object", &DecodeNamed<OptionalName, ResetContinuation>),

    End(0x5F, "EPS", "End Page Segment", &DecodeNamed<NameOnlyFromTwoBytes, None>),
    End(0x77, "ECA", "End Color Attribute Table", &DecodeNamed<OptionalName, None>),
    End(0x7B, "EII", "End IM Image", &DecodeNamed<NameOnly, None>),
    End(0x87, "ECP", "End Code Page", &DecodeNamed<NameOnly, None>),
    End(0x89, "EFN", "End Font", &DecodeNamed<NameOnly, None>),
    End(0x8A, "ECF", "End Coded Font", &DecodeNamed<NameOnly, None>),
    End(0x92, "EOC", "End Object Container", &DecodeNamed<OptionalName, CloseContainer>),
    End(0x9B, "EPT", "End Presentation Text Object", &DecodeNamed<OptionalName, None>),
    End(0xA5, "EPF", "End Print File", &DecodeNamed<OptionalName, None>),
    End(0xA7, "EDI", "End Document Index", &DecodeNamed<OptionalName, None>),
    End(0xA8, "EDT", "End Document", &DecodeNamed<OptionalName, None>),
    End(0xAD, "ENG", "End Named Group", &DecodeNamed<OptionalName, None>),
    End(0xAF, "EPG", "End Page", &DecodeNamed<OptionalName, None>),
    End(0xBB, "EGR", "End Graphics Object", &DecodeNamed<OptionalName, None>),
    End(0xC4, "EDG", "End Document Environment Group", &DecodeNamed<NameOnly, None>),
    End(0xC5, "EFG", "End Form Environment Group", &DecodeNamed<NameOnly, None>),
    End(0xC6, "ERG", "End Resource Group", &DecodeNamed<OptionalName, CloseResourceGroup>),
    End(0xC7, "EOG", "End Object Environment Group", &DecodeNamed<NameOnly, None>),
    End(0xC9, "EAG", "End Active Environment Group", &DecodeNamed<NameOnly, None>),
    End(0xCA, "EDM", "End Data Map", &DecodeNamed<NameOnly, None>),
    End(0xCB, "EPM", "End Page Map", &DecodeNamed<NameOnly, None>),
    End(0xCC, "EMM", "End Medium Map", &DecodeNamed<NameOnlyUnshown, None>),
    End(0xCD, "EFM", "End Form Map", &DecodeNamed<NameOnly, None>),
    End(0xCE, "ERS", "End Resource", &DecodeNamed<NameOnly, CloseResource>),
    End(0xD9, "ESG", "End Resource Environment Group", &DecodeNamed<NameOnly, None>),
    End(0xDF, "EMO", "End Overlay", &DecodeNamed<OptionalName, None>),
    End(0xE3, "EDX", "End Data Map Transmission Subcase", &DecodeNamed<NameOnly, None>),
    End(0xEB, "EBC", "End Bar Code Object", &DecodeNamed<OptionalName, None>),
    End(0xFB, "EIM", "End Image Object", &DecodeNamed<OptionalName, None>),
};
static_assert(std::size(kFields) == 58);

}  // namespace

std::span<const FieldEntry> BeginEndFields() { return kFields; }

}  // namespace quillmark
