// A file through the real decoder and the description, with the tree that
// the parse loop builds around them.
#include "descriptions/RecordText.h"

#include "decoder/clsAFPFunctions.h"

#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

class RecordTextFile : public DescriptionTest {
protected:
    // Decodes every field of the file and describes it: a folder with the
    // Begin field as its first leaf for each Begin field, a leaf for every
    // other field, the group closed after its End field.
    void Parse(const std::filesystem::path& file)
    {
        root = context.AddNode({}, file.filename().string(), DescriptionContext::kImageClosedFolder);
        INode openGroup = root;
        clsAFPFunctions decoder;
        decoder.InitializeProcessing(file.string(), 500, 1252, 1);
        std::int16_t status = 0;
        decoder.OpenAFPFile(status);
        ASSERT_EQ(status, StatusOpened);
        std::int64_t processed = 0;
        for (decoder.GetNextRecord(status, processed, false); status == StatusRecord;
             decoder.GetNextRecord(status, processed, false)) {
            decoder.AnalyzeRecord(status);
            context.ResetForField();
            if (status == StatusBeginSF)
                openGroup = context.AddNode(openGroup, "", DescriptionContext::kImageClosedFolder);
            context.nodCurrentGroup = openGroup;
            context.nodCurrent = context.AddNode(openGroup, "", DescriptionContext::kImageField);
            BuildRecordText(context, decoder.Elements(), status);
            EndField();
            leaves.push_back(context.nodCurrent);
            framed.push_back(decoder.FramedContext());
            if (status == StatusEndSF && openGroup != root)
                openGroup = openGroup.Parent();
        }
        EXPECT_EQ(status, StatusEndOfFile);
        decoder.CloseAFPFile();
    }

    // The deferred detail of a leaf, as the parser window decodes it when the
    // node is selected: on a decoder of its own, from the context the parse
    // captured, described on top of the stored text.
    void DescribeDeferred(const std::filesystem::path& file, std::size_t leaf)
    {
        clsAFPFunctions onDemand;
        onDemand.InitializeProcessing(file.string(), 500, 1252, 1);
        onDemand.OpenAFPFileRandom();
        onDemand.RestoreContext(framed.at(leaf));
        onDemand.SetNextRecord(RecordOf(leaves.at(leaf)).lngStart);
        onDemand.AnalyzeSpecificRecord();
        context.BeginDeferredField(leaves[leaf]);
        BuildRecordText(context, onDemand.Elements(), StatusRecord);
        context.EndDeferredField();
        onDemand.CloseAFPFile();
    }

    INode root;
    std::vector<INode> leaves;
    std::vector<DecodingContext> framed;
};

TEST_F(RecordTextFile, APageWithItsDescriptorAndFields)
{
    const TempDir dir;
    AfpBuilder afp;
    afp.add(sf::BPG, name8("PAGE0001"));
    // Presentation text descriptor: ten-inch bases, 1,440 units per inch, 8.5 by 11 inches.
    afp.add(sf::PTD, Bytes{0x00, 0x00} + be16(14'400) + be16(14'400) + be24(12'240) + be24(15'840) + Bytes{0, 0});
    // A page segment whose name holds a slash, one inch right of and below the origin.
    afp.add(sf::IPS, name8("S1LOGO/A") + be24(1440) + be24(1440));
    afp.add(sf::NOP, ebcdic500("Hello"));
    afp.add(sf::EPG, name8("PAGE0001"));
    context.lngOutputCodepage = 1252;
    Parse(WriteFile(dir, "page.afp", afp.bytes()));

    ASSERT_EQ(leaves.size(), 5u);
    const INode folder = leaves[0].Parent();
    EXPECT_EQ(folder.Text(), "<color=#8080FF><b>Page 1: PAGE0001");
    EXPECT_EQ(folder.ImageIndex(), 11);
    EXPECT_EQ(leaves[0].Text(), "BPG: PAGE0001");
    EXPECT_EQ(leaves[1].Text(), "PTD-2");
    EXPECT_EQ(leaves[2].Text(), "IPS: S1LOGO/A");
    EXPECT_EQ(leaves[3].Text(), "NOP: Hello");
    EXPECT_EQ(leaves[4].Text(), "EPG: PAGE0001");
    EXPECT_EQ(leaves[4].Parent(), folder);
    EXPECT_EQ(root.Text(), "page.afp");

    EXPECT_EQ(TextOf(leaves[0]), "Structured Field:\t" + std::string(BoldOn) +
                                                  "BPG (Begin Page, x'D3 A8 AF')" + std::string(BoldOff) +
                                                  "\r\n"
                                                  "Start byte:\t1   (x'00 00 00 01')\r\n"
                                                  "Length:\t16 Bytes\r\n"
                                                  "\r\n"
                                                  "Name:" +
                                                  std::string(BoldOn) + "\tPAGE0001" + std::string(BoldOff) + "\r\n");
    const std::string descriptor = TextOf(leaves[1]);
    EXPECT_TRUE(descriptor.ends_with("\r\n\r\n"
                                     "Base unit X axis: 10 Inch\r\n"
                                     "Base unit Y axis: 10 Inch\r\n"
                                     "Units per unit base X axis: 14,400   (1,440 DPI)\r\n"
                                     "Units per unit base Y axis: 14,400   (1,440 DPI)\r\n"
                                     "Size in X direction: 12,240   (8.5 Inch)\r\n"
                                     "Size in Y direction: 15,840   (11 Inch)\r\n"))
        << descriptor;
    const std::string segment = TextOf(leaves[2]);
    EXPECT_NE(segment.find("Origin X axis: 1,440   (1 Inch)\r\nOrigin Y axis: 1,440   (1 Inch)\r\n"),
              std::string::npos)
        << segment;
    EXPECT_TRUE(TextOf(leaves[3]).ends_with("\r\n\r\nContent:\t" + std::string(BoldOn) + "Hello" +
                                                          std::string(BoldOff) + "\r\n"))
        << TextOf(leaves[3]);
    // The next field begins behind the X'5A' byte that follows this one.
    EXPECT_EQ(RecordOf(leaves[4]).lngStart, RecordOf(leaves[3]).lngStart + RecordOf(leaves[3]).lngLength + 1);

    EXPECT_EQ(resources.rows, (std::vector<RegisteredResource>{{"S1LOGO/A", "S1LOGO/A", false, 5, 1}}));
    EXPECT_EQ(context.lngPageCount, 1);
    EXPECT_EQ(context.lngPageTags, std::vector<std::int32_t>{leaves[4].UniqueTag()});
    EXPECT_EQ(window.previewsShown, 1);
    EXPECT_TRUE(messages.rows.empty()) << messages.rows.front();
}

TEST_F(RecordTextFile, ThePresentationTextOfAPageShowsItsTextRuns)
{
    const TempDir dir;
    const auto sequence = [](std::uint8_t type, const Bytes& parameters) {
        return Bytes{0x2B, 0xD3, static_cast<std::uint8_t>(parameters.size() + 2), type} + parameters;
    };
    // Two lines of text, the second in bold through a font change, and a rule
    // under them; the second text field continues the rule sequence that the
    // first one began.
    const Bytes rule = sequence(0xE4, be16(2880) + be16(2) + Bytes{0x80});
    const Bytes text = sequence(0xD3, be16(1440)) + Bytes{0x04, 0xC7} + be16(720) + Bytes{0x03, 0xF1, 0x01} +
                       Bytes{0x06, 0xDA} + ebcdic500("Dear") + sequence(0xD8, {}) + ebcdic500("customer") +
                       Bytes(rule.begin(), rule.begin() + 6);
    AfpBuilder afp;
    afp.add(sf::BPG, name8("PAGE0001"));
    afp.add(sf::BPT, name8("TEXT0001"));
    afp.add(sf::PTX, text);
    afp.add(sf::PTX, Bytes(rule.begin() + 6, rule.end()) + ebcdic500("!"));
    afp.add(sf::EPT, name8("TEXT0001"));
    afp.add(sf::EPG, name8("PAGE0001"));
    context.lngOutputCodepage = 1252;
    const auto file = WriteFile(dir, "text.afp", afp.bytes());
    Parse(file);
    ASSERT_EQ(leaves.size(), 6u);
    EXPECT_EQ(RecordOf(leaves[2]).bolUnread, -1);

    // The second field first: it skips the rest of the rule all the same. The
    // rule's width lies in the second field and reads as 0 in the first.
    DescribeDeferred(file, 3);
    DescribeDeferred(file, 2);
    const auto bold = [](std::string_view run) {
        return std::string(BoldOn) + std::string(run) + std::string(BoldOff);
    };
    const std::string first = TextOf(leaves[2]);
    EXPECT_EQ(RecordOf(leaves[2]).bolUnread, 0);
    EXPECT_NE(first.find("AMB: Set cursor to Y position: 1,440\r\n"
                         "AMI: Set cursor to X position: 720\r\n"
                         "SCFL: Font: 1\r\n"
                         "TRN: \t\t" + bold("Dear") + "\r\n"
                         "BLN: New Line\r\n"
                         "Free Text: \t\t" + bold("customer") + "\r\n"
                         "DIR: Rule: Direction: Right, Length: 2,880, Width: Minimum\r\n"
                         "... to be continued ...\r\n"),
              std::string::npos)
        << first;
    const std::string second = TextOf(leaves[3]);
    EXPECT_NE(second.find("Free Text: \t\t" + bold("!") + "\r\n"), std::string::npos) << second;
    EXPECT_EQ(second.find("DIR"), std::string::npos) << second;
    EXPECT_TRUE(messages.rows.empty()) << messages.rows.front();
}

TEST_F(RecordTextFile, ImageDataOverThreeFieldsAreDescribedTheSameInAnyOrder)
{
    const TempDir dir;
    // 300 bytes of image data: 100 in the first Image Picture Data field, 150
    // in the second, 50 in the third, which ends the image.
    const Bytes pixels(300, 0x5A);
    const auto part = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        return Bytes(pixels.begin() + from, pixels.begin() + to);
    };
    AfpBuilder afp;
    afp.add(sf::BIM, name8("IMAGE001"));
    afp.add(sf::IPD, Bytes{0x70, 0x00, 0x91, 0x01, 0x01, 0x95, 0x02, 0x03, 0x01, 0xFE, 0x92} + be16(300) + part(0, 100));
    afp.add(sf::IPD, part(100, 250));
    afp.add(sf::IPD, part(250, 300) + Bytes{0x93, 0x00, 0x71, 0x00});
    afp.add(sf::EIM, name8("IMAGE001"));
    const auto file = WriteFile(dir, "image.afp", afp.bytes());

    const std::vector<std::vector<std::size_t>> orders = {{1, 2, 3}, {3, 2, 1}, {2, 3, 1}};
    std::vector<std::string> inFileOrder;
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        leaves.clear();
        framed.clear();
        Parse(file);
        ASSERT_EQ(leaves.size(), 5u);
        for (const std::size_t leaf : order)
            DescribeDeferred(file, leaf);
        std::vector<std::string> texts;
        for (std::size_t leaf = 1; leaf <= 3; ++leaf)
            texts.push_back(TextOf(leaves[leaf]));
        if (inFileOrder.empty())
            inFileOrder = texts;
        EXPECT_EQ(texts, inFileOrder);
    }
    const std::string lines[] = {
        "Begin segment\r\nBegin image content\r\n"
        "Image Encoding Parameter: Compression algorithm: No Compression\r\n"
        "Image Encoding Parameter: Recording algorithm: RIDIC\r\n"
        "Image Data: No. of bytes with image data: 300\r\n... to be continued ...",
        "... preceding element exists ...\r\n... to be continued ...",
        "... preceding element exists ...\r\nEnd image content\r\nEnd segment",
    };
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(inFileOrder[i].find(lines[i]), std::string::npos) << inFileOrder[i];
    EXPECT_TRUE(messages.rows.empty()) << messages.rows.front();
}

// Copy counts, finishing and modification controls, a page position, a map
// with repeating groups of triplets and a graphics descriptor: every element
// of them gets a line, none an unknown value.
TEST_F(RecordTextFile, ControlsMapsAndGraphicsDescriptorShowEveryElement)
{
    const auto param = [](std::uint8_t type, const Bytes& body) {
        return Bytes{type, static_cast<std::uint8_t>(body.size())} + body;
    };
    const auto defaults = [&](std::uint8_t set, std::uint16_t mask, const Bytes& values) {
        return param(0x21, Bytes{set} + be16(mask) + Bytes{0x80} + values);
    };
    const TempDir dir;
    AfpBuilder afp;
    afp.add(0xD3A088, Bytes{0x00, 0x00, 0x00, 0x00});                        // MFC, no operation
    afp.add(0xD3A088, Bytes{0x80, 0x00, 0x01, 0x04});                        // MFC, collection and scope
    afp.add(0xD3A288, be16(1) + be16(2) + Bytes{0x00, 0x00});               // MCC, default MMC
    afp.add(0xD3A788, Bytes{0x01, 0x00, 0xF4, 0x02, 0xFC, 0x02, 0x90, 0x0A});  // MMC
    afp.add(0xD3B1AF, Bytes{0x01, 0x0C} + be24(1440) + be24(1440) + be16(0) + Bytes{0x00, 0x20, 0xFF});  // PGP
    const Bytes fqn = Bytes{0x0C, 0x02, 0x84, 0x00} + ebcdic500("OBJ00001");
    afp.add(0xD3ABC3, be16(14) + fqn + be16(2));                            // MDR, two groups
    afp.add(0xD3A6BB, param(0xF7, {0xB0, 0, 0, 0, 0, 1, 0x05}) +
                          param(0xF6, Bytes{0xC0, 0x00, 0x00, 0x00} + be16(14'400) + be16(14'400) + be16(240) +
                                      be16(0) + be16(100) + be16(0) + be16(100)) +
                          defaults(0x11, 0x8000, be16(18)) +
                          defaults(0x01, 0xF000, Bytes{0x07, 0x02, 0x01, 0x03}));  // GDD
    Parse(WriteFile(dir, "controls.afp", afp.bytes()));

    ASSERT_EQ(leaves.size(), 7u);
    std::string all;
    for (const INode& leaf : leaves)
        all += TextOf(leaf);
    for (const char* line : {
             "This structured field has to be ignored!\r\n",
             "Collection: Begin medium map level sheet collection\r\n",
             "Scope: Medium map\r\n",
             "\tUse MMC with ID: Default\r\n",
             "\tDuplex Control: Normal Duplex\r\n",
             "\tN-Up Format Control: 2-up\r\n",
             "\tMedia Destination Selector High-Byte: x'0A'\r\n",
             "\tPlace overlays using the origin of the: partition\r\n",
             "\tUse PMC with ID: All\r\n",
             "\tType: Drawing order subset\r\n",
             "\tUsed coordinate format: 16 Bit, High-Byte first, Signed integer\r\n",
             "\tPicture presentation space: 2-D\r\n",
             "\tPicture dimension: Absolute (defined)\r\n",
             "\tResolution X/Y: 24 x 24 ppi\r\n",
             "\tSubtype: Normal line width\r\n",
             "\tNormal line width: 0.0125 Inch (18/1440)\r\n",
             "\tLine type: Solid line\r\n",
             "\tLine width: 0.025 Inch\r\n",
             "\tLine end type: Flat\r\n",
             "\tLine join type: Miter\r\n",
         })
        EXPECT_NE(all.find(line), std::string::npos) << line;
    EXPECT_EQ(all.find("Unknown"), std::string::npos) << all;
    EXPECT_TRUE(messages.rows.empty());

    // The map's groups are child nodes, the first holding its triplet.
    const INode map = leaves[5];
    const INode first = map.GetFirstChild();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Text(), "Element 1");
    EXPECT_TRUE(first.GetFirstChild());
    EXPECT_EQ(first.GetNextSibling().Text(), "Element 2");
    EXPECT_FALSE(first.GetNextSibling().GetFirstChild());
    EXPECT_FLOAT_EQ(units.sngCurrentLineWidth, 0.025f);
}

}  // namespace
}  // namespace quillmark::testing
