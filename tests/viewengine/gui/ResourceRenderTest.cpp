// Overlays, page segments and included objects drawn into images at 1 pixel
// per 10 twips: from the file's resource groups, from the resource
// directories of the profile, from the medium map; missing and
// self-including resources.
#include <gtest/gtest.h>

#include <functional>

#include <QPainter>

#include "viewengine/PageIndex.h"
#include "viewengine/gui/DocumentResources.h"
#include "viewengine/gui/PageRenderer.h"
#include "viewengine/ResourceKinds.h"
#include "settings/ResourceDirectories.h"
#include "settings/clsSillyFunctions.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// Page coordinates divided by ten give pixels: a page of 6000 twips is 600 pixels wide, and a rule
// of 1000 x 500 twips covers 100 x 50 = 5000 of them. The limit of 4500 dark pixels used below is
// nine tenths of such a rule.
constexpr double kScale = 0.1;  // pixels per twip
constexpr std::uint32_t BMO = 0xD3A8DF, EMO = 0xD3A9DF, IPO = 0xD3AFD8, IOB = 0xD3AFC3, EIM = 0xD3A9FB;
constexpr std::uint32_t OBD = 0xD3A66B, OBP = 0xD3AC6B, BFM = 0xD3A8CD, EFM = 0xD3A9CD, BMM = 0xD3A8CC;
constexpr std::uint32_t EMM = 0xD3A9CC, MMO = 0xD3B1DF, MMC = 0xD3A788;

// A document over the test's own profile of resource directories.
struct Rendered {
    // The order of the members matters. The folder must exist before the environment variable
    // names a path in it, and destruction runs backwards, so the document and the machine go
    // before the log and the folder they were set up with.
    TempDir dir;
    ScopedEnv data{"XDG_DATA_HOME", (dir / "data").string()};
    RecordingLog log;
    std::unique_ptr<IVEDisplayMachine> machine;
    std::shared_ptr<IVEDocument> document;

    // Returns void because ASSERT_TRUE may only stand in such a function. The directory list is
    // written before the machine is made, and an empty list is written too, so a test without
    // directories also has a defined profile.
    void Open(const AfpBuilder& afp, const std::vector<std::string>& directories = {})
    {
        ASSERT_TRUE(WriteResourcePaths(directories, clsSillyFunctions::GetAllUsersAppDir()));
        const auto path = dir / "page.afp";
        afp.writeTo(path);
        machine = NewMachine(log);
        // The qualifier is needed: inside this struct plain Open means the member, which hides the
        // free function.
        document = ve::Open(*machine, path.string());
    }
    QImage Page(int p = 1) { return document->RenderedPage(p, kScale, 0); }
};

// Fills its object's area black and remembers the fields it was given.
class InkHandler : public IVEObjectHandler {
public:
    // One entry for each call of Draw, so its size also tells how often the renderer called the
    // handler.
    std::vector<std::vector<std::uint32_t>> drawn;
    bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) override
    {
        std::vector<std::uint32_t> ids;
        for (const ObjectField& field : ReadObjectFields(context, object))
            ids.push_back(field.id);
        drawn.push_back(ids);
        // Moving comes before turning, so the object turns about its own origin. The other way
        // round the origin's offset would be turned as well. After both, the area starts at (0, 0)
        // whatever its place on the page.
        painter.translate(object.origin.x, object.origin.y);
        painter.rotate(object.dblOrientation);
        painter.fillRect(QRectF(0, 0, object.dblWidth, object.dblHeight), Qt::black);
        return true;
    }
};

// An overlay of 2000 x 2000 twips whose text draws a rule of 1000 x 500
// twips at (i, b), then the further fields.
void AddOverlay(AfpBuilder& afp, const std::string& name, int i, int b, const std::vector<Field>& more = {})
{
    afp.add(BMO, name8(name));
    afp.add(sf::BAG, name8(name));
    afp.add(sf::PGD, PGD(2000, 2000));
    afp.add(sf::PTD, PTD(2000, 2000));
    afp.add(sf::EAG, name8(name));
    afp.add(sf::BPT, name8("PT"));
    afp.add(sf::PTX, chain({AMI(static_cast<std::uint16_t>(i)), AMB(static_cast<std::uint16_t>(b)), DIR(1000, 500)}));
    afp.add(sf::EPT, name8("PT"));
    // The further fields stand after the text and before the overlay's end, so an include among
    // them belongs to the overlay. The recursion test nests overlays this way.
    for (const Field& field : more)
        afp.add(field);
    afp.add(EMO, name8(name));
}

Field FieldOf(std::uint32_t id, const Bytes& data)
{
    Field field;
    field.id = id;
    field.data = data;
    return field;
}

// The data are the name and two offsets of three bytes each. The orientation may follow; a test
// that needs one builds the field itself, as the "IPO turned" case does.
Field IncludeOverlay(const std::string& name, int x, int y) { return FieldOf(IPO, name8(name) + be24(x) + be24(y)); }

// A page of 6000 x 6000 twips holding the fields.
void AddPageOf(AfpBuilder& afp, const std::vector<Field>& fields)
{
    // The page has a descriptor but no text or rules of its own, so ink on it comes from the given
    // fields alone.
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, PGD(6000, 6000));
    afp.add(sf::EAG, name8("P1"));
    for (const Field& field : fields)
        afp.add(field);
    afp.add(sf::EPG, name8("P1"));
}

// An image of 1000 x 500 twips at (x, y) of the including page.
void AddImage(AfpBuilder& afp, const std::string& name, int x, int y)
{
    afp.add(sf::BIM, name8(name));
    // The first triplet sets 14400 units to ten inches, that is 1440 to the inch, so the size in
    // the second one is in twips.
    afp.add(OBD, triplet(0x4B, Bytes{0x00, 0x00} + be16(14400) + be16(14400)) +
                     triplet(0x4C, Bytes{0x02} + be24(1000) + be24(500)));
    // Orientations are degrees shifted left by seven bits: 90 * 128 = 0x2D00. The image's x axis
    // is at 0 and its y axis at 90 degrees, which is upright.
    afp.add(OBP, Bytes{0x01, 0x17} + be24(x) + be24(y) + be16(0) + be16(0x2D00) + Bytes(12, 0x00));
    // One byte of image data is enough, as InkHandler fills the area without decoding it.
    afp.add(sf::IPD, Bytes{0x00});
    afp.add(EIM, name8(name));
}

int Area(const QRect& r) { return r.width() * r.height(); }

TEST(ResourceRender, OverlayFromTheFileIsDrawnAtItsIncludesOriginAndOrientation)
{
    // The overlay's rule of 1000 x 500 twips at its origin, included at (3000, 2000).
    struct Case {
        const char* form;
        Field include;
        QRect rule;  // pixels
    };
    // The byte after the zero is the kind of the included object. 0xDF is the last byte of BMO,
    // and the image includes further down use 0xFB, the last byte of EIM.
    const Bytes iobHead = name8("O1FILE") + Bytes{0x00, 0xDF} + be24(3000) + be24(2000);
    // Turned by 90 degrees, the rule runs down from (3000, 2000) and its thickness extends to the
    // left: x from 2500 to 3000 and y from 2000 to 3000, hence the rectangle at (250, 200). An
    // include whose orientations are 0xFFFF must look like the upright one.
    const Case cases[] = {
        {"IPO", IncludeOverlay("O1FILE", 3000, 2000), QRect(300, 200, 100, 50)},
        {"IPO turned", FieldOf(IPO, name8("O1FILE") + be24(3000) + be24(2000) + be16(90 << 7)), QRect(250, 200, 50, 100)},
        {"IOB", FieldOf(IOB, iobHead + be16(0) + be16(0x2D00) + be24(0) + be24(0) + Bytes{0x01}), QRect(300, 200, 100, 50)},
        {"IOB without orientation", FieldOf(IOB, iobHead + be16(0xFFFF) + be16(0xFFFF) + be24(0) + be24(0) + Bytes{0x01}),
         QRect(300, 200, 100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // A new folder, log and machine for each case, so the count of reports below belongs to
        // this case alone.
        Rendered r;
        AfpBuilder afp;
        afp.add(sf::BRG, name8("RG"));
        AddOverlay(afp, "O1FILE", 0, 0);
        afp.add(sf::ERG, name8("RG"));
        AddPageOf(afp, {c.include});
        r.Open(afp);
        const QImage image = r.Page();
        // The two limits work together: over 4500 dark pixels inside the rule and under 5500 on
        // the whole page leave room for soft edges, but not for a second copy elsewhere.
        EXPECT_GT(DarkPixels(image, c.rule), Area(c.rule) * 9 / 10);
        EXPECT_LT(DarkPixels(image, image.rect()), Area(c.rule) * 11 / 10);
        EXPECT_EQ(r.log.Count(ve_resource_message::kResourceMissing), 0);
    }
}

TEST(ResourceRender, ObjectsOfSegmentsAndIncludesAreDrawnByTheHandlerOfTheirKindFromTheResourcesFields)
{
    struct Case {
        const char* name;
        // Writes the resource into the builder; the loop calls it between the begin and the end of
        // the resource group.
        std::function<void(AfpBuilder&)> resource;
        Field include;
        QRect area;  // pixels
    };
    const Case cases[] = {
        // The segment's image at (500, 500) in the including page's units, the segment at (1000, 1000).
        {"page segment",
         [](AfpBuilder& afp) {
             // The two offsets add up: 500 + 1000 = 1500 twips, which is pixel 150 in both
             // directions.
             afp.add(sf::BPS, name8("S1SEG"));
             AddImage(afp, "I1", 500, 500);
             afp.add(sf::EPS, name8("S1SEG"));
         },
         FieldOf(sf::IPS, name8("S1SEG") + be24(1000) + be24(1000)), QRect(150, 150, 100, 50)},
        // An image known by its resource's name, placed by the include at
        // (2000, 3000) and sized by the image's own area.
        {"included object",
         [](AfpBuilder& afp) {
             // The image inside is called INNER, so the include can find it only by the name of
             // the resource around it, LOGO.
             afp.add(sf::BRS, name8("LOGO"));
             AddImage(afp, "INNER", 0, 0);
             afp.add(sf::ERS, name8("LOGO"));
         },
         FieldOf(IOB, name8("LOGO") + Bytes{0x00, 0xFB} + be24(2000) + be24(3000) + be16(0) + be16(0x2D00) + be24(0) +
                          be24(0) + Bytes{0x01}),
         QRect(200, 300, 100, 50)},
        // An image known by the long name of its resource's and the include's triplets.
        {"included object by its long name",
         [](AfpBuilder& afp) {
             // The short names X1 and X2 differ on purpose: only the long name in the triplets
             // links the include to the resource.
             afp.add(sf::BRS, name8("X1") + Bytes{0x00, 0x00} + triplet(0x02, Bytes{0x01, 0x00} + ebcdic500("company-logo.jpg")));
             AddImage(afp, "X1", 0, 0);
             afp.add(sf::ERS, name8("X1"));
         },
         FieldOf(IOB, name8("X2") + Bytes{0x00, 0xFB} + be24(2000) + be24(3000) + be16(0) + be16(0x2D00) + be24(0) +
                          be24(0) + Bytes{0x01} + triplet(0x02, Bytes{0x01, 0x00} + ebcdic500("company-logo.jpg"))),
         QRect(200, 300, 100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        AfpBuilder afp;
        afp.add(sf::BRG, name8("RG"));
        c.resource(afp);
        afp.add(sf::ERG, name8("RG"));
        AddPageOf(afp, {c.include});
        r.Open(afp);
        // The test keeps its own share of the handler to read what was drawn afterwards. The
        // handler must be set before the page is first rendered.
        auto ink = std::make_shared<InkHandler>();
        r.document->Renderer().SetObjectHandler(PageObject::Kind::Image, ink);
        const QImage image = r.Page();
        // Exact counts are possible here because the handler fills whole pixels, 100 x 50 of them.
        // The same count for the whole image shows that nothing lies outside the area.
        EXPECT_EQ(DarkPixels(image, c.area), Area(c.area));
        EXPECT_EQ(DarkPixels(image, image.rect()), Area(c.area));
        ASSERT_EQ(ink->drawn.size(), 1u);
        // The handler has to read the fields of the image in the resource, from its begin to its
        // end, and not the include on the page that led to it.
        EXPECT_EQ(ink->drawn.front(), (std::vector<std::uint32_t>{sf::BIM, OBD, OBP, sf::IPD, EIM}));
        // Segments and resources hold no page descriptor, which must not be reported as a page
        // lacking one.
        EXPECT_EQ(r.log.Count(ve_message::kPageWithoutDescriptor), 0);
    }
}

TEST(ResourceRender, OverlayFromAResourceDirectoryPastOneThatCannotBeRead)
{
    Rendered r;
    const auto folder = r.dir / "resources";
    std::filesystem::create_directories(folder);
    AfpBuilder overlay(Framing{RecordPrefix::None, false, LineEnd::None});
    AddOverlay(overlay, "O1DIR", 0, 0);
    // The file's name is in lower case while the includes ask for O1DIR, so the lookup has to
    // match names regardless of case.
    overlay.writeTo(folder / "o1dir.ovl");
    AfpBuilder afp;
    AddPageOf(afp, {IncludeOverlay("O1DIR", 1000, 4000), IncludeOverlay("O1DIR", 4000, 1000)});
    afp.add(sf::BPG, name8("P2"));
    afp.add(FieldOf(IPO, name8("O1DIR") + be24(0) + be24(0)));
    afp.add(sf::EPG, name8("P2"));
    // The first directory is never created. The search must go past it to the second one, where
    // the overlay is.
    r.Open(afp, {(r.dir / "unreadable").string(), folder.string()});
    const QImage image = r.Page();
    EXPECT_GT(DarkPixels(image, QRect(100, 400, 100, 50)), 4500);
    EXPECT_GT(DarkPixels(image, QRect(400, 100, 100, 50)), 4500);
    r.Page(2);
    // Three includes on two pages need the directories, yet the unreadable one is reported a
    // single time.
    EXPECT_EQ(r.log.Count(ve_resource_message::kDirectoryUnreadable), 1);
    EXPECT_EQ(r.log.Count(ve_resource_message::kResourceMissing), 0);
}

TEST(ResourceRender, MediumOverlayIsDrawnAtTheMediumOriginBelowThePage)
{
    Rendered r;
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG"));
    afp.add(BFM, name8("F1"));
    afp.add(BMM, name8("M1"));
    // The group is 0x0C = 12 bytes long: four bytes, the first being the local number 1, and the
    // name of eight. The copy control two fields further on ends in the same number 1, and this
    // selects the overlay.
    afp.add(MMO, Bytes{0x0C, 0x00, 0x00, 0x00} + Bytes{0x01, 0x00, 0x00, 0x00} + name8("O1MED"));
    afp.add(0xD3A688, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(8000) + be24(8000) + Bytes{0x00});
    afp.add(MMC, Bytes{0x01, 0xFF, 0xF2, 0x01});
    // Places the page at (2000, 1000) on the medium of 8000 x 8000 twips.
    afp.add(0xD3B1AF, Bytes{0x01, 0x0A} + be24(2000) + be24(1000) + be16(0) + Bytes{0x00, 0x00});
    afp.add(EMM, name8("M1"));
    afp.add(EFM, name8("F1"));
    AddOverlay(afp, "O1MED", 500, 500);
    afp.add(sf::ERG, name8("RG"));
    AddPage(afp, "P1", 6000, 6000, chain({AMI(0), AMB(0), DIR(1000, 500)}));
    r.Open(afp);
    const QImage image = r.Page();
    // The overlay's rule at (500, 500) counts from the medium's corner. Measured from the page's
    // corner it would start at pixel (250, 150).
    EXPECT_GT(DarkPixels(image, QRect(50, 50, 100, 50)), 4500);    // the medium overlay
    EXPECT_GT(DarkPixels(image, QRect(200, 100, 100, 50)), 4500);  // the page's rule on the medium
}

TEST(ResourceRender, MissingResourceIsAnOutlinedBoxReportedOnce)
{
    Rendered r;
    AfpBuilder afp;
    AddPageOf(afp, {IncludeOverlay("O1GONE", 1000, 1000), IncludeOverlay("O1GONE", 3000, 3000),
                    FieldOf(IOB, name8("IMGGONE") + Bytes{0x00, 0xFB} + be24(1000) + be24(4000) + be16(0) +
                                   be16(0x2D00) + be24(0) + be24(0) + Bytes{0x01})});
    // This directory can be read but holds nothing, so the resources are missing because the
    // search finds no match.
    std::filesystem::create_directories(r.dir / "empty");
    r.Open(afp, {(r.dir / "empty").string()});
    for (int k = 0; k < 2; ++k) {
        const QImage image = r.Page();
        // Each region begins two pixels before the include's origin, so the outline's edge there
        // is counted in full.
        EXPECT_GT(DarkPixels(image, QRect(98, 98, 148, 148)), 500);  // outline and label
        EXPECT_GT(DarkPixels(image, QRect(298, 298, 148, 148)), 500);
        EXPECT_GT(DarkPixels(image, QRect(98, 398, 148, 148)), 500);
        EXPECT_LT(DarkPixels(image, QRect(120, 120, 100, 100)), 100 * 100 / 2);  // a box, not a fill
        // Another scale makes the renderer draw the page anew; a report made per drawing would
        // show up in the counts below.
        r.document->RenderedPage(1, kScale * 2, 0);  // another drawing of the page
    }
    // Three includes name only two resources, O1GONE and IMGGONE.
    EXPECT_EQ(r.log.Count(ve_resource_message::kResourceMissing), 2);  // one per missing resource
    // The number of this message is built from the object's kind. A missing overlay must not also
    // be reported as an object that was not rendered.
    EXPECT_EQ(r.log.Count(ve_message::kObjectNotRendered * 100 + static_cast<int>(PageObject::Kind::Overlay)), 0);
}

TEST(ResourceRender, OverlaysIncludingThemselvesAreDrawnOnceAndReportedOnce)
{
    Rendered r;
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG"));
    AddOverlay(afp, "O1SELF", 0, 0, {IncludeOverlay("O1SELF", 100, 100)});
    // O1A includes O1B, which comes later in the file, so the lookup cannot depend on the order of
    // definition. The include lies at the lower edge of O1A's 2000 twips, so O1B also shows that
    // content beyond an overlay's size is not cut off.
    AddOverlay(afp, "O1A", 0, 0, {IncludeOverlay("O1B", 0, 2000)});
    AddOverlay(afp, "O1B", 0, 0, {IncludeOverlay("O1A", 0, 2000)});
    afp.add(sf::ERG, name8("RG"));
    AddPageOf(afp, {IncludeOverlay("O1SELF", 0, 0), IncludeOverlay("O1A", 3000, 0)});
    r.Open(afp);
    const QImage image = r.Page();
    EXPECT_GT(DarkPixels(image, QRect(0, 0, 100, 50)), 4500);
    // A second copy would cover pixels 10 to 110 across and 10 to 60 down. Most of it would hide
    // under the first rule's ink; the region checked holds only the corner that sticks out.
    EXPECT_EQ(DarkPixels(image, QRect(105, 55, 100, 40)), 0);       // not again at (100, 100)
    EXPECT_GT(DarkPixels(image, QRect(300, 0, 100, 50)), 4500);     // O1A
    EXPECT_GT(DarkPixels(image, QRect(300, 200, 100, 50)), 4500);   // O1B within it
    EXPECT_EQ(DarkPixels(image, QRect(300, 400, 100, 50)), 0);      // not O1A again
    // The self-including overlay and the pair that include each other share one report.
    EXPECT_EQ(r.log.Count(ve_resource_message::kRecursion), 1);
}

// The overlay sample (a resource group holding one overlay and no page)
// shows its overlay as its page; its picture goes into the build folder
// (screenshots/quillmark-overlay-afplib_cs.png).
TEST(ResourceRender, ResourceFileSampleShowsItsOverlay)
{
    const std::filesystem::path sample = std::filesystem::path(QUILLMARK_SAMPLES_DIR) / "afplib_cs.afp";
    ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
    Rendered r;
    const std::filesystem::path copy = r.dir / "afplib_cs.afp";
    std::filesystem::copy_file(sample, copy);
    // Rendered::Open is not used, since it writes a file from a builder. No directory list is
    // written here either.
    r.machine = NewMachine(r.log);
    r.document = ve::Open(*r.machine, copy.string());
    ASSERT_EQ(r.document->NumberOfPages(), 1);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    // Shows only that something was drawn; what the overlay looks like is left to the saved
    // picture.
    EXPECT_GT(DarkPixels(image, image.rect()), 100);
    const std::filesystem::path folder = std::filesystem::path(QUILLMARK_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    // 96 / 1440 pixels per twip is 96 dots per inch.
    EXPECT_TRUE(r.document->RenderedPage(1, 96.0 / 1440.0, 0).save(
        QString::fromStdString((folder / "quillmark-overlay-afplib_cs.png").string())));
}

// Fonts are looked for where overlays are: in the file, then in the
// resource directories; a font found nowhere is left to the substitutes
// without a report of the resolver's own.
TEST(ResourceRender, FontsAreFoundInTheFileAndTheResourceDirectories)
{
    TempDir dir;
    ScopedEnv data{"XDG_DATA_HOME", (dir / "data").string()};
    AfpBuilder file;
    file.add(sf::BRG, name8("RG"));
    file.add(0xD3A88A, name8("X0ABC"));
    file.add(0xD3A98A, name8("X0ABC"));
    file.add(sf::ERG, name8("RG"));
    file.writeTo(dir / "fonts.afp");
    std::filesystem::create_directories(dir / "fonts");
    // This file is framed with line ends, unlike the overlay file above; the bytes found must
    // still begin directly with the field.
    AfpBuilder codePage(Framing{RecordPrefix::None, true, LineEnd::CRLF});
    codePage.add(0xD3A887, name8("T1ABC"));
    codePage.add(0xD3A987, name8("T1ABC"));
    codePage.writeTo(dir / "fonts" / "T1ABC.CDP");
    // These bytes are no AFP fields. The case for "Sample" expects a field's introducer in front,
    // so a plain font file has to come back wrapped in a container.
    AfpBuilder{}.raw(Bytes(100, 0x11)).writeTo(dir / "fonts" / "Sample.ttf");

    // Declared before the resolver, whose callback keeps a reference to it.
    std::vector<std::string> reports;
    DocumentResources resources((dir / "fonts.afp").string(), [&] { return std::vector<std::string>{(dir / "fonts").string()}; },
                                [&](std::int32_t, const std::string& text) { reports.push_back(text); });
    struct Case {
        VEFontResource kind;
        const char* name;
        std::uint32_t begin;  // 0: not found
    };
    // The first font comes from the file and the next two from the directory, asked for without
    // their file extensions. The last case shows that a matching name is not enough: the kind must
    // match too.
    const Case cases[] = {
        {VEFontResource::CodedFont, "X0ABC", 0xD3A88A},
        {VEFontResource::CodePage, "T1ABC", 0xD3A887},
        {VEFontResource::DataObjectFont, "Sample", 0xD3A892},
        {VEFontResource::CharacterSet, "C0NONE", 0},
        {VEFontResource::CodePage, "X0ABC", 0},  // a coded font is no code page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = resources.FindFont(c.kind, c.name);
        if (c.begin == 0) {
            EXPECT_TRUE(bytes.empty());
            continue;
        }
        // Nine bytes are the shortest whole field: the 0x5A byte, two of length, three of
        // identifier, one of flags and two more. The identifier is therefore read only when it is
        // there.
        ASSERT_GE(bytes.size(), 9u);
        EXPECT_EQ(bytes[0], '\x5A');
        const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
        EXPECT_EQ(FieldIdentifier(b + 1, bytes.size() - 1), c.begin);
    }
    EXPECT_TRUE(reports.empty());
}

}  // namespace
