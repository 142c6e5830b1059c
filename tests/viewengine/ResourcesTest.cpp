// The file's own resources, the resource directories, the medium overlays of
// the form definition and the pages of a resource file.
#include <gtest/gtest.h>

#include <fstream>

#include "viewengine/FieldWalk.h"
#include "viewengine/InlineResources.h"
#include "viewengine/MediumMap.h"
#include "viewengine/PageIndex.h"
#include "viewengine/ResourceLibrary.h"
#include "viewengine/ResourcePages.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

constexpr std::uint32_t BMO = 0xD3A8DF, EMO = 0xD3A9DF, EIM = 0xD3A9FB, EFM = 0xD3A9CD, BFM = 0xD3A8CD;
constexpr std::uint32_t BMM = 0xD3A8CC, EMM = 0xD3A9CC, MMO = 0xD3B1DF, MMC = 0xD3A788, BOC = 0xD3A892;

// The identifiers of a resource's fields, walked in X'5A' framing.
std::vector<std::uint32_t> Ids(const std::string& bytes)
{
    // Returning true from the callback keeps the walk going to the last field. The span only looks
    // into the string, which must therefore outlive the walk.
    std::vector<std::uint32_t> ids;
    WalkFieldsIn({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, 1000,
                 [&](std::uint32_t id, std::span<const std::uint8_t>, std::int64_t) {
                     ids.push_back(id);
                     return true;
                 });
    return ids;
}

// Writes an overlay of exactly three fields, with a rule as its only mark. The tests below compare
// against this sequence of Begin, text and End.
void AddOverlay(AfpBuilder& afp, const std::string& name)
{
    afp.add(BMO, name8(name));
    afp.add(sf::PTX, chain({AMI(0), AMB(0), DIR(100, 10)}));
    afp.add(EMO, name8(name));
}

TEST(InlineResources, IndexesTheResourcesOfTheFileByKindAndNameOutsidePages)
{
    TempDir dir;
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG"));
    afp.add(sf::BRS, name8("O1OUTER"));  // the resource's name in the group differs from its own
    AddOverlay(afp, "O1INNER");
    afp.add(sf::ERS, name8("O1OUTER"));
    afp.add(sf::BPS, name8("S1SEG"));
    afp.add(sf::BIM, name8("I1"));      // part of the segment, no resource of its own
    afp.add(EIM, name8("I1"));
    afp.add(sf::EPS, name8("S1SEG"));
    afp.add(sf::ERG, name8("RG"));
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BIM, name8("I2"));      // held by the page
    afp.add(EIM, name8("I2"));
    afp.add(sf::EPG, name8("P1"));
    afp.add(sf::EDT, name8("DOC"));
    const auto path = dir / "resources.afp";
    afp.writeTo(path);

    InlineResources resources(path.string());
    // One overlay counts twice because it can be found under two names, the one in its resource
    // wrapper and its own. Images inside the segment or the page add nothing.
    EXPECT_EQ(resources.Count(), 3u);  // the overlay under both names, the segment
    for (const char* name : {"O1OUTER", "O1INNER"}) {
        const std::optional<ResourceBytes> overlay = resources.Read(ResourceKind::Overlay, name);
        ASSERT_TRUE(overlay.has_value()) << name;
        EXPECT_FALSE(overlay->bolCut);
        // Both names lead to the same bytes, which run from Begin to End Overlay; the wrapping
        // Begin and End Resource fields are not part of them.
        EXPECT_EQ(Ids(overlay->bytes), (std::vector<std::uint32_t>{BMO, sf::PTX, EMO}));
    }
    const std::optional<ResourceBytes> segment = resources.Read(ResourceKind::PageSegment, "S1SEG");
    ASSERT_TRUE(segment.has_value());
    // The image held by the segment comes along inside the segment's bytes, and this is the only
    // way to reach it.
    EXPECT_EQ(Ids(segment->bytes), (std::vector<std::uint32_t>{sf::BPS, sf::BIM, EIM, sf::EPS}));
    EXPECT_FALSE(resources.Read(ResourceKind::PageSegment, "O1INNER").has_value());  // another kind
    EXPECT_FALSE(resources.Read(ResourceKind::Image, "I1").has_value());
    EXPECT_FALSE(resources.Read(ResourceKind::Image, "I2").has_value());
}

// Holds a ResourceLibrary with what it needs from outside: the directories to search and a place
// for its reports. Tests fill the directories before the first Read, since the library asks for
// the list once and keeps it.
struct Library {
    TempDir dir;
    std::vector<std::string> directories;
    std::vector<std::pair<std::int32_t, std::string>> reports;
    int listings = 0;
    // Both callbacks capture this, so a Library must stay where it was built and not be copied or
    // moved. Standing last, the library is built after the members its callbacks use and destroyed
    // before them.
    ResourceLibrary library{[this] {
                                ++listings;
                                return directories;
                            },
                            [this](std::int32_t number, const std::string& text) { reports.emplace_back(number, text); }};

    // Creates the folder as well, so a test can write into the returned path at once. A folder
    // that should be missing is named without this call.
    std::filesystem::path Folder(const std::string& name)
    {
        std::filesystem::create_directories(dir / name);
        return dir / name;
    }
};

TEST(ResourceLibrary, FindsResourceFilesInAnyFramingUnderTheirKindsExtensionsInDirectoryOrder)
{
    // Each framing the decoder knows comes back in X'5A' framing, from the
    // resource's Begin to its End field (a field before it is left out).
    const Framing framings[] = {
        {RecordPrefix::None, true, LineEnd::None},
        {RecordPrefix::None, false, LineEnd::None},
        {RecordPrefix::Length2, true, LineEnd::None},
        {RecordPrefix::None, true, LineEnd::CRLF},
    };
    for (const Framing& framing : framings) {
        SCOPED_TRACE(static_cast<int>(framing.prefix) * 10 + (framing.with5A ? 1 : 0));
        Library l;
        AfpBuilder afp(framing);
        afp.add(sf::NOP, Bytes{0x01});
        AddOverlay(afp, "O1ABC");
        afp.writeTo(l.Folder("second") / "O1ABC.OVL");  // letter case of name and extension ignored
        AfpBuilder other;
        other.add(sf::BPS, name8("O1ABC"));
        other.add(sf::EPS, name8("O1ABC"));
        // A page segment of the same name lies in the directory searched first. The overlay must
        // still be found in the second, because each kind looks only for its own extensions.
        other.writeTo(l.Folder("first") / "o1abc.psg");
        l.directories = {(l.dir / "first").string(), (l.dir / "second").string()};

        // The last argument says whether bare data may be wrapped as an object container; here it
        // may not.
        const std::optional<ResourceBytes> overlay =
            l.library.Read(ResourceKind::Overlay, "O1ABC", ResourceExtensions(ResourceKind::Overlay), false);
        ASSERT_TRUE(overlay.has_value());
        EXPECT_EQ(Ids(overlay->bytes), (std::vector<std::uint32_t>{BMO, sf::PTX, EMO}));
        const std::optional<ResourceBytes> segment =
            l.library.Read(ResourceKind::PageSegment, "O1ABC", ResourceExtensions(ResourceKind::PageSegment), false);
        ASSERT_TRUE(segment.has_value());
        EXPECT_EQ(Ids(segment->bytes), (std::vector<std::uint32_t>{sf::BPS, sf::EPS}));
        EXPECT_FALSE(l.library.Read(ResourceKind::Overlay, "O1XYZ", ResourceExtensions(ResourceKind::Overlay), false));
        // Three lookups, one of them without a result, ask for the directory list only once.
        EXPECT_EQ(l.listings, 1);
        EXPECT_TRUE(l.reports.empty());
    }
}

TEST(ResourceLibrary, BareDataBecomesAnObjectContainerOnlyWhereAskedFor)
{
    Library l;
    const std::filesystem::path folder = l.Folder("fonts");
    {
        // The inner block closes the stream, so all bytes are on disk before the library opens the
        // file.
        std::ofstream font(folder / "Sample.ttf", std::ios::binary);
        font << std::string(70'000, '\x01');  // more than one container data field holds
    }
    l.directories = {folder.string()};
    const std::string_view extensions[] = {"", "ttf"};
    const std::optional<ResourceBytes> font = l.library.Read(ResourceKind::ObjectContainer, "SAMPLE", extensions, true);
    ASSERT_TRUE(font.has_value());
    const std::vector<std::uint32_t> ids = Ids(font->bytes);
    // A Begin field, three data fields that share the 70000 bytes, and an End field.
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids.front(), BOC);
    EXPECT_EQ(ids[1], 0xD3EE92u);
    EXPECT_EQ(ids.back(), 0xD3A992u);
    // Each of the five fields adds 9 bytes, the X'5A' and its 8-byte introducer, and the Begin and
    // End fields add an 8-byte name each: 70000 + 45 + 16 = 70061.
    EXPECT_EQ(font->bytes.size(), 70'000u + 5 * 9 + 2 * 8);

    // As an overlay the same file is no resource: reported once, by file.
    for (int k = 0; k < 2; ++k)
        EXPECT_FALSE(l.library.Read(ResourceKind::Overlay, "SAMPLE", extensions, false).has_value());
    ASSERT_EQ(l.reports.size(), 2u);  // the library reports each time; the resolver keeps one
    EXPECT_EQ(l.reports.front().first, ve_resource_message::kResourceUnreadable);
    // The report names the file as it is written on disk, not in the letter case of the request.
    EXPECT_NE(l.reports.front().second.find("Sample.ttf holds no overlay"), std::string::npos);
}

TEST(ResourceLibrary, ADirectoryThatCannotBeReadIsReportedOnceAndTheOthersAreSearched)
{
    Library l;
    AfpBuilder afp;
    AddOverlay(afp, "O1ABC");
    afp.writeTo(l.Folder("good") / "O1ABC");
    // The missing directory stands first, so the search has to get past it to find the overlay.
    l.directories = {(l.dir / "missing").string(), (l.dir / "good").string()};
    // Three lookups meet the same missing directory, yet only the first may report it.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(l.library.Read(ResourceKind::Overlay, "O1ABC", ResourceExtensions(ResourceKind::Overlay), false));
    ASSERT_EQ(l.reports.size(), 1u);
    EXPECT_EQ(l.reports.front().first, ve_resource_message::kDirectoryUnreadable);
    EXPECT_NE(l.reports.front().second.find((l.dir / "missing").string()), std::string::npos);
    // A name from the file never leaves the listed directories.
    EXPECT_FALSE(l.library.Read(ResourceKind::Overlay, "../good/O1ABC", ResourceExtensions(ResourceKind::Overlay), false));
}

TEST(ResourceLibrary, AResourceFileCutShortGivesItsWholeFieldsMarkedAsCut)
{
    Library l;
    AfpBuilder afp;
    AddOverlay(afp, "O1CUT");
    Bytes bytes = afp.bytes();
    // An End Overlay field takes 17 bytes here, 9 of framing and 8 of name, so 12 are left: its
    // identifier can still be read, but the field is not whole.
    bytes.resize(bytes.size() - 5);  // into the End Overlay field
    AfpBuilder cut;
    cut.raw(bytes);
    cut.writeTo(l.Folder("cut") / "O1CUT.ovl");
    l.directories = {(l.dir / "cut").string()};
    const std::optional<ResourceBytes> overlay =
        l.library.Read(ResourceKind::Overlay, "O1CUT", ResourceExtensions(ResourceKind::Overlay), false);
    ASSERT_TRUE(overlay.has_value());
    EXPECT_TRUE(overlay->bolCut);
    // The cut field is dropped completely, not passed on in part. The caller learns from bolCut
    // that the End field is missing.
    EXPECT_EQ(Ids(overlay->bytes), (std::vector<std::uint32_t>{BMO, sf::PTX}));
}

TEST(MediumMap, MediumOverlaysOfTheMediumMapStayAtTheMediumOrigin)
{
    TempDir dir;
    AfpBuilder afp;
    afp.add(BFM, name8("F1"));
    afp.add(BMM, name8("M1"));
    // The first byte gives the length of a repeating group, 12: four bytes that start with the
    // local number, then the eight-byte name. Number 1 is O1ONE and number 2 is O1TWO.
    afp.add(MMO, Bytes{0x0C, 0x00, 0x00, 0x00} + Bytes{0x01, 0x00, 0x00, 0x00} + name8("O1ONE") +
                     Bytes{0x02, 0x00, 0x00, 0x00} + name8("O1TWO"));
    afp.add(0xD3A688, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(8000) + be24(8000) + Bytes{0x00});
    // Read in pairs of keyword and value, where F2 calls an overlay by its local number: 2, 7, 1.
    // The result follows this order and not that of the map above, so O1TWO comes first; 7 has no
    // name and is passed over.
    afp.add(MMC, Bytes{0x01, 0xFF, 0xF4, 0x01, 0xF2, 0x02, 0xF2, 0x07, 0xF2, 0x01});  // 7 is not mapped
    // The page stands at 2000, 1000. With its 6000 x 6000 it just fits the medium of 8000 x 8000
    // across, as 2000 + 6000 = 8000, so the placement is carried out.
    afp.add(0xD3B1AF, Bytes{0x01, 0x0A} + be24(2000) + be24(1000) + be16(0) + Bytes{0x00, 0x00});
    afp.add(EMM, name8("M1"));
    afp.add(EFM, name8("F1"));
    const auto path = dir / "form.afp";
    afp.writeTo(path);

    // The form definition opens the file, so it starts at position 2: 1-based, and behind the
    // first X'5A'.
    const MediumMap medium = ReadMediumMap(path.string(), 2);
    EXPECT_EQ(medium.overlays, (std::vector<std::string>{"O1TWO", "O1ONE"}));
    PageModel page;
    page.dblWidth = page.dblHeight = 6000;
    PageObject held;
    held.origin = {100, 100};
    page.objects.push_back(held);
    // A mark refers to its object by index. Putting overlays in front shifts the objects, so the
    // marks have to be renumbered with them.
    page.marks.push_back(PageMark{PageMark::Kind::Object, 0});
    PlaceOnMedium(page, medium);
    ASSERT_EQ(page.objects.size(), 3u);
    // The medium overlays come first, below the page's own marks.
    ASSERT_EQ(page.marks.size(), 3u);
    // The page's own object went from index 0 to 2, and its mark must have followed.
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(page.marks[k].index, k);
    EXPECT_EQ(page.objects[0].kind, PageObject::Kind::Overlay);
    EXPECT_EQ(page.objects[0].strName, "O1TWO");
    EXPECT_EQ(page.objects[0].origin.x, 0.0);
    EXPECT_EQ(page.objects[1].origin.y, 0.0);
    // 100 + 2000. The overlays stay at 0 because they belong to the medium, not to the page on it.
    EXPECT_EQ(page.objects[2].origin.x, 2100.0);  // the page's own object moves with the page
}

TEST(PageIndex, AResourceFileShowsTheOverlaysAndSegmentsOfItsResourceGroups)
{
    TempDir dir;
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG"));
    AddOverlay(afp, "O1ONE");
    afp.add(sf::BPS, name8("S1ONE"));
    afp.add(sf::EPS, name8("S1ONE"));
    afp.add(sf::ERG, name8("RG"));
    const auto path = dir / "group.afp";
    afp.writeTo(path);
    PageIndex index(path.string());
    // The overlay and the segment each count as a page, as the file has no pages and nothing of
    // the kind outside the group.
    EXPECT_EQ(index.WaitForCount(), 2);

    // Overlays outside resource groups come first; those inside are then not pages.
    AfpBuilder mixed;
    AddOverlay(mixed, "O1TOP");
    mixed.add(sf::BRG, name8("RG"));
    AddOverlay(mixed, "O1ONE");
    mixed.add(sf::ERG, name8("RG"));
    mixed.writeTo(path);
    PageIndex mixedIndex(path.string());
    // Only O1TOP counts; adding O1ONE from the group would give 2.
    EXPECT_EQ(mixedIndex.WaitForCount(), 1);
}

TEST(ResourcePages, TheIncludesMappingOptionTakesThePlaceOfTheObjectsOwn)
{
    constexpr std::uint32_t MIO = 0xD3ABFB;
    AfpBuilder image;
    image.add(sf::BIM, name8("I1"));
    // Two repeating groups of 5 bytes, each with its own length and a three-byte triplet, with the
    // options 0x00 and 0x10. The differing values show whether both groups were changed.
    image.add(MIO, be16(5) + triplet(0x04, Bytes{0x00}) + be16(5) + triplet(0x04, Bytes{0x10}));
    image.add(EIM, name8("I1"));
    const Bytes& b = image.bytes();
    const std::string original(b.begin(), b.end());
    // An include with its fixed part only, 27 bytes; a case adds the mapping triplet behind it
    // where it needs one.
    const Bytes iob = name8("I1") + Bytes{0x00, 0xFB} + be24(0) + be24(0) + be16(0) + be16(0x2D00) + be24(0) + be24(0) +
                      Bytes{0x01};
    struct Case {
        const char* name;
        Bytes include;
        bool applied;
        std::uint8_t option;
    };
    // Cutting the include to 10 bytes leaves just the name and the two bytes after it. Triplets
    // cannot be looked for there, so the object keeps its own options.
    const Case cases[] = {
        {"scale to fit", iob + triplet(0x04, Bytes{0x20}), true, 0x20},
        {"none given", iob, false, 0x00},
        {"cut include", Bytes(iob.begin(), iob.begin() + 10), false, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case, because ApplyIncludeMapping writes into the string it is given.
        std::string resource = original;
        EXPECT_EQ(ApplyIncludeMapping(c.include, resource), c.applied);
        // Only the option byte inside each triplet is replaced, so the length stays and no field
        // length has to be adjusted.
        EXPECT_EQ(resource.size(), original.size());
        std::vector<std::uint8_t> options;
        // The span starts with the 8-byte introducer. Behind it the first option is at 4, after
        // two length bytes, triplet length and identifier; the second group starts 5 bytes later,
        // which puts its option at 9.
        WalkFieldsIn({reinterpret_cast<const std::uint8_t*>(resource.data()), resource.size()}, 10,
                     [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t) {
                         if (id == MIO)
                             options = {field[8 + 4], field[8 + 9]};
                         return true;
                     });
        // When the include's option applies it goes into both groups; otherwise the original pair
        // must come back untouched.
        const std::vector<std::uint8_t> expected =
            c.applied ? std::vector<std::uint8_t>{c.option, c.option} : std::vector<std::uint8_t>{0x00, 0x10};
        EXPECT_EQ(options, expected);
    }
}

}  // namespace
