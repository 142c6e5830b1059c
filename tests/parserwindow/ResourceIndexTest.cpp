// The resource index: registrations and their keys and pages, the nodes it
// adds to the top of the tree, and the index of a parsed file.

#include "tests/parserwindow/ParserDocumentTestSupport.h"

#include "decoder/ResourceReference.h"
#include "parserwindow/ResourceIndex.h"

namespace quillmark::testing {
namespace {

using Strings = std::vector<std::string>;
using Pages = std::vector<std::int32_t>;
using namespace resource_kind;

// ---- Registrations ----

TEST(ResourceIndexRegistration, PagesRepeatOnlyWhenAnotherPageCameBetween)
{
    ResourceIndex index;
    // The arguments are the name, the key, whether the resource is embedded, the kind and the
    // page. The second call repeats the page listed last, so the entry still holds the single page
    // 4.
    index.RegisterResource("O1A", "O1A", false, kOverlay, 4);
    index.RegisterResource("O1A", "O1A", false, kOverlay, 4);
    index.RegisterResource("S1B", "S1B", false, kPageSegment, 2);
    index.RegisterResource("S1B", "S1B", false, kPageSegment, 3);
    // Only the page listed last is compared: 2 after 3 is listed again, which gives 2, 3, 2 and
    // not a set of pages.
    index.RegisterResource("S1B", "S1B", false, kPageSegment, 2);
    index.RegisterResource("C0F", "F", true, kCodedFont, 0);

    ASSERT_EQ(index.ResourceEntries().size(), 3u);
    EXPECT_EQ(index.ResourceEntries()[0].lngPages, (Pages{4}));
    EXPECT_EQ(index.ResourceEntries()[1].lngPages, (Pages{2, 3, 2}));
    // A resource met before the first page lists page 0.
    EXPECT_EQ(index.ResourceEntries()[2].lngPages, (Pages{0}));
}

// A registration joins an entry by its key. The first one settles the name and the embedded flag,
// and later ones only add pages.
TEST(ResourceIndexRegistration, KeysMatchTrimmedWithoutRegardToCaseAndKeepTheFirstRegistration)
{
    ResourceIndex index;
    index.RegisterResource(" o1ovl ", " o1ovl ", false, kOverlay, 1);
    index.RegisterResource("O1OVL", "O1OVL", true, kOverlay, 2);
    // Letters outside ASCII must match in both cases too: folding only the bytes A to Z would miss
    // Ö and Ä in UTF-8.
    index.RegisterResource("Ö1ÄX", "ö1äx", false, kOverlay, 3);
    // The name differs here and the key alone agrees, so page 4 goes to the entry made just before
    // and the name X is dropped.
    index.RegisterResource("X", "Ö1ÄX", false, kOverlay, 4);

    ASSERT_EQ(index.ResourceEntries().size(), 2u);
    const ResourceEntry& first = index.ResourceEntries()[0];
    EXPECT_EQ(first.strName, "o1ovl");
    EXPECT_EQ(first.strKey, "o1ovl");
    // Referred to first, found in the file later: it stays external.
    EXPECT_FALSE(first.bolEmbedded);
    EXPECT_EQ(first.lngPages, (Pages{1, 2}));
    EXPECT_EQ(index.ResourceEntries()[1].strName, "Ö1ÄX");
    EXPECT_EQ(index.ResourceEntries()[1].lngPages, (Pages{3, 4}));
}

// A key counts within its kind, but a form definition shares its keys with medium maps and a page
// definition with data maps. The ten registrations therefore end as seven entries.
TEST(ResourceIndexRegistration, KindsKeepTheirOwnKeysExceptTheMapsOfTheDefinitions)
{
    ResourceIndex index;
    // A coded font and a character set whose names differ only in the prefix.
    index.RegisterResource("X0H200", "H200", true, kCodedFont, 0);
    index.RegisterResource("C0H200", "H200", true, kFontCharacterSet, 0);
    // An overlay and a page segment of the same name.
    index.RegisterResource("LOGO", "LOGO", false, kOverlay, 1);
    index.RegisterResource("LOGO", "LOGO", false, kPageSegment, 1);
    // A medium map in a form definition, then invoked; a data map in a page
    // definition, then invoked.
    index.RegisterResource("F1FORM (MM001)", "MM001", true, kFormDefinition, 0);
    // This joins the entry F1FORM (MM001) through the key and adds page 3 to its page 0. The name
    // stays that of the definition.
    index.RegisterResource("MM001", "mm001", false, kMediumMap, 3);
    index.RegisterResource("P1DEF (DM1)", "DM1", true, kPageDefinition, 0);
    index.RegisterResource("DM1", "DM1", false, kDataMap, 2);
    // An invocation first: the definition's map joins the external entry.
    index.RegisterResource("MM9", "MM9", false, kMediumMap, 1);
    // Page 1 is already the last page of this entry, so none is added, and the kind stays
    // kMediumMap.
    index.RegisterResource("F1FORM (MM9)", "MM9", true, kFormDefinition, 1);

    const auto entries = index.ResourceEntries();
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].intKind, kCodedFont);
    EXPECT_EQ(entries[1].intKind, kFontCharacterSet);
    EXPECT_EQ(entries[2].intKind, kOverlay);
    EXPECT_EQ(entries[3].intKind, kPageSegment);
    EXPECT_EQ(entries[4].strName, "F1FORM (MM001)");
    EXPECT_EQ(entries[4].lngPages, (Pages{0, 3}));
    EXPECT_EQ(entries[5].strName, "P1DEF (DM1)");
    EXPECT_EQ(entries[5].lngPages, (Pages{0, 2}));
    EXPECT_EQ(entries[6].intKind, kMediumMap);
    EXPECT_FALSE(entries[6].bolEmbedded);
    EXPECT_EQ(entries[6].lngPages, (Pages{1}));
}

// ---- The nodes of the index ----

class ResourceIndexTreeTest : public ::testing::Test {
protected:
    ResourceIndexTreeTest()
    {
        texts.ApplyLanguage(1, 1);
        texts.AnalysingTexts(1, 1);
        // Without bold and colour the captions carry no mark-up, so the tests can compare them as
        // plain text.
        settings.intFolderBold = 0;
        settings.intFolderColored = 0;
        root = context.AddNode(INode{}, "file.afp", DescriptionContext::kImageClosedFolder);
        // This child exists before the index is added, which lets the tests see that the list is
        // put in front of the file's nodes.
        context.AddNode(root, "Page 1", DescriptionContext::kImageClosedFolder);
    }

    std::vector<std::string> ChildCaptions(const INode& node)
    {
        std::vector<std::string> captions;
        for (INode child = node.GetFirstChild(); child; child = child.GetNextSibling())
            captions.emplace_back(child.Text());
        return captions;
    }

    NodeTreeX tree;
    NodeRecordStore records;
    RecordingMessageSink messages;
    TextVariables texts;
    Settings settings;
    MeasurementUnits units;
    // The context is built from the members above, so they must be declared before it: members are
    // initialized in declaration order. It sees later changes of settings, which is why a test can
    // switch the folder mark-up on after the fixture is constructed.
    DescriptionContext context{tree, records, messages, texts, settings, units, NumberSeparators{}};
    INode root;
    ResourceIndex index;
};

TEST_F(ResourceIndexTreeTest, AnEmptyIndexAddsNothing)
{
    index.AddToTree(context, root);
    EXPECT_EQ(ChildCaptions(root), (Strings{"Page 1"}));
    EXPECT_EQ(records.lngNodeCount(), 2);
}

// The kinds are registered in another order than their folders appear in, so folders that followed
// the registrations would fail here. Within a folder the order of registration does count: O1B
// stays before O1A.
TEST_F(ResourceIndexTreeTest, GroupsAndFoldersComeInTheirOrderWithTheResourcesInRegistrationOrder)
{
    index.RegisterResource("MM1", "MM1", false, kMediumMap, 1);
    index.RegisterResource("O1B", "O1B", true, kOverlay, 0);
    index.RegisterResource("O1A", "O1A", true, kOverlay, 0);
    index.RegisterResource("T1V10500", "V10500", true, kCodePage, 0);
    index.RegisterResource("X0FONT", "FONT", true, kCodedFont, 0);
    index.RegisterResource("S1X", "S1X", false, kPageSegment, 2);
    index.RegisterResource("ODD", "ODD", false, 42, 2);
    // The resource is embedded already, so these uses add pages 1 and 3 to its page 0 and make no
    // entry under the external objects.
    index.RegisterResource("O1B", "O1B", false, kOverlay, 1);
    index.RegisterResource("O1B", "O1B", false, kOverlay, 3);
    index.AddToTree(context, root);

    const INode list = root.GetFirstChild();
    EXPECT_EQ(list.Text(), "* Resource list *");
    EXPECT_EQ(list.ImageIndex(), 12);
    EXPECT_EQ(list.SelectedIndex(), 12);
    EXPECT_EQ(ChildCaptions(root), (Strings{"* Resource list *", "Page 1"}));
    EXPECT_EQ(ChildCaptions(list), (Strings{"Embedded objects", "External objects"}));
    const INode embedded = list.GetFirstChild();
    const INode external = embedded.GetNextSibling();
    EXPECT_EQ(embedded.ImageIndex(), 0);
    // A kind without an entry in the group gets no folder; the page segment, for example, is
    // external and is missing here.
    EXPECT_EQ(ChildCaptions(embedded), (Strings{"Coded Fonts", "Code Pages", "Overlays"}));
    // The kind 42 is kept but has no folder.
    EXPECT_EQ(ChildCaptions(external), (Strings{"Page Segments", "Medium Maps"}));
    const INode overlays = embedded.GetFirstChild().GetNextSibling().GetNextSibling();
    EXPECT_EQ(overlays.ImageIndex(), 5);
    EXPECT_EQ(ChildCaptions(overlays), (Strings{"O1B", "O1A"}));
    EXPECT_EQ(overlays.GetFirstChild().ImageIndex(), 9);
    EXPECT_EQ(embedded.GetFirstChild().GetFirstChild().ImageIndex(), 7);
    EXPECT_EQ(external.GetFirstChild().GetFirstChild().ImageIndex(), 8);
    EXPECT_EQ(external.GetFirstChild().GetNextSibling().GetFirstChild().ImageIndex(), 6);
    EXPECT_FALSE(list.Expanded());

    // Every node has a record of its own, without bytes of the file.
    for (INode node = list; node && node != root.GetFirstChild().GetNextSibling(); node = node.GetNext()) {
        // The walk goes down into the children with GetNext and stops at Page 1, the list's next
        // sibling, so it covers the nodes of the index and nothing else.
        const NodeRecord* record = records.OfNode(node);
        ASSERT_NE(record, nullptr) << node.Text();
        EXPECT_EQ(record->lngStart, 0);
        EXPECT_EQ(record->lngLength, 0);
    }
    EXPECT_EQ(records.TextOfNode(overlays.GetFirstChild()),
              "The resource \"O1B\" is used on these pages:\r\n\r\n\tPage 0\r\n\tPage 1\r\n\tPage 3\r\n");
    EXPECT_EQ(records.TextOfNode(embedded), "");
}

TEST_F(ResourceIndexTreeTest, FoldersCarryTheFolderMarkupAndResourcesTheirPlainName)
{
    settings.intFolderBold = 1;
    settings.intFolderColored = 1;
    // The value has no number sign; the colour tag in the caption puts one in front.
    settings.strFolderColorHex = "FF8080";
    index.RegisterResource("S1X", "S1X", false, kPageSegment, 2);
    index.AddToTree(context, root);

    const INode list = root.GetFirstChild();
    EXPECT_EQ(list.Text(), "<color=#FF8080><b>* Resource list *");
    // Only external resources: only their group.
    EXPECT_EQ(ChildCaptions(list), (Strings{"<color=#FF8080><b>External objects"}));
    EXPECT_EQ(ChildCaptions(list.GetFirstChild()), (Strings{"<color=#FF8080><b>Page Segments"}));
    EXPECT_EQ(ChildCaptions(list.GetFirstChild().GetFirstChild()), (Strings{"S1X"}));
}

TEST_F(ResourceIndexTreeTest, ALongPageListEndsInAnEllipsis)
{
    // A page takes a tab, "Page ", its digits and a two-byte line end, so pages 1 to 10,000 need
    // 80,000 + 38,894 = 118,894 bytes. That is far beyond the limit of 65,536 checked below, so
    // the list has to be cut.
    for (std::int32_t page = 1; page <= 10'000; ++page)
        index.RegisterResource("O1A", "O1A", false, kOverlay, page);
    index.AddToTree(context, root);
    const INode resource = root.GetFirstChild().GetFirstChild().GetFirstChild().GetFirstChild();
    const std::string& text = records.TextOfNode(resource);
    EXPECT_TRUE(text.ends_with("...")) << text.substr(text.size() - 20);
    EXPECT_LT(text.size(), 65'536u);
}

// ---- The index of a parsed file ----

class ResourceIndexParseTest : public ParserDocumentTest {
protected:
    ResourceIndexParseTest()
    {
        // The tests below build whole files, so the registrations come from the parse with
        // clsAFPFunctions and not from calls of RegisterResource.
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
    }
};

// The eight bytes of the name are followed by two three-byte numbers, the offsets of the segment,
// here both zero.
Bytes IncludePageSegment(std::string_view name) { return name8(name) + be24(0) + be24(0); }
Bytes ResourceObjectType(std::uint8_t type) { return triplet(0x21, Bytes{type, 0, 0, 0, 0, 0, 0, 0}); }

TEST_F(ResourceIndexParseTest, APageSegmentHeldInTheFileAndItsUsesOnPages)
{
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG"));
    // The resource stands in front of the document, before the first page begins, so it is
    // registered as embedded on page 0.
    afp.add(sf::BRS, name8("S1LOGO") + Bytes{0, 0} + ResourceObjectType(0xFB));
    afp.add(sf::BPS, name8("S1LOGO")).add(sf::EPS, name8("S1LOGO"));
    afp.add(sf::ERS, name8("S1LOGO")).add(sf::ERG, name8("RG"));
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1")).add(sf::IPS, IncludePageSegment("S1LOGO")).add(sf::EPG, name8("P1"));
    afp.add(sf::IMM, name8("MM1"));
    // The name in small letters still finds the entry S1LOGO, so page 2 is added there and no
    // external page segment appears.
    afp.add(sf::BPG, name8("P2")).add(sf::IPS, IncludePageSegment("s1logo")).add(sf::EPG, name8("P2"));
    afp.add(sf::EDT, name8("DOC"));
    ASSERT_TRUE(Parse(afp));

    const INode list = document->nodRoot().GetFirstChild();
    EXPECT_EQ(list.Text(), "* Resource list *");
    EXPECT_EQ(ChildCaptions(list), (Strings{"Embedded objects", "External objects"}));
    const INode segments = list.GetFirstChild().GetFirstChild();
    EXPECT_EQ(segments.Text(), "Page Segments");
    EXPECT_EQ(ChildCaptions(segments), (Strings{"S1LOGO"}));
    EXPECT_EQ(document->TextOf(segments.GetFirstChild().ItemId()),
              "The resource \"S1LOGO\" is used on these pages:\r\n\r\n\tPage 0\r\n\tPage 1\r\n\tPage 2\r\n");
    // The medium map invoked between the pages lists page 1.
    EXPECT_EQ(ChildCaptions(list.GetFirstChild().GetNextSibling()), (Strings{"Medium Maps"}));
    ASSERT_EQ(document->Resources().ResourceEntries().size(), 2u);
    EXPECT_EQ(document->Resources().ResourceEntries()[1].lngPages, (Pages{1}));
    // The index lies on no page, and its nodes follow the file's nodes.
    EXPECT_EQ(document->PageOfNode(segments.ItemId()), 0);
    // The document's count includes the nodes of the index; if it left them out, it would differ
    // from the tree's.
    EXPECT_EQ(document->lngNodeCount(), tree().Count());

    // A new parse starts a new index.
    AfpBuilder plain;
    plain.add(sf::BPG, name8("P1")).add(sf::EPG, name8("P1"));
    ASSERT_TRUE(Parse(plain));
    // Entries kept from the first parse would put a list in front of Page 1 here.
    EXPECT_TRUE(document->Resources().ResourceEntries().empty());
    EXPECT_EQ(ChildCaptions(document->nodRoot()), (Strings{"Page 1"}));
}

TEST_F(ResourceIndexParseTest, ACancelledParseGetsTheIndexOfWhatWasRegistered)
{
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P1")).add(sf::IPS, IncludePageSegment("S1A")).add(sf::EPG, name8("P1"));
    // Enough fields after it for a yield, at which the user cancels.
    for (int k = 0; k < 3'000; ++k)
        afp.add(sf::NOP, ebcdic500(std::string(40, 'x')));
    afp.add(sf::BPG, name8("P2")).add(sf::IPS, IncludePageSegment("S1B")).add(sf::EPG, name8("P2"));
    // The cancel arrives while Parse is still running, from within a yield. Parse returns true all
    // the same.
    view.onYield = [this](int) { document->cmdCancel_Click(); };
    ASSERT_TRUE(Parse(afp));
    // Without a yield nothing would have been cancelled, and the last check would say nothing
    // about a cancelled parse.
    ASSERT_GE(view.yields, 1);

    const INode list = document->nodRoot().GetFirstChild();
    EXPECT_EQ(list.Text(), "* Resource list *");
    // S1A was registered before the cancel; S1B, on the page behind the long run of fields, was
    // not reached.
    EXPECT_EQ(ChildCaptions(list.GetFirstChild().GetFirstChild()), (Strings{"S1A"}));
}

}  // namespace
}  // namespace quillmark::testing
