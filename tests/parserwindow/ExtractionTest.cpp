// Extraction: the target that a selected node lies in, the command's text,
// the byte-exact copy of pages (in their own document), resources and object
// data, and the refusals and failures that leave no file behind.

#include "tests/parserwindow/ParserDocumentTestSupport.h"

#include "descriptions/CaptionMarkup.h"
#include "parserwindow/Extraction.h"
#include "parserwindow/SuccessorHint.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/FileText.h"

#include <filesystem>
#include <fstream>

namespace quillmark::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kBOC = 0xD3A892, kEOC = 0xD3A992, kOCD = 0xD3EE92;
constexpr std::uint32_t kBMO = 0xD3A8DF, kEMO = 0xD3A9DF;

Bytes ResourceObjectType(std::uint8_t type) { return triplet(0x21, Bytes{type, 0, 0, 0, 0, 0, 0, 0}); }

Field MakeField(std::uint32_t id, const Bytes& data, std::uint8_t flags = 0)
{
    Field field;
    field.id = id;
    field.data = data;
    field.flags = flags;
    return field;
}

Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file of numbered fields, written with a framing, and the copies expected
// of some of them.
class ExtractionTest : public ParserDocumentTest {
protected:
    ExtractionTest()
    {
        settings.intShowBESF = 1;
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
    }

    void Add(std::uint32_t id, const Bytes& data = {}) { Add(MakeField(id, data)); }
    void Add(Field field)
    {
        field.sequence = static_cast<std::uint16_t>(fields.size() + 1);
        fields.push_back(field);
    }

    void ParseFields(Framing framing = {})
    {
        framing_ = framing;
        AfpBuilder afp(framing);
        for (const Field& field : fields)
            afp.add(field);
        afpPath = Write(afp);
        ASSERT_TRUE(document->ProcessAFPFile(afpPath));
    }

    // The fields of these indexes as the copy holds them.
    Bytes Expected(std::initializer_list<int> indexes) const
    {
        Bytes bytes;
        for (const int k : indexes) {
            if (framing_.with5A)
                bytes.push_back(0x5A);
            append(bytes, AfpBuilder::structuredField(fields[static_cast<std::size_t>(k)]));
        }
        return bytes;
    }

    // The node of the field with this index (fields stand in the tree in file order).
    INode FieldNode(int index)
    {
        int count = -1;
        for (TreeItemId id = tree().GetFirstNode(); id != 0; id = tree().GetNext(id)) {
            if (tree().ImageIndex(id) == DescriptionContext::kImageField && ++count == index)
                return Node(id);
        }
        ADD_FAILURE() << "no field " << index;
        return {};
    }

    ExtractionTarget TargetAt(const INode& node)
    {
        return FindExtractionTarget(tree(), document->NodeRecords(), node.ItemId());
    }
    ExtractionTarget TargetOfField(int index) { return TargetAt(FieldNode(index)); }

    // Extracts into a file of the test folder; its bytes, or the error.
    std::string Extract(const ExtractionTarget& target, const std::string& name = "out.bin")
    {
        outPath = dir / name;
        return ExtractToFile(*document, target, outPath.string());
    }

    // No file of the test folder but the AFP file and the links the test made.
    std::vector<std::string> LeftFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<Field> fields;
    Framing framing_;
    std::string afpPath;
    fs::path outPath;
};

// 0 BDT, 1 NOP, 2 BPG P1, 3 PTX, 4 EPG, 5 IMM, 6 NOP, 7 BPG P2, 8 BOC OBJ1,
// 9 OCD (extension, padding), 10 OCD, 11 EOC, 12 PTX, 13 EPG, 14 EDT,
// 15 BDT DOC2, 16 BPG P3, 17 EPG, 18 EDT.
class DocumentExtractionTest : public ExtractionTest, public ::testing::WithParamInterface<Framing> {
protected:
    DocumentExtractionTest()
    {
        Add(sf::BDT, name8("DOC1") + Bytes{0, 0});
        Add(sf::NOP, ebcdic500("n1"));
        Add(sf::BPG, name8("P1"));
        Add(sf::PTX, presentationText({"Hello"}));
        Add(sf::EPG, name8("P1"));
        Add(sf::IMM, name8("MM1"));
        Add(sf::NOP, ebcdic500("n2"));
        Add(sf::BPG, name8("P2"));
        Add(kBOC, name8("OBJ1"));
        Field data = MakeField(kOCD, Bytes{'%', 'P', 'D', 'F', '-', '1'}, 0x88);
        data.extension = Bytes{0x04, 0xAA, 0xBB, 0xCC};
        data.padding = Bytes{0x00, 0x00, 0x03};
        Add(data);
        Add(kOCD, Bytes{'r', 'e', 's', 't'});
        Add(kEOC, name8("OBJ1"));
        Add(sf::PTX, presentationText({"World"}));
        Add(sf::EPG, name8("P2"));
        Add(sf::EDT, name8("DOC1"));
        Add(sf::BDT, name8("DOC2") + Bytes{0, 0});
        Add(sf::BPG, name8("P3"));
        Add(sf::EPG, name8("P3"));
        Add(sf::EDT, name8("DOC2"));
    }
};

TEST_P(DocumentExtractionTest, PagesComeInTheirOwnDocumentWithTheFieldsBeforeThem)
{
    ParseFields(GetParam());

    const ExtractionTarget first = TargetOfField(3);
    EXPECT_EQ(first.strExtractKind, "Page");
    EXPECT_EQ(first.strExtractName, "P1");
    EXPECT_EQ(first.nodExtractBegin, FieldNode(2));
    EXPECT_EQ(ExtractCommandText(texts, first), "&Extract P1 Page ...");
    ASSERT_EQ(Extract(first), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({0, 1, 2, 3, 4, 14}));

    // The IMM and NOP before the page, in file order; the same wrapper again.
    const ExtractionTarget second = TargetOfField(7);
    EXPECT_EQ(second.strExtractName, "P2");
    ASSERT_EQ(second.colPrecedingNodes.size(), 2u);
    EXPECT_EQ(second.colPrecedingNodes[0], FieldNode(6));
    ASSERT_EQ(Extract(second), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    // The page of the second document gets that document's Begin and End.
    ASSERT_EQ(Extract(TargetOfField(17)), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({15, 16, 17, 18}));
}

TEST_P(DocumentExtractionTest, ObjectDataLeaveOutIntroducersExtensionsAndPadding)
{
    ParseFields(GetParam());

    for (const int selected : {9, 8, 12}) {
        // The PTX after the End Object Container still finds the container.
        const ExtractionTarget target = TargetOfField(selected);
        EXPECT_EQ(target.strExtractKind, "Object") << selected;
        EXPECT_EQ(target.strExtractName, "OBJ1") << selected;
    }
    ASSERT_EQ(Extract(TargetOfField(9)), "");
    EXPECT_EQ(ReadBytes(outPath), (Bytes{'%', 'P', 'D', 'F', '-', '1', 'r', 'e', 's', 't'}));
}

INSTANTIATE_TEST_SUITE_P(Framings, DocumentExtractionTest,
                         ::testing::Values(Framing{RecordPrefix::None, true, LineEnd::None},
                                           Framing{RecordPrefix::Length2, true, LineEnd::CRLF},
                                           Framing{RecordPrefix::Descriptor4, false, LineEnd::LF}));

// A target's name may take all 255 bytes of a file name: the temporary file
// beside it has a short name of its own.
TEST_F(DocumentExtractionTest, ATargetNameOf255BytesIsWritten)
{
    ParseFields();
    const std::string name = std::string(251, 'p') + ".afp";
    ASSERT_EQ(Extract(TargetOfField(17), name), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({15, 16, 17, 18}));
    EXPECT_EQ(LeftFiles(), (std::vector<std::string>{name, "test.afp"}));
}

TEST_F(DocumentExtractionTest, TheBeginDocumentOffersNothingAndTheFolderStandsForItsBeginField)
{
    ParseFields();
    EXPECT_FALSE(TargetOfField(0));
    EXPECT_EQ(ExtractCommandText(texts, TargetOfField(0)), "&Extract resource ...");
    // The page's folder: the Begin Page after it.
    EXPECT_EQ(TargetAt(FieldNode(7).Parent()).strExtractName, "P2");
    // An id that names no node.
    EXPECT_FALSE(FindExtractionTarget(tree(), document->NodeRecords(), 999'999));
}

TEST_F(DocumentExtractionTest, RedCaptionsDoNotHideTheKindsOfTheFields)
{
    ParseFields();
    MarkNodeRed(FieldNode(4));  // End Page of page 1
    MarkNodeRed(FieldNode(7));  // Begin Page of page 2
    ASSERT_TRUE(FieldNode(4).Text().starts_with(strRedCaptionTag));

    ASSERT_EQ(Extract(TargetOfField(3)), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({0, 1, 2, 3, 4, 14}));
    const ExtractionTarget second = TargetOfField(7);
    EXPECT_EQ(second.strExtractKind, "Page");
    EXPECT_EQ(second.strExtractName, "P2");
    EXPECT_EQ(second.nodExtractBegin, FieldNode(7));
}

TEST_F(DocumentExtractionTest, WithoutNamesInTheCaptionsTheNameIsEmpty)
{
    settings.intShowBESF = 0;
    ParseFields();
    const ExtractionTarget target = TargetOfField(3);
    EXPECT_EQ(target.strExtractName, "");
    EXPECT_EQ(ExtractCommandText(texts, target), "&Extract  Page ...");
}

TEST_F(DocumentExtractionTest, TheOpenFileIsNeverTheTargetAlsoThroughALink)
{
    ParseFields();
    const Bytes original = ReadBytes(afpPath);
    const ExtractionTarget target = TargetOfField(3);
    EXPECT_EQ(ExtractToFile(*document, target, afpPath).substr(0, 4), "22, ");
    fs::create_symlink(afpPath, dir / "link.afp");
    EXPECT_EQ(Extract(target, "link.afp").substr(0, 4), "22, ");
    EXPECT_EQ(ReadBytes(afpPath), original);
    EXPECT_EQ(LeftFiles(), (std::vector<std::string>{"link.afp", "test.afp"}));
}

TEST_F(DocumentExtractionTest, FailuresLeaveNoFileAndAnExistingTargetAsItWas)
{
    ParseFields();
    const ExtractionTarget target = TargetOfField(3);

    // A folder that does not exist.
    EXPECT_NE(ExtractToFile(*document, target, (dir / "missing" / "out.afp").string()), "");

    // The AFP file changed since the parse, then removed.
    WriteFileText(dir / "out.bin", "old");
    {
        std::ofstream grow(afpPath, std::ios::binary | std::ios::app);
        grow << "more";
    }
    EXPECT_TRUE(Extract(target).starts_with(std::to_string(ESTALE) + ", "));
    fs::remove(afpPath);
    EXPECT_EQ(Extract(target), std::to_string(ENOENT) + ", The AFP file does not exist any more");
    // The reason in the program language.
    texts.ApplyLanguage(LanguageGerman, LanguageGerman);
    EXPECT_EQ(Extract(target), std::to_string(ENOENT) + ", Die AFP-Datei existiert nicht mehr");
    EXPECT_EQ(ReadFileText(dir / "out.bin"), "old");
    EXPECT_EQ(LeftFiles(), (std::vector<std::string>{"out.bin"}));
}

// A change of the AFP file's details since the parse leaves its bytes as they
// were: the extraction is written.
TEST_F(DocumentExtractionTest, AChangeOfTheFilesDetailsIsNoChangeOfItsContent)
{
    for (const DetailChange& change : kDetailChanges) {
        SCOPED_TRACE(change.strWhat);
        ParseFields();
        if (!ChangeDetails(afpPath, change))
            continue;  // not for this account
        EXPECT_EQ(Extract(TargetOfField(3)), "");
        EXPECT_TRUE(ReadBytes(outPath) == Expected({0, 1, 2, 3, 4, 14}));
    }
}

TEST_F(ExtractionTest, AResourceThatRunsToTheEndOfTheFileGivesAnErrorAndNoFile)
{
    Add(sf::BRS, name8("O1X") + Bytes{0, 0} + ResourceObjectType(0xFC));
    Add(kBMO, name8("O1X"));
    Add(sf::NOP, ebcdic500("x"));
    ParseFields();
    const ExtractionTarget target = TargetOfField(2);
    EXPECT_EQ(target.strExtractKind, "Overlay");
    EXPECT_NE(Extract(target), "");
    EXPECT_EQ(LeftFiles(), (std::vector<std::string>{"test.afp"}));
}

TEST_F(ExtractionTest, AFieldThatRunsPastTheEndOfTheFileGivesAnErrorAndNoFile)
{
    Add(sf::BPG, name8("P1"));
    Add(sf::NOP, ebcdic500("abc"));
    Field cut = MakeField(sf::EPG, name8("P1"));
    cut.declaredLength = 200;
    Add(cut);
    ParseFields();
    const ExtractionTarget target = TargetOfField(1);
    ASSERT_EQ(target.strExtractKind, "Page");
    EXPECT_EQ(Extract(target).substr(0, 3), std::to_string(EIO) + ", ");
    EXPECT_EQ(LeftFiles(), (std::vector<std::string>{"test.afp"}));
}

TEST_F(ExtractionTest, AnOverlayInAResourceGroupComesWithoutItsResourceFields)
{
    Add(sf::BRG, name8("RG"));
    Add(sf::BRS, name8("O1RES") + Bytes{0, 0} + ResourceObjectType(0xFC));
    Add(kBMO, name8("O1OVL"));
    Add(sf::NOP, ebcdic500("inside"));
    Add(kEMO, name8("O1OVL"));
    Add(sf::ERS, name8("O1RES"));
    Add(sf::ERG, name8("RG"));
    ParseFields({RecordPrefix::Length2, true, LineEnd::CRLF});

    const ExtractionTarget inside = TargetOfField(3);
    // Inside the overlay: the name of the Begin Overlay.
    EXPECT_EQ(inside.strExtractKind, "Overlay");
    EXPECT_EQ(inside.strExtractName, "O1OVL");
    ASSERT_EQ(Extract(inside), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({2, 3, 4}));
    // The Begin Resource node: the kind of the field inside, the resource's name.
    const ExtractionTarget resource = TargetOfField(1);
    EXPECT_EQ(resource.strExtractKind, "Overlay");
    EXPECT_EQ(resource.strExtractName, "O1RES");
    EXPECT_EQ(resource.nodExtractBegin, FieldNode(2));
    // The resource group offers nothing.
    EXPECT_FALSE(TargetOfField(0));
}

TEST_F(ExtractionTest, APageGroupEndsAtTheFirstEndNamedPageGroupAndAPageOutsideADocumentHasNoWrapper)
{
    Add(sf::NOP, ebcdic500("before"));
    Add(sf::BNG, name8("G1"));
    Add(sf::BNG, name8("G2"));
    Add(sf::BPG, name8("P1"));
    Add(sf::EPG, name8("P1"));
    Add(sf::ENG, name8("G2"));
    Add(sf::ENG, name8("G1"));
    ParseFields();

    const ExtractionTarget group = TargetOfField(1);
    EXPECT_EQ(group.strExtractKind, "PageGroup");
    EXPECT_EQ(group.strExtractName, "G1");
    ASSERT_EQ(Extract(group), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({1, 2, 3, 4, 5}));
    ASSERT_EQ(Extract(TargetOfField(4)), "");
    EXPECT_EQ(ReadBytes(outPath), Expected({3, 4}));
    // The End Named Page Group offers nothing.
    EXPECT_FALSE(TargetOfField(6));
}

TEST(SafeFileName, SeparatorsAndControlCharactersBecomeUnderscores)
{
    EXPECT_EQ(SafeFileName("P1/../x"), "P1_.._x");
    EXPECT_EQ(SafeFileName(std::string("a\0b\x1F\x7F\\c", 7)), "a_b___c");
    EXPECT_EQ(SafeFileName(".."), "_");
    EXPECT_EQ(SafeFileName("Seite Ä 1"), "Seite Ä 1");
    EXPECT_EQ(SafeFileName(""), "");
}

TEST(ExtractionKinds, EachKindHasItsExtensionAndFilter)
{
    EXPECT_EQ(FindExtractionKind("Page")->strExtension, "afp");
    EXPECT_EQ(FindExtractionKind("PageSegment")->strFilter,
              "AFP Page segment (*.psg)|*.psg|AFP Page segment (*.pseg)|*.pseg");
    EXPECT_EQ(FindExtractionKind("Object")->strExtension, "obj");
    EXPECT_EQ(FindExtractionKind("Resource"), nullptr);
    EXPECT_EQ(NameFilters(FindExtractionKind("Page")->strFilter), (std::vector<std::string>{"AFP page (*.afp)"}));
    const std::vector<std::string> objects = NameFilters(FindExtractionKind("Object")->strFilter);
    ASSERT_EQ(objects.size(), 9u);
    EXPECT_EQ(objects[0], "Object (*.obj)");
    EXPECT_EQ(objects[4], "JPEG (*.jpg *.jpeg)");
    EXPECT_EQ(objects[8], "Any (*.*)");
}

TEST(SuccessorHint, ShownOnTheFirstExtractionThenNotUntilMoreThanNinetyDaysLater)
{
    TempDir config;
    const ScopedEnv env("QUILLMARK_CONFIG_DIR", config.path().string());
    const std::int32_t today = TodayDayNumber();
    EXPECT_GT(today, 46'000);  // after 2025
    EXPECT_TRUE(SuccessorHintDue(today));
    EXPECT_FALSE(SuccessorHintDue(today));
    EXPECT_FALSE(SuccessorHintDue(today + 90));
    EXPECT_TRUE(SuccessorHintDue(today + 91));
    EXPECT_FALSE(SuccessorHintDue(today + 92));
}

}  // namespace
}  // namespace quillmark::testing
