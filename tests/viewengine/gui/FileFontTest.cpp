// Text in the file's own fonts: raster character sets drawn from their
// patterns, a Type 1 outline character set and a TrueType data-object font
// drawn from their programs, with the advances of their own metrics; damaged
// fonts and missing characters fall back to the substitutes and are reported.
// Printed, text in TrueType/OpenType fonts keeps its words.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <QRawFont>

#include <poppler-qt6.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "viewengine/gui/FileFonts.h"
#include "viewengine/gui/PageRenderer.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/FontFixtures.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

constexpr double kScale = 0.1;  // pixels per twip
const std::string kTrueType = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kSerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
const std::string kType1 = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";
const std::string kOpenType = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";

class FakeResolver : public IVEResourceResolver {
public:
    std::string Find(PageObject::Kind, const std::string&) override { return {}; }
    std::string FindFont(VEFontResource kind, const std::string& strName) override
    {
        ++lookups;
        const auto found = fonts.find({kind, strName});
        return found != fonts.end() ? found->second : std::string();
    }
    void Add(VEFontResource kind, const std::string& name, const Bytes& bytes) { fonts[{kind, name}] = AsString(bytes); }
    std::map<std::pair<VEFontResource, std::string>, std::string> fonts;
    int lookups = 0;
};

struct Rendered {
    TempDir dir;
    RecordingLog log;
    std::unique_ptr<IVEDisplayMachine> machine;
    std::shared_ptr<IVEDocument> document;
    std::shared_ptr<FakeResolver> resolver = std::make_shared<FakeResolver>();
};

void OpenPages(Rendered& r, AfpBuilder& afp)
{
    const auto path = r.dir.path() / "page.afp";
    afp.writeTo(path);
    r.machine = NewMachine(r.log);
    r.document = Open(*r.machine, path.string());
    r.document->Renderer().SetResourceResolver(r.resolver);
}

// A page whose environment maps `mcf` and `mdr`, with the text `ptx`.
void AddFontPage(AfpBuilder& afp, const Bytes& ptx, const Bytes& mcf, const Bytes& mdr = {})
{
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    if (!mcf.empty())
        afp.add(MCF, mcf);
    if (!mdr.empty())
        afp.add(fsf::MDR, mdr);
    afp.add(sf::PGD, PGD(6000, 6000));
    afp.add(sf::PTD, PTD(6000, 6000));
    afp.add(sf::EAG, name8("P1"));
    afp.add(sf::BPT, name8("PT"));
    afp.add(sf::PTX, ptx);
    afp.add(sf::EPT, name8("PT"));
    afp.add(sf::EPG, name8("P1"));
}

// A map coded font group that names a coded font only.
Bytes MCFCodedFontGroup(std::uint8_t lid, const std::string& codedFont)
{
    const Bytes triplets = triplet(0x02, Bytes{0x8E, 0x00} + name8(codedFont)) + triplet(0x24, Bytes{0x05, lid});
    return be16(static_cast<std::uint16_t>(triplets.size() + 2)) + triplets;
}

// A raster font of 120 pels per inch (12 twips a pel): "A" is a box of 40 x 50
// pels whose left 20 columns are ink, standing on the baseline, advancing 48
// pels; the blank advances 20 pels; "D" is in the code page but not in the set.
void AddRasterFont(FakeResolver& resolver, const RasterPattern& pattern = LeftBandPattern(40, 50, 20))
{
    resolver.Add(VEFontResource::CharacterSet, "C0TEST10",
                 RasterCharacterSet("C0TEST10", 1200, {{"LA020000", 48, 0, 50, 0}, {"SP010000", 20, 0, 0, 9}}, {pattern}));
    resolver.Add(VEFontResource::CodePage, "T1V10500",
                 CodePage("T1V10500", {{0xC1, "LA020000"}, {0x40, "SP010000"}, {0xC4, "LD020000"}}));
}

TEST(FileFont, RasterGlyphIsDrawnFromItsPatternAtItsResolution)
{
    // Through the character set and code page the map names, and through a
    // coded font that pairs them.
    for (const bool viaCodedFont : {false, true}) {
        SCOPED_TRACE(viaCodedFont);
        Rendered r;
        AddRasterFont(*r.resolver);
        r.resolver->Add(VEFontResource::CodedFont, "X0TEST10", CodedFont("X0TEST10", "C0TEST10", "T1V10500"));
        AfpBuilder afp;
        AddFontPage(afp, chain({SCFL(1), AMI(1000), AMB(3000), TRN("AA")}),
                    viaCodedFont ? MCFCodedFontGroup(1, "X0TEST10") : MCFGroup(1, "C0TEST10", "T1V10500", 0));
        OpenPages(r, afp);
        const QImage image = r.document->RenderedPage(1, kScale, 0);
        // Each "A": ink in x 100..124, y 240..300 pixels; blank in its right half.
        EXPECT_EQ(DarkPixels(image, QRect(101, 241, 22, 58)), 22 * 58);
        EXPECT_EQ(DarkPixels(image, QRect(126, 236, 30, 70)), 0);
        EXPECT_EQ(DarkPixels(image, QRect(159, 241, 22, 58)), 22 * 58);  // the second, 48 pels on
        EXPECT_EQ(DarkPixels(image, QRect(0, 0, 600, 235)), 0);
        EXPECT_EQ(DarkPixels(image, QRect(0, 305, 600, 295)), 0);
        // The advances are those of the font's index.
        const auto page = r.document->Page(1);
        ASSERT_EQ(page->texts.size(), 1u);
        EXPECT_EQ(page->texts[0].offsets, (std::vector<double>{0.0, 576.0}));
        EXPECT_EQ(r.log.Count(ve_message::kFileFontUsed), 1);
        EXPECT_EQ(r.log.Count(ve_message::kFontSubstituted), 0);
    }
}

TEST(FileFont, RasterGlyphTakesTheColourOfTheText)
{
    Rendered r;
    AddRasterFont(*r.resolver);
    AfpBuilder afp;
    AddFontPage(afp, chain({SCFL(1), STC(0x0002), AMI(1000), AMB(3000), TRN("A")}), MCFGroup(1, "C0TEST10", "T1V10500", 0));
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    const QRgb ink = image.pixel(110, 270);
    EXPECT_GT(qRed(ink), 200);
    EXPECT_LT(qGreen(ink), 60);
}

TEST(FileFont, CodePointOutsideTheCodePageIsItsDefaultCharacter)
{
    // "C" is not in the code page: it stands for the blank, the code page's
    // default character, and advances as the blank does.
    Rendered r;
    AddRasterFont(*r.resolver);
    AfpBuilder afp;
    AddFontPage(afp, chain({SCFL(1), AMI(1000), AMB(3000), TRN("CA")}), MCFGroup(1, "C0TEST10", "T1V10500", 0));
    OpenPages(r, afp);
    EXPECT_EQ(r.document->Page(1)->texts.at(0).offsets, (std::vector<double>{0.0, 240.0}));
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    EXPECT_EQ(DarkPixels(image, QRect(95, 230, 28, 75)), 0);
    EXPECT_EQ(DarkPixels(image, QRect(125, 241, 22, 58)), 22 * 58);
    EXPECT_EQ(r.log.Count(ve_message::kFileFontMissingCharacters), 0);
}

TEST(FileFont, RasterGlyphTurnsWithTheInlineDirection)
{
    // Inline direction 90 degrees (down the page) from the page point
    // (3000, 3000), the I,B origin being the top right corner of the page:
    // the box lies right of the point, its ink band on top.
    Rendered r;
    AddRasterFont(*r.resolver);
    AfpBuilder afp;
    AddFontPage(afp,
                chain({STO(90, 180), SCFL(1), AMI(3000), AMB(3000), TRN("A")}),
                MCFGroup(1, "C0TEST10", "T1V10500", 0));
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    EXPECT_EQ(DarkPixels(image, QRect(301, 301, 58, 22)), 58 * 22);
    EXPECT_EQ(DarkPixels(image, QRect(296, 326, 70, 30)), 0);
    EXPECT_EQ(DarkPixels(image, QRect(0, 0, 295, 600)), 0);
}

TEST(FileFont, OutlineGlyphsAreDrawnFromTheFontProgramsInTheFile)
{
    // "H" at 24 points: Type 1 in a character set (its advance from the
    // font index: 722 of 1000 units), TrueType as a data-object font (its
    // advance from the program's metrics).
    ASSERT_TRUE(std::filesystem::exists(kTrueType));
    ASSERT_TRUE(std::filesystem::exists(kType1));
    QRawFont reference(QString::fromStdString(kTrueType), 480.0, QFont::PreferNoHinting);
    ASSERT_TRUE(reference.isValid());
    const double trueTypeAdvance =
        reference.advancesForGlyphIndexes(reference.glyphIndexesForString("H"), QRawFont::UseDesignMetrics).at(0).x();
    struct Case {
        bool type1;
        double advance;
    };
    for (const Case& c : {Case{true, 722.0 * 480.0 / 1000.0}, Case{false, trueTypeAdvance}}) {
        SCOPED_TRACE(c.type1);
        Rendered r;
        AfpBuilder afp;
        if (c.type1) {
            r.resolver->Add(VEFontResource::CharacterSet, "CZH20000",
                            OutlineCharacterSet("CZH20000", ReadFileBytes(kType1), {{"LH020000", 722, 0, 0, 0}},
                                                {{"LH020000", "H"}}));
            r.resolver->Add(VEFontResource::CodePage, "T1V10500", CodePage("T1V10500", {{0xC8, "LH020000"}}));
            AddFontPage(afp, chain({SCFL(1), AMI(1000), AMB(3000), TRN("HH")}), MCFGroup(1, "CZH20000", "T1V10500", 480));
        } else {
            r.resolver->Add(VEFontResource::DataObjectFont, "DejaVu Sans",
                            ObjectContainer("DEJAVU", ReadFileBytes(kTrueType)));
            AddFontPage(afp, chain({SCFL(2), AMI(1000), AMB(3000), cs(0xDA, Utf16(u"HH"))}), {},
                        MDRFontGroup(2, "DejaVu Sans", 480));
        }
        OpenPages(r, afp);
        const auto page = r.document->Page(1);
        ASSERT_EQ(page->texts.size(), 1u);
        ASSERT_EQ(page->texts[0].offsets.size(), 2u);
        EXPECT_NEAR(page->texts[0].offsets[1], c.advance, 0.01);
        const QImage image = r.document->RenderedPage(1, kScale, 0);
        // Two "H" of about 34 pixels cap height standing on the baseline at y 300.
        EXPECT_GT(DarkPixels(image, QRect(100, 265, 70, 35)), 300);
        EXPECT_EQ(DarkPixels(image, QRect(0, 0, 600, 260)), 0);
        EXPECT_EQ(DarkPixels(image, QRect(0, 302, 600, 298)), 0);
        EXPECT_EQ(r.log.Count(ve_message::kFileFontUsed), 1);
        EXPECT_EQ(r.log.Count(ve_message::kFontSubstituted), 0);
    }
}

TEST(FileFont, DamagedFontsAndMissingCharactersFallBackToSubstitutes)
{
    struct Case {
        const char* what;
        std::function<void(FakeResolver&)> add;
        Bytes ptx, mcf, mdr;
        std::int32_t reported;  // the message reported once for the two pages
    };
    const Bytes hh = chain({SCFL(2), AMI(1000), AMB(3000), cs(0xDA, Utf16(u"HH"))});
    const Case cases[] = {
        {"font program that is no font",
         [](FakeResolver& f) { f.Add(VEFontResource::DataObjectFont, "Broken", ObjectContainer("BROKEN", Bytes(5000, 0x41))); },
         hh, {}, MDRFontGroup(2, "Broken", 480), ve_message::kFileFontUnusable},
        {"outline character set without a readable program",
         [](FakeResolver& f) {
             f.Add(VEFontResource::CharacterSet, "CZH20000",
                   OutlineCharacterSet("CZH20000", Bytes(300, 0x80), {{"LH020000", 722, 0, 0, 0}}, {}));
         },
         chain({SCFL(1), AMI(1000), AMB(3000), TRN("HH")}), MCFGroup(1, "CZH20000", "T1V10500", 480), {},
         ve_message::kFileFontUnusable},
        {"character set without a font control",
         [](FakeResolver& f) {
             AfpBuilder set;
             set.add(fsf::BFN, name8("C0TEST10"));
             set.add(fsf::EFN, name8("C0TEST10"));
             f.Add(VEFontResource::CharacterSet, "C0TEST10", set.bytes());
         },
         chain({SCFL(1), AMI(1000), AMB(3000), TRN("AD")}), MCFGroup(1, "C0TEST10", "T1V10500", 480), {},
         ve_message::kFileFontUnusable},
        {"character the set lacks", [](FakeResolver& f) { AddRasterFont(f); },
         chain({SCFL(1), AMI(1000), AMB(3000), TRN("AD")}), MCFGroup(1, "C0TEST10", "T1V10500", 480), {},
         ve_message::kFileFontMissingCharacters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rendered r;
        c.add(*r.resolver);
        AfpBuilder afp;
        AddFontPage(afp, c.ptx, c.mcf, c.mdr);
        AddFontPage(afp, c.ptx, c.mcf, c.mdr);
        OpenPages(r, afp);
        for (int p = 1; p <= 2; ++p) {
            const QImage image = r.document->RenderedPage(p, kScale, 0);
            EXPECT_GT(DarkPixels(image, QRect(95, 240, 200, 65)), 50);  // the text is drawn all the same
        }
        EXPECT_EQ(r.log.Count(c.reported), 1);
    }
}

TEST(FileFont, PatternCutShortDrawsTheRowsItHolds)
{
    // The box is 40 x 50 pels, the data hold 10 rows.
    RasterPattern cut = LeftBandPattern(40, 50, 20);
    cut.rows.resize(5 * 10);
    Rendered r;
    AddRasterFont(*r.resolver, cut);
    AfpBuilder afp;
    AddFontPage(afp, chain({SCFL(1), AMI(1000), AMB(3000), TRN("A")}), MCFGroup(1, "C0TEST10", "T1V10500", 0));
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    EXPECT_EQ(DarkPixels(image, QRect(101, 241, 22, 10)), 22 * 10);  // the first 10 rows: 12 pixels
    EXPECT_EQ(DarkPixels(image, QRect(95, 256, 60, 50)), 0);
}

TEST(FileFont, WithoutAResolverOrAFontInTheFileTheSubstitutesStay)
{
    Rendered r;
    AfpBuilder afp;
    AddFontPage(afp, chain({SCFL(1), AMI(1000), AMB(3000), TRN("AA")}), MCFGroup(1, "C0TEST10", "T1V10500", 480));
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    EXPECT_GT(DarkPixels(image, QRect(95, 250, 100, 55)), 50);
    EXPECT_EQ(r.log.Count(ve_message::kFontSubstituted), 1);
    EXPECT_EQ(r.log.Count(ve_message::kFileFontUsed), 0);
    EXPECT_GT(r.resolver->lookups, 0);
}

// A raster font of the capital letters and the blank, rasterised at 240 pels
// per inch from a system font, as a printer's raster font would hold them.
Bytes RasterAlphabet(const std::string& name, std::vector<std::pair<std::uint8_t, std::string>>& codes)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(80);  // 24 points at 240 pels per inch
    std::vector<FontChar> chars{{"SP010000", 26, 0, 0, 0xFFFF}};
    std::vector<RasterPattern> patterns;
    codes = {{0x40, "SP010000"}};
    const std::uint8_t ebcdicLetters[] = {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xD1, 0xD2, 0xD3, 0xD4,
                                          0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9};
    for (int k = 0; k < 26; ++k) {
        const QChar letter(static_cast<char16_t>(u'A' + k));
        QImage image(72, 80, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(4, 64), QString(letter));
        }
        RasterPattern pattern{72, 80, {}};
        for (int y = 0; y < 80; ++y)
            for (int b = 0; b < 9; ++b) {
                std::uint8_t byte = 0;
                for (int bit = 0; bit < 8; ++bit)
                    if (qGray(image.pixel(b * 8 + bit, y)) < 128)
                        byte = static_cast<std::uint8_t>(byte | (0x80 >> bit));
                pattern.rows.push_back(byte);
            }
        const std::string id = std::string("L") + static_cast<char>('A' + k) + "020000";
        const auto advance = static_cast<std::uint16_t>(QFontMetrics(font).horizontalAdvance(letter) + 4);
        chars.push_back({id, advance, 0, 64, static_cast<std::uint16_t>(patterns.size())});
        patterns.push_back(pattern);
        codes.emplace_back(ebcdicLetters[k], id);
    }
    return RasterCharacterSet(name, 2400, chars, patterns);
}

TEST(FileFont, PageWithRasterAndOutlineFontsOfTheFile)
{
    Rendered r;
    std::vector<std::pair<std::uint8_t, std::string>> codes;
    r.resolver->Add(VEFontResource::CharacterSet, "C0RAST24", RasterAlphabet("C0RAST24", codes));
    r.resolver->Add(VEFontResource::CodePage, "T1V10500", CodePage("T1V10500", codes));
    std::vector<std::pair<std::string, std::string>> glyphNames;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string id = std::string("L") + letter + "020000";
        glyphNames.emplace_back(id, std::string(1, letter));
    }
    // Only the blank in the index: the letters advance by the program's metrics.
    r.resolver->Add(VEFontResource::CharacterSet, "CZH20000",
                    OutlineCharacterSet("CZH20000", ReadFileBytes(kType1), {{"SP010000", 278, 0, 0, 0}}, glyphNames));
    r.resolver->Add(VEFontResource::CodedFont, "X0RAST24", CodedFont("X0RAST24", "C0RAST24", "T1V10500"));
    r.resolver->Add(VEFontResource::DataObjectFont, "DejaVu Sans", ObjectContainer("DEJAVU", ReadFileBytes(kTrueType)));
    AfpBuilder afp;
    AddFontPage(afp,
                chain({SCFL(1), AMI(600), AMB(1200), TRN("RASTER FONT"), SCFL(2), STC(0x0001), AMI(600),
                       AMB(2400), TRN("TYPE ONE OUTLINE"), SCFL(3), STC(0x0004), AMI(600), AMB(3600),
                       cs(0xDA, Utf16(u"TrueType font \u00E9\u00DF")), SCFL(4), STC(0x0008), AMI(600),
                       AMB(4800), TRN("SUBSTITUTE")}),
                MCFCodedFontGroup(1, "X0RAST24") + MCFGroup(2, "CZH20000", "T1V10500", 480) +
                    MCFGroup(4, "C0H20000", "T1V10500", 480),
                MDRFontGroup(3, "DejaVu Sans", 480));
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, 0.15, 0);
    EXPECT_EQ(r.log.Count(ve_message::kFileFontUsed), 3);
    EXPECT_EQ(r.log.Count(ve_message::kFontSubstituted), 1);
    for (int line = 1; line <= 4; ++line)  // ink above each baseline
        EXPECT_GT(DarkPixels(image, QRect(90, line * 180 - 40, 400, 40)), 400) << line;
    const std::filesystem::path folder = std::filesystem::path(QUILLMARK_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(image.save(QString::fromStdString((folder / "viewengine-file-fonts.png").string())));
}

TEST(FileFont, TrueTypeFontsTheFileEmbedsAndMapsByMapDataResourceDrawTheirText)
{
    // As a common producer embeds two TrueType fonts: object containers in a
    // resource group before the document, named in UTF-16BE by their Begin
    // Resource fields; the page maps them by map data resource groups that
    // give the identifiers as internal references, and has no map coded font.
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG000001"));
    AddFontResource(afp, "RES00001", u"DejaVuSans", ReadFileBytes(kTrueType));
    AddFontResource(afp, "RES00002", u"DejaVuSerif", ReadFileBytes(kSerifBold));
    afp.add(sf::ERG, name8("RG000001"));
    afp.add(sf::BDT, name8("DOC00001"));
    AddFontPage(afp,
                chain({SCFL(1), AMI(600), AMB(1200), cs(0xDA, Utf16(u"Embedded DejaVu Sans: Gr\u00FC\u00DFe \u20AC")),
                       SCFL(2), AMI(600), AMB(2400), cs(0xDA, Utf16(u"DejaVu Serif Bold \u03A9"))}),
                {}, MDRReferenceGroup(1, u"DejaVuSans", 280) + MDRReferenceGroup(2, u"DejaVuSerif", 400));
    afp.add(sf::EDT, name8("DOC00001"));
    RenderedFile r;
    r.Render(afp, "embedded.afp", kScale);
    EXPECT_EQ(r.log.Count(ve_message::kFileFontUsed), 2);
    for (const char* name : {"DejaVuSans", "DejaVuSerif"})
        EXPECT_TRUE(std::ranges::any_of(r.log.entries, [&](const LogEntry& e) {
            return e.number == ve_message::kFileFontUsed && e.message.find(name) != std::string::npos;
        })) << name;
    for (const std::int32_t number :
         {ve_message::kFontSubstituted, ve_message::kUnknownFont, ve_message::kFileFontMissingCharacters})
        EXPECT_EQ(r.log.Count(number), 0) << number;
    const auto page = r.document->Page(1);
    ASSERT_EQ(page->texts.size(), 2u);
    EXPECT_EQ(page->texts[1].text, U"DejaVu Serif Bold \u03A9");
    EXPECT_GT(DarkPixels(r.image, QRect(55, 100, 400, 22)), 300);  // ink above each baseline
    EXPECT_GT(DarkPixels(r.image, QRect(55, 215, 400, 27)), 300);
}

TEST(FileFont, PrintedTextInTheFilesTrueTypeAndOpenTypeFontsKeepsItsWordsAndLooksAsDrawn)
{
    // Printing draws the characters of a TrueType/OpenType font of the file
    // as text of that font, so that the PDF holds the words; a program that
    // cannot be registered as it is, or whose licence allows no embedding,
    // prints as shapes, and a damaged one never stops the print.
    ASSERT_TRUE(std::filesystem::exists(kSerifBold) && std::filesystem::exists(kOpenType));
    const Bytes sans = ReadFileBytes(kTrueType);
    enum class Words { Kept, None, Any };
    const struct {
        const char* what;
        Bytes program;
        Words words;
    } cases[] = {
        {"TrueType font whose family is installed too", ReadFileBytes(kSerifBold), Words::Kept},
        {"OpenType font with CFF outlines", ReadFileBytes(kOpenType), Words::Kept},
        {"damaged naming table", WithTableFilled(sans, "name", 0xFF), Words::Kept},
        {"table directory with a table past the end", WithTablePastTheEnd(sans, "GPOS"), Words::None},
        {"licence that allows no embedding", WithEmbeddingLicence(sans, 0x0002), Words::None},
        {"licence that allows bitmaps only", WithEmbeddingLicence(sans, 0x0200), Words::None},
        {"licence that allows printing", WithEmbeddingLicence(sans, 0x0004), Words::Kept},
        {"damaged character map", WithTableFilled(sans, "cmap", 0x7F), Words::Any},
        {"damaged glyph locations", WithTableFilled(sans, "loca", 0xFF), Words::Any},
        {"damaged metrics", WithTableFilled(sans, "hmtx", 0xFF), Words::Any},
        {"damaged glyph outlines", WithTableFilled(sans, "glyf", 0x7F), Words::Any},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AfpBuilder afp;
        afp.add(sf::BRG, name8("RG000001"));
        AddFontResource(afp, "RES00001", u"FileFont", c.program);
        afp.add(sf::ERG, name8("RG000001"));
        afp.add(sf::BDT, name8("DOC00001"));
        // A line, and a word turned a quarter.
        AddFontPage(afp,
                    chain({SCFL(1), AMI(600), AMB(1200), cs(0xDA, Utf16(u"Printed words Hamburg")), STO(90, 180),
                           AMI(2000), AMB(4000), cs(0xDA, Utf16(u"Turned"))}),
                    {},
                    MDRReferenceGroup(1, u"FileFont", 280));
        afp.add(sf::EDT, name8("DOC00001"));
        RenderedFile r;
        r.Render(afp, "printed.afp", kScale);
        const QString pdf = QString::fromStdString((r.dir.path() / "printed.pdf").string());
        PrintToPdf(*r.machine, *r.document, pdf, 1, 1);

        const std::unique_ptr<Poppler::Document> printed = Poppler::Document::load(pdf);
        ASSERT_TRUE(printed);
        ASSERT_EQ(printed->numPages(), 1);
        const std::unique_ptr<Poppler::Page> page = printed->page(0);
        ASSERT_TRUE(page);
        const QString text = page->text(QRectF()).simplified();
        if (c.words == Words::Any)
            continue;
        EXPECT_EQ(text.toStdString(), c.words == Words::Kept ? "Printed words Hamburg Turned" : "");
        // At 144 dots per inch a pixel is 10 twips, as in the drawn page: the
        // printed characters stand where the drawn ones do.
        const QImage image = page->renderToImage(144, 144);
        ASSERT_EQ(image.size(), r.image.size());
        const DarkMask printedInk(image), drawnInk(r.image);
        EXPECT_GT(drawnInk.count, 1000);
        EXPECT_GE(MatchedPercent(printedInk, drawnInk), 99.0);
        EXPECT_GE(MatchedPercent(drawnInk, printedInk), 99.0);
    }
}

}  // namespace
