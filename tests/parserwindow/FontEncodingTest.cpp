// Fonts with an encoding of their own: a Map Coded Font group whose X'01'
// triplet names UTF-16 (a TrueType font) gives that encoding to the font's
// local identifier, and text set in that font reads as UTF-16, in the parse
// and on demand alike.

#include "tests/decoder/DecoderTestSupport.h"
#include "parserwindow/TextDump.h"
#include "tests/parserwindow/ParserDocumentTestSupport.h"
#include "tests/support/GroupNameCases.h"

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kMCF = 0xD3AB8A;

Bytes ControlSequence(std::uint8_t functionType, const Bytes& parameters)
{
    return Bytes{0x2B, 0xD3, static_cast<std::uint8_t>(parameters.size() + 2), functionType} + parameters;
}


// Font 1 is a TrueType font in UTF-16; font 2 has no encoding of its own. The
// text object sets font 1 in its first field; the second field goes on in it,
// the third switches to font 2.
AfpBuilder FontDocument()
{
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(kMCF, RepeatingGroup(triplet(0x24, Bytes{0x05, 0x01}) + CodepageTriplet(1200) + FullyQualifiedName(0x8E, "TTFONT01")) +
                      RepeatingGroup(triplet(0x24, Bytes{0x05, 0x02}) + FullyQualifiedName(0x8E, "EBCFONT2")));
    afp.add(sf::EAG, name8("P1"));
    afp.add(sf::BPT, name8("T1"));
    afp.add(sf::PTX, ControlSequence(0xF0, Bytes{0x01}) + ControlSequence(0xDA, Utf16("Hello")));
    afp.add(sf::PTX, ControlSequence(0xDA, Utf16("World")));
    afp.add(sf::PTX, ControlSequence(0xF0, Bytes{0x02}) + ControlSequence(0xDA, ebcdic500("Plain")));
    afp.add(sf::EPT, name8("T1"));
    afp.add(sf::EPG, name8("P1"));
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

// The resource list comes first: the map names two fonts.
constexpr std::string_view kMap = "0^1^1^1^1";
constexpr std::string_view kTexts[] = {"0^1^1^2^1", "0^1^1^2^2", "0^1^1^2^3"};

class FontEncodingTest : public ParserDocumentTest {
protected:
    // The decoder with all its field families.
    FontEncodingTest() { MakeRealDocument(); }
    void MakeRealDocument()
    {
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
    }
    std::string TextOf(std::string_view path) { return document->SelectNode(NodeAt(path).ItemId()).strContent; }
};

TEST_F(FontEncodingTest, TextInAFontWithItsOwnEncodingReadsInItWhateverWasSelectedBefore)
{
    settings.lngCodePageAutoDetect = 1;
    ASSERT_TRUE(Parse(FontDocument()));
    ASSERT_EQ(NodeAt(kMap).Text(), "MCF-2");

    // The second and third fields first, then the first.
    const std::string strWorld = TextOf(kTexts[1]);
    const std::string strPlain = TextOf(kTexts[2]);
    const std::string strHello = TextOf(kTexts[0]);
    EXPECT_NE(strHello.find("Hello"), std::string::npos) << strHello;
    EXPECT_NE(strWorld.find("World"), std::string::npos) << strWorld;
    EXPECT_NE(strPlain.find("Plain"), std::string::npos) << strPlain;

    // In file order, in a document of its own: the same texts.
    MakeRealDocument();
    ASSERT_TRUE(Parse(FontDocument()));
    EXPECT_EQ(TextOf(kTexts[0]), strHello);
    EXPECT_EQ(TextOf(kTexts[1]), strWorld);
    EXPECT_EQ(TextOf(kTexts[2]), strPlain);
}

TEST_F(FontEncodingTest, WithAutoDetectionOffNothingChanges)
{
    settings.lngCodePageAutoDetect = 0;
    ASSERT_TRUE(Parse(FontDocument()));
    EXPECT_EQ(TextOf(kTexts[0]).find("Hello"), std::string::npos);
    EXPECT_NE(TextOf(kTexts[2]).find("Plain"), std::string::npos);
}

// Two pages whose Map Data Resource names the same TrueType font in UTF-16,
// the X'01' triplet first on one and last on the other.
AfpBuilder MappedFontPages()
{
    constexpr std::uint32_t kMDR = 0xD3ABC3;
    const Bytes name = triplet(0x02, Bytes{0xDE, 0x00} + Utf16("DejaVuSans"));
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    for (const Bytes& group : {RepeatingGroup(CodepageTriplet(1200) + name), RepeatingGroup(name + CodepageTriplet(1200))}) {
        afp.add(sf::BPG, name8("P"));
        afp.add(sf::BAG, name8("P"));
        afp.add(kMDR, group);
        afp.add(sf::EAG, name8("P"));
        afp.add(sf::EPG, name8("P"));
    }
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

// The number of the name's triplet nodes whose properties show the name too.
int NameNodes(ParserDocument& document, const std::string& name)
{
    int names = 0;
    for (INode node = document.nodRoot(); node; node = node.GetNext()) {
        if (node.Text() == "[02] FQN: " + name)
            names += StripMarkup(document.TextOf(node.ItemId())).find("Content:\t" + name) != std::string::npos;
    }
    return names;
}

TEST_F(FontEncodingTest, AMappedFontIsNamedInItsOwnEncodingAndIndexedOnce)
{
    settings.lngCodePageAutoDetect = 1;
    ASSERT_TRUE(Parse(MappedFontPages()));
    const auto entries = document->Resources().ResourceEntries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].strName, "DejaVuSans");
    EXPECT_EQ(entries[0].lngPages, (std::vector<std::int32_t>{1, 2}));
    // The name's triplet node on each page.
    EXPECT_EQ(NameNodes(*document, "DejaVuSans"), 2);
}

TEST_F(FontEncodingTest, TheTreeAndTheResourceIndexReadAGroupsNameInTheEncodingItDeclares)
{
    settings.lngCodePageAutoDetect = 1;
    for (const GroupNameCase& c : GroupNameCases()) {
        SCOPED_TRACE(c.what);
        AfpBuilder afp;
        afp.add(sf::BDT, name8("DOC"));
        afp.add(sf::BPG, name8("P"));
        afp.add(sf::BAG, name8("P"));
        afp.add(0xD3ABC3, RepeatingGroup(c.triplets));
        afp.add(sf::EAG, name8("P"));
        afp.add(sf::EPG, name8("P"));
        afp.add(sf::EDT, name8("DOC"));
        MakeRealDocument();
        ASSERT_TRUE(Parse(afp));
        const auto entries = document->Resources().ResourceEntries();
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].strName, c.name);
        EXPECT_EQ(NameNodes(*document, c.name), 1);
    }
}

}  // namespace
}  // namespace quillmark::testing
