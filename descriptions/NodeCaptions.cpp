// The captions of structured-field nodes and of the group folders of Begin
// fields, the pages of the file, the pairing of End fields with their Begin
// fields, and the names that captions show.
#include <algorithm>
#include <string>

#include "decoder/ConcatText.h"
#include "decoder/RecordStatus.h"
#include "descriptions/CaptionMarkup.h"
#include "descriptions/CharacterText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/NumberFormat.h"
#include "descriptions/RecordWalk.h"
#include "descriptions/TextBuffer.h"
#include "descriptions/WindowControls.h"
#include "platform/nodetree/CaptionTags.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

using enum TextVariable;

// What a Begin field does besides captioning its folder.
enum class FolderAction : std::uint8_t {
    None,
    Document,          // leaves the resource group; the document's Begin node
    ResourceGroup,     // enters a resource group
    PreviewOutsideResources,  // enables the preview unless in a resource group
    Page,              // enables the preview; counts the page, whose number is the caption
};

constexpr std::int32_t kKeepImage = -1;

struct GroupFolder {
    std::string_view acronym;
    std::string_view caption;  // the same in every language
    std::int32_t image = kKeepImage;
    FolderAction action = FolderAction::None;
};

constexpr GroupFolder kGroupFolders[] = {
    {"BAG", "Active Env. Group"},
    {"BBC", "Bar Code Data"},
    {"BCA", "Color Table Data"},
    {"BCF", "Coded Font", 7},
    {"BCP", "Code Page", 7},
    {"BDG", "Document Env. Group"},
    {"BDI", "Document Index", 4},
    {"BDM", "Data Map"},
    {"BDT", "Document", 10, FolderAction::Document},
    {"BDX", "Data Map Transm. Subcase"},
    {"BFG", "Form Env. Group"},
    {"BFM", "Form Definition"},
    {"BFN", "Character Set", 7},
    {"BGR", "GOCA Graphics Data"},
    {"BII", "IM Image Data"},
    {"BIM", "IOCA Image Data"},
    {"BMM", "Medium Map"},
    {"BMO", "Overlay", 8, FolderAction::PreviewOutsideResources},
    {"BNG", "Named Group", 11},
    {"BOC", "Object Container"},
    {"BOG", "Object Env. Group"},
    {"BPF", "Print File"},
    {"BPG", "Page ", 11, FolderAction::Page},
    {"BPM", "Page Definition"},
    {"BPS", "Page Segment", 9, FolderAction::PreviewOutsideResources},
    {"BPT", "Presentation Text"},
    {"BRG", "Resource Group", 5, FolderAction::ResourceGroup},
    {"BRS", "Resource", 6},
    {"BSG", "Resource Environment Group"},
};

constexpr std::string_view kEndAcronyms[] = {
    "EAG", "EBC", "ECA", "ECF", "ECP", "EDG", "EDI", "EDM", "EDT", "EDX", "EFG", "EFM", "EFN", "EGR", "EII",
    "EIM", "EMM", "EMO", "ENG", "EOC", "EOG", "EPF", "EPG", "EPM", "EPS", "EPT", "ERG", "ERS", "ESG",
};
// Begin fields whose name also goes to their folder's caption.
constexpr std::string_view kNamedFolders[] = {"BDM", "BMM", "BNG", "BPG", "BRS"};
// Include and invoke fields, and comment fields.
constexpr std::string_view kIncludeAcronyms[] = {"IMM", "IOB", "IPG", "IPO", "IPS"};
constexpr std::string_view kCommentAcronyms[] = {"NOP", "TLE"};
// Characters of a comment that its caption shows.
constexpr std::size_t kCommentCaptionLength = 64;
// The page count at which the user hears how far the parse has come.
constexpr std::int32_t kPagesNotice = 500;

// The acronym tables are sorted, so that every field finds its acronym by halving.
static_assert(std::ranges::is_sorted(kGroupFolders, {}, &GroupFolder::acronym));
static_assert(std::ranges::is_sorted(kEndAcronyms));
static_assert(std::ranges::is_sorted(kNamedFolders));
static_assert(std::ranges::is_sorted(kIncludeAcronyms));
static_assert(std::ranges::is_sorted(kCommentAcronyms));

template <std::size_t N>
bool IsOneOf(std::string_view acronym, const std::string_view (&acronyms)[N])
{
    return std::ranges::binary_search(acronyms, acronym);
}

const GroupFolder* FindGroupFolder(std::string_view acronym)
{
    const auto found = std::ranges::lower_bound(kGroupFolders, acronym, {}, &GroupFolder::acronym);
    return found != std::ranges::end(kGroupFolders) && found->acronym == acronym ? found : nullptr;
}

// The preview button, and the preview itself when the user wants it: once per window.
void EnablePreview(DescriptionContext& c)
{
    if (c.bolPageFound)
        return;
    c.bolPageFound = true;
    if (c.windowControls == nullptr)
        return;
    c.windowControls->EnableToolbarButton("tlbPreview");
    if (c.settings.intUsePreviewWindow == 1)
        c.windowControls->ShowPreview();
}

// Counts a page; its folder's caption.
std::string CountPage(DescriptionContext& c)
{
    ++c.lngPageCount;
    const std::string count = PlainDecimal(c.lngPageCount);
    if (c.lngPageCount == kPagesNotice) {
        const std::string_view notice = c.Text(txtAlreadyPagesProcessedAbortingWith);
        c.messages.addMessage("General", "I", clsSillyFunctions::ChangeString(notice, "%1", count), false);
        if (c.windowControls != nullptr)
            c.windowControls->EnableToolbarButton("tlbMessages");
        c.messages.ShowWithBeep();
    }
    return "Page " + count;
}

// The folder of a Begin field: its caption and image, and what the field does
// for the pages and groups of the file; then bold and colour as chosen.
void DescribeGroupFolder(DescriptionContext& c, std::string_view acronym)
{
    const INode folder = c.nodCurrentGroup;
    std::string_view caption = folder ? folder.Text() : std::string_view{};
    std::string page;
    if (const GroupFolder* entry = FindGroupFolder(acronym)) {
        caption = entry->caption;
        switch (entry->action) {
        case FolderAction::None: break;
        case FolderAction::Document:
            c.bolInResourceGroup = false;
            c.nodBeginDocument = c.nodCurrent;
            break;
        case FolderAction::ResourceGroup: c.bolInResourceGroup = true; break;
        case FolderAction::PreviewOutsideResources:
            if (!c.bolInResourceGroup)
                EnablePreview(c);
            break;
        case FolderAction::Page:
            EnablePreview(c);
            page = CountPage(c);
            caption = page;
            break;
        }
        if (folder && entry->image != kKeepImage) {
            folder.SetImageIndex(entry->image);
            folder.SetSelectedIndex(entry->image);
        }
    }
    if (folder)
        folder.SetText(FolderCaption(c.settings, caption));
}

// An End field must close the group that its Begin field opened: the
// group's first node (the Begin field, its caption without mark-up) and the
// End field's acronym agree after their first letters ("BPG" and "EPG"). An
// End field that is itself its group's first node closes nothing. Where the
// parse names the Begin field that the End field closes, that one counts.
void CheckEndPairing(DescriptionContext& c, std::string_view acronym)
{
    const INode parent = c.nodCurrent ? c.nodCurrent.Parent() : INode{};
    const INode begin = c.nodClosedBegin ? c.nodClosedBegin : parent ? parent.GetFirstChild() : INode{};
    const std::size_t length = CharacterCount(acronym);
    const bool paired = begin && begin != c.nodCurrent &&
                        MiddleCharacters(LeadingCharacters(ParseCaptionTags(begin.Text()).text, length), 2, length) ==
                            MiddleCharacters(acronym, 2, length);
    if (paired)
        return;
    c.messages.addMessage("Structure", "E",
                          clsSillyFunctions::ChangeString(c.Text(txtStructuredFieldDoesNotMatch), "%1", acronym),
                          true);
    MarkNodeRed(c.nodCurrent);
}

void NodeText(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    std::string storage;
    const std::string_view acronym = PlainDecimalText(value, c.separators, storage);
    if (c.nodCurrent)
        c.nodCurrent.SetText(acronym);
    c.strCurrentAcronym = acronym;
    if (w.intStatus == StatusBeginSF)
        DescribeGroupFolder(c, acronym);
    if (w.intStatus == StatusEndSF) {
        if (acronym == "EDT")
            c.nodEndDocument = c.nodCurrent;
        else if (acronym == "EPG" && c.nodCurrent)
            c.lngPageTags.push_back(c.nodCurrent.UniqueTag());
    }
    if (IsOneOf(acronym, kEndAcronyms))
        CheckEndPairing(c, acronym);
}

void ShowResName(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    std::string storage;
    const std::string_view name = PlainDecimalText(value, c.separators, storage);
    if (c.IsUnsetName(name))
        return;
    const std::string_view acronym = c.strCurrentAcronym;
    const std::string_view trimmed = TrimBlanks(name);
    if (c.settings.intShowBESF == 1 && (FindGroupFolder(acronym) != nullptr || IsOneOf(acronym, kEndAcronyms))) {
        ExtendCaption(c.nodCurrent, ": ", trimmed);
        if (IsOneOf(acronym, kNamedFolders) && c.nodCurrent)
            ExtendCaption(c.nodCurrent.Parent(), ": ", trimmed);
    }
    if (c.settings.intShowIISF == 1 && IsOneOf(acronym, kIncludeAcronyms))
        ExtendCaption(c.nodCurrent, ": ", trimmed);
    if (c.settings.intShowNOP == 1 && IsOneOf(acronym, kCommentAcronyms))
        ExtendCaption(c.nodCurrent, ": ", LeadingCharacters(name, kCommentCaptionLength));
}

constexpr RecordRule kCaptionRules[] = {
    {"NodeText", NodeText},
    {"ShowResName", ShowResName},
};

}  // namespace

std::span<const RecordRule> CaptionRules() { return kCaptionRules; }

}  // namespace quillmark
