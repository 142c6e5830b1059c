/*
 * Checks what walking a field does to the captions and images in the tree, to the page and
 * document state in the context, to the window's preview and to the message list. The fixture's
 * Field plays the part of the parse loop: it adds the nodes, hands the elements to Walk and then
 * moves openGroup, which links one call to the next. The order of the calls in a test is therefore
 * the order of fields in a file, and an End field closes whichever group is open at that moment.
 * Tests set options and counters directly and read the results from the nodes, the context, the
 * window and the messages.
 */
#include "descriptions/RecordText.h"

#include "descriptions/CaptionMarkup.h"

#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

// The tree that the parse loop builds: a folder with the Begin field as its
// first leaf for each Begin field, a leaf for every other field, and the
// group closed after an End field.
class NodeCaptions : public DescriptionTest {
protected:
    NodeCaptions()
    {
        // The file node has no parent. While openGroup equals it, no group is open.
        root = context.AddNode({}, "file.afp", DescriptionContext::kImageClosedFolder);
        openGroup = root;
    }

    // Adds and walks one field and returns its leaf. A folder is made only when the status is
    // exactly StatusBeginSF; a segmented Begin field becomes a leaf in the group already open.
    // NodeText goes in front of the additional elements, so the acronym is known by the time a
    // name such as ShowResName arrives.
    INode Field(std::string_view acronym, std::int16_t status = StatusRecord, const Expected& more = {})
    {
        // Resets before the two node members are set below, so that it cannot undo them.
        context.ResetForField();
        INode folder;
        if (status == StatusBeginSF) {
            folder = context.AddNode(openGroup, "", DescriptionContext::kImageClosedFolder);
            openGroup = folder;
        }
        // For a Begin field this is already its own new folder, the one whose caption the walk
        // fills in. For an End field it is still the group about to be closed.
        context.nodCurrentGroup = openGroup;
        context.nodCurrent = context.AddNode(openGroup, "", DescriptionContext::kImageField);
        const INode leaf = context.nodCurrent;
        Expected elements = {{"NodeText", std::string(acronym)}};
        elements.insert(elements.end(), more.begin(), more.end());
        Walk(elements, status);
        // Runs after the walk, which needs the group still open to compare the End field with its
        // Begin field. Masking out StatusSegmented lets a segmented End field close the group too,
        // and the test against root keeps a surplus End field from climbing above the file node.
        if ((status & ~StatusSegmented) == StatusEndSF && openGroup != root)
            openGroup = openGroup.Parent();
        return leaf;
    }

    INode FolderOf(const INode& leaf) const { return leaf.Parent(); }

    INode root;
    INode openGroup;
};

// The caption is given without mark-up; the test puts the prefix of the current style in front of
// it.
struct FolderCase {
    const char* acronym;
    const char* caption;
    std::int32_t image;  // the closed folder the parse loop gave it, when the table gives none
};

const FolderCase kFolderCases[] = {
    {"BAG", "Active Env. Group", 0},
    {"BBC", "Bar Code Data", 0},
    {"BCA", "Color Table Data", 0},
    {"BCF", "Coded Font", 7},
    {"BCP", "Code Page", 7},
    {"BDG", "Document Env. Group", 0},
    {"BDI", "Document Index", 4},
    {"BDM", "Data Map", 0},
    {"BDX", "Data Map Transm. Subcase", 0},
    {"BDT", "Document", 10},
    {"BFG", "Form Env. Group", 0},
    {"BFM", "Form Definition", 0},
    {"BFN", "Character Set", 7},
    {"BGR", "GOCA Graphics Data", 0},
    {"BII", "IM Image Data", 0},
    {"BIM", "IOCA Image Data", 0},
    {"BMM", "Medium Map", 0},
    {"BMO", "Overlay", 8},
    {"BNG", "Named Group", 11},
    {"BOC", "Object Container", 0},
    {"BOG", "Object Env. Group", 0},
    {"BPF", "Print File", 0},
    {"BPG", "Page 1", 11},
    {"BPM", "Page Definition", 0},
    {"BPS", "Page Segment", 9},
    {"BPT", "Presentation Text", 0},
    {"BRS", "Resource", 6},
    {"BRG", "Resource Group", 5},
    {"BSG", "Resource Environment Group", 0},
    // Not in the table: the caption the parse loop gave it (none), with the mark-up.
    {"BXY", "", 0},
};

// Goes through the whole table once for each combination of the bold and colour options. The
// colour tag comes before the bold tag, and BXY, which has no caption of its own, is left with the
// bare prefix.
TEST_F(NodeCaptions, EveryBeginFieldCaptionsItsFolderWithAndWithoutMarkUp)
{
    struct Style {
        std::int16_t bold;
        std::int16_t colored;
        const char* prefix;
    };
    for (const Style style : {Style{1, 1, "<color=#8080FF><b>"}, Style{0, 0, ""}, Style{1, 0, "<b>"},
                              Style{0, 1, "<color=#8080FF>"}}) {
        settings.intFolderBold = style.bold;
        settings.intFolderColored = style.colored;
        for (const FolderCase& c : kFolderCases) {
            SCOPED_TRACE(std::string(c.acronym) + " " + style.prefix);
            // Without this the BPG row would read "Page 1" in the first style only and count on in
            // the others.
            context.lngPageCount = 0;
            // No End fields are sent here, so each folder would otherwise be nested in the one
            // before.
            openGroup = root;
            const INode leaf = Field(c.acronym, StatusBeginSF);
            // The style options concern the folder; the leaf keeps the bare acronym in every
            // style.
            EXPECT_EQ(leaf.Text(), c.acronym);
            EXPECT_EQ(FolderOf(leaf).Text(), std::string(style.prefix) + c.caption);
            EXPECT_EQ(FolderOf(leaf).ImageIndex(), c.image);
            EXPECT_EQ(FolderOf(leaf).SelectedIndex(), c.image);
        }
    }
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(NodeCaptions, OnlyAnUnsegmentedBeginFieldCaptionsItsFolder)
{
    // The sum of the two constants is an int, so it is turned back into the 16-bit type that both
    // entries of the list must share.
    for (const std::int16_t status : {std::int16_t{StatusBeginSF + StatusSegmented}, std::int16_t{StatusRecord}}) {
        // Field makes no folder for either status, so one is added by hand to show that its
        // caption is left alone.
        openGroup = context.AddNode(root, "Made by the loop", DescriptionContext::kImageClosedFolder);
        const INode leaf = Field("BPG", status);
        EXPECT_EQ(leaf.Text(), "BPG");
        EXPECT_EQ(openGroup.Text(), "Made by the loop");
    }
    // The acronym was BPG both times, so it is the status and not the name that makes a page
    // count.
    EXPECT_EQ(context.lngPageCount, 0);
    EXPECT_FALSE(context.bolPageFound);
}

TEST_F(NodeCaptions, PagesAreCountedAndTheFirstOneOpensThePreviewOnce)
{
    std::vector<std::int32_t> endTags;
    for (int page = 1; page <= 3; ++page) {
        const INode begin = Field("BPG", StatusBeginSF);
        EXPECT_EQ(FolderOf(begin).Text(), "<color=#8080FF><b>Page " + std::to_string(page));
        Field("PGD");
        // The context collects the tags of the End Page leaves, one per page in file order, not
        // those of the Begin fields.
        endTags.push_back(Field("EPG", StatusEndSF).UniqueTag());
    }
    EXPECT_EQ(context.lngPageCount, 3);
    EXPECT_EQ(context.lngPageTags, endTags);
    // One entry after three pages: the button is enabled by the first page and not again.
    EXPECT_EQ(window.enabledButtons, std::vector<std::string>{"tlbPreview"});
    EXPECT_EQ(window.previewsShown, 1);
    EXPECT_TRUE(context.bolPageFound);
    EXPECT_TRUE(messages.rows.empty());
}

// The option governs the window alone; the button is enabled either way.
TEST_F(NodeCaptions, ThePreviewOpensOnlyWhenTheUserWantsIt)
{
    settings.intUsePreviewWindow = 0;
    Field("BPG", StatusBeginSF);
    EXPECT_EQ(window.enabledButtons, std::vector<std::string>{"tlbPreview"});
    EXPECT_EQ(window.previewsShown, 0);
}

// Inside a resource group an overlay or a page segment leaves the preview closed. The flag
// outlives the End Resource Group field, so it takes the Begin Document to let the next overlay
// open the preview.
TEST_F(NodeCaptions, OverlaysAndSegmentsEnableThePreviewOutsideResourceGroups)
{
    Field("BRG", StatusBeginSF);
    EXPECT_TRUE(context.bolInResourceGroup);
    Field("BMO", StatusBeginSF);
    Field("EMO", StatusEndSF);
    Field("BPS", StatusBeginSF);
    Field("EPS", StatusEndSF);
    EXPECT_FALSE(context.bolPageFound);
    Field("ERG", StatusEndSF);
    EXPECT_TRUE(context.bolInResourceGroup);  // only a Begin Document ends it

    const INode document = Field("BDT", StatusBeginSF);
    EXPECT_FALSE(context.bolInResourceGroup);
    EXPECT_EQ(context.nodBeginDocument, document);
    Field("BMO", StatusBeginSF);
    EXPECT_TRUE(context.bolPageFound);
    EXPECT_EQ(window.previewsShown, 1);
    Field("EMO", StatusEndSF);
    // The End field of the overlay must not be taken for the end of the document, which is still
    // empty here.
    EXPECT_EQ(context.nodEndDocument, INode{});
    const INode end = Field("EDT", StatusEndSF);
    EXPECT_EQ(context.nodEndDocument, end);
    // Overlays and segments open the preview without counting as pages.
    EXPECT_EQ(context.lngPageCount, 0);
    EXPECT_TRUE(messages.rows.empty());
}

// The counterpart to the test above: the resource group holds back overlays and segments, but not
// pages.
TEST_F(NodeCaptions, APageInAResourceGroupEnablesThePreview)
{
    Field("BRG", StatusBeginSF);
    Field("BPG", StatusBeginSF);
    EXPECT_TRUE(context.bolPageFound);
    EXPECT_EQ(window.previewsShown, 1);
}

TEST_F(NodeCaptions, TheFiveHundredthPageIsAnnouncedOnce)
{
    // Starting at 499 makes the next page the five hundredth without walking the others.
    context.lngPageCount = 499;
    EXPECT_EQ(FolderOf(Field("BPG", StatusBeginSF)).Text(), "<color=#8080FF><b>Page 500");
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0],
              (RecordedMessage{"General", "I",
                               "Already 500 pages processed! Aborting with ESC key or STOP button is possible at "
                               "every time.",
                               false}));
    EXPECT_EQ(messages.beeps, 1);
    // The announcement also enables the message button, after the preview button that the same
    // page enabled.
    EXPECT_EQ(window.enabledButtons, (std::vector<std::string>{"tlbPreview", "tlbMessages"}));

    Field("BPG", StatusBeginSF);
    // The next page becomes number 1000, which shows that the message does not return at further
    // multiples of 500.
    context.lngPageCount = 999;
    Field("BPG", StatusBeginSF);
    EXPECT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(NodeCaptions, EndFieldsMustCloseTheirBeginFieldsGroup)
{
    Field("BNG", StatusBeginSF);
    Field("BPG", StatusBeginSF);
    Field("EPG", StatusEndSF);
    const INode named = Field("ENG", StatusEndSF);
    EXPECT_EQ(named.Text(), "ENG");
    EXPECT_TRUE(messages.rows.empty());

    // A Begin field marked red still pairs.
    const INode begin = Field("BNG", StatusBeginSF);
    // Puts the red tag in front of the Begin field's text, so the pairing must look past the
    // mark-up to find the acronym.
    MarkNodeRed(begin);
    Field("ENG", StatusEndSF);
    EXPECT_TRUE(messages.rows.empty());

    // An End Page directly in a named group.
    const INode group = FolderOf(Field("BNG", StatusBeginSF));
    // The open group was begun by BNG, so EPG does not fit it.
    const INode wrong = Field("EPG", StatusEndSF);
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0],
              (RecordedMessage{"Structure", "E",
                               "Structured Field EPG does not match to a corresponding Begin Structured "
                               "Field!",
                               true}));
    EXPECT_EQ(wrong.Text(), "<color=clred>EPG");
    // The red replaces the folder's blue tag and keeps the bold one. It spreads from the leaf
    // through the group up to the file node.
    EXPECT_EQ(group.Text(), "<color=clred><b>Named Group");
    EXPECT_EQ(root.Text(), "<color=clred>file.afp");
}

// With no group open, the group of this field is the file node itself, where no Begin field
// stands. The guard in Field keeps the leaf and openGroup at the root.
TEST_F(NodeCaptions, AnEndFieldAtTheStartOfTheFileIsReported)
{
    const INode end = Field("EDT", StatusEndSF);
    EXPECT_EQ(end.Parent(), root);
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0].source, "Structure");
    EXPECT_EQ(end.Text(), "<color=clred>EDT");
}

// Names are trimmed and joined with a colon and a space. The name goes to the leaf and, for a
// page, to its folder as well; the overlay's folder keeps its plain caption.
TEST_F(NodeCaptions, NamesExtendTheCaptionsTheOptionsAskFor)
{
    const Expected name = {{"ShowResName", "  P0001  "}};
    INode page = Field("BPG", StatusBeginSF, name);
    EXPECT_EQ(page.Text(), "BPG: P0001");
    EXPECT_EQ(FolderOf(page).Text(), "<color=#8080FF><b>Page 1: P0001");
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", "S1SEG "}}).Text(), "IPS: S1SEG");
    EXPECT_EQ(Field("EPG", StatusEndSF, name).Text(), "EPG: P0001");
    const INode overlay = Field("BMO", StatusBeginSF, {{"ShowResName", "O1OVL"}});
    EXPECT_EQ(overlay.Text(), "BMO: O1OVL");
    EXPECT_EQ(FolderOf(overlay).Text(), "<color=#8080FF><b>Overlay");
    Field("EMO", StatusEndSF);

    // Comments show their first 64 characters, untrimmed, on one line.
    const std::string comment = " " + std::string(62, 'c') + "\r\ntail";
    // One space and 62 letters make 63 characters, so the carriage return is the 64th and last one
    // kept. It is cut first and escaped afterwards: "\r" appears as two visible characters, while
    // the line feed and "tail" are gone. The second space after the colon belongs to the comment.
    EXPECT_EQ(Field("NOP", StatusRecord, {{"ShowResName", comment}}).Text(),
              "NOP:  " + std::string(62, 'c') + "\\r");
    // Names that name nothing.
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", std::string("\0S1", 3)}}).Text(), "IPS");
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", "\xC3\xBF\xC3\xBF"}}).Text(), "IPS");
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", ""}}).Text(), "IPS");
    // The character 255 follows the output code page when it changes (X'FF'
    // is the no-break space in 850).
    context.lngOutputCodepage = 850;
    // The first character decides: S1 follows the no-break space, yet no name is shown.
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", "\xC2\xA0S1"}}).Text(), "IPS");
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", "\xC3\xBFS1"}}).Text(), "IPS: \xC3\xBFS1");
    // In Unicode the character 255 is U+00FF, and other names name something.
    context.lngOutputCodepage = 1200;
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", "\xC3\xBF\xC3\xBF"}}).Text(), "IPS");
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", "S1"}}).Text(), "IPS: S1");
    context.lngOutputCodepage = 1252;
    // Fields that show no names.
    EXPECT_EQ(Field("PGD", StatusRecord, name).Text(), "PGD");

    // Turning the three options off removes the names from the captions but not the counting: the
    // page below is number 2, after the one at the start of this test.
    settings.intShowBESF = 0;
    settings.intShowIISF = 0;
    settings.intShowNOP = 0;
    page = Field("BPG", StatusBeginSF, name);
    EXPECT_EQ(page.Text(), "BPG");
    EXPECT_EQ(FolderOf(page).Text(), "<color=#8080FF><b>Page 2");
    EXPECT_EQ(Field("IPS", StatusRecord, {{"ShowResName", "S1SEG"}}).Text(), "IPS");
    EXPECT_EQ(Field("NOP", StatusRecord, {{"ShowResName", "x"}}).Text(), "NOP");
}

// The second walk bypasses Field, which would add a NodeText element. Neither the reset nor a walk
// without an acronym may clear the last one.
TEST_F(NodeCaptions, TheAcronymIsKeptForFieldsWithoutOne)
{
    Field("IMM");
    context.ResetForField();
    Walk({{"ShowResName", "M1"}});
    EXPECT_EQ(context.strCurrentAcronym, "IMM");
}

}  // namespace
}  // namespace quillmark::testing
