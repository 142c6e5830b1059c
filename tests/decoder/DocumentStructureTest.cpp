// Whole files walked with the Begin/End, data, include, map, invoke and
// count fields.

#include "decoder/DecoderCore.h"
#include "decoder/RecordStatus.h"
#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

// The identifiers of these families: every one of the types below, except the
// Font Name Map (X'AB89') and the position fields of type X'B1'.
bool InTheseFamilies(std::uint8_t type, std::uint8_t category)
{
    switch (type) {
    case 0xA8:
    case 0xA9:
    case 0xEE:
    case 0xAF:
    case 0xAA: return true;
    case 0xAB: return category != 0x89;
    case 0xB1: return category == 0x5F || category == 0x8A || category == 0xDF;
    default: return false;
    }
}

// A multi-page document: a resource group with an overlay and a coded font,
// an invoked medium map, a named page group of three pages, one of them
// with maps, includes and objects of every kind.
Bytes BuildDocument()
{
    AfpBuilder afp;
    afp.add(0xD3A8A5, name8("PRINT1"));  // BPF
    afp.add(sf::BRG, name8("RG1"));
    afp.add(sf::BRS, name8("O1OVL") + Bytes{0, 0} + ResourceObjectType(0xFC));
    afp.add(0xD3A8DF, name8("O1OVL"));  // BMO
    afp.add(sf::IPS, name8("S1INNER") + be24(0) + be24(0));
    afp.add(0xD3A9DF, name8("O1OVL"));  // EMO
    afp.add(sf::ERS, name8("O1OVL"));
    afp.add(sf::BRS, name8("X0FONT") + Bytes{0, 0} + ResourceObjectType(0x42));
    afp.add(0xD3A88A, name8("X0FONT"));  // BCF
    afp.add(0xD3A98A, name8("X0FONT"));  // ECF
    afp.add(sf::ERS, name8("X0FONT"));
    afp.add(sf::ERG, name8("RG1"));
    afp.add(sf::BDT, name8("DOC1") + Bytes{0, 0});
    afp.add(sf::NOP, ebcdic500("A comment"));
    afp.add(sf::IMM, name8("MM1"));
    afp.add(sf::BNG, name8("GROUP1") + FullyQualifiedName(0x8D, "MM2"));
    afp.textPage("PAGE1", {"First page"});
    afp.textPage("PAGE2", {"Second page", "two lines"}, false);

    afp.add(sf::BPG, name8("PAGE3"));
    afp.add(sf::BAG, name8("PAGE3"));
    afp.add(0xD3AB8A, RepeatingGroup(FullyQualifiedName(0x8E, "X0FONT")));  // MCF-2
    afp.add(0xD3B18A, Bytes{30, 0, 0, 0} + Bytes{1, 0, 0, 0} + name8("X0OLD") + name8("T1V10500") +
                          name8("C0H20000") + Bytes{0, 0});  // MCF-1
    afp.add(0xD3B15F, Bytes(4, 0) + Bytes(4, 0) + name8("S1SEG"));  // MPS
    afp.add(0xD3ABD8, RepeatingGroup(FullyQualifiedName(0xCE, "O1PAGE")));  // MPO
    afp.add(0xD3ABC3, RepeatingGroup(FullyQualifiedName(0xDE, "OBJ1")));  // MDR
    afp.add(sf::EAG, name8("PAGE3"));
    afp.add(sf::IPS, name8("S1SEG") + be24(100) + be24(200));
    afp.add(0xD3AFD8, name8("O1PAGE") + be24(0) + be24(0) + be16(0));         // IPO
    afp.add(0xD3AFC3, name8("OBJ1") + Bytes{0, 0x92} + Bytes(17, 0));         // IOB
    afp.add(sf::BGR, name8("G1"));
    afp.add(sf::GAD, Bytes{0x21, 0x04, 0x00, 0x00, 0x00, 0x00});
    afp.add(sf::EGR, name8("G1"));
    afp.add(sf::BIM, name8("I1"));
    afp.add(sf::IPD, Bytes{0x70, 0x00, 0x93, 0x00});
    afp.add(sf::EIM, name8("I1"));
    afp.add(0xD3A8EB, name8("B1"));                                          // BBC
    afp.add(0xD3EEEB, Bytes{0x00, 0, 10, 0, 20} + ebcdic500("12345"));        // BDA
    afp.add(0xD3A9EB, name8("B1"));                                          // EBC
    afp.add(0xD3A892, name8("C1") + ObjectClassification(0xF0, 57));          // BOC
    afp.add(0xD3EE92, Bytes(20, 0xAA));                                      // OCD
    afp.add(0xD3EE92, Bytes(10, 0xBB));                                      // OCD
    afp.add(0xD3A992, name8("C1"));                                          // EOC
    afp.add(sf::EPG, name8("PAGE3"));

    afp.add(sf::ENG, name8("GROUP1"));
    afp.add(sf::EDT, name8("DOC1"));
    afp.add(0xD3A9A5, name8("PRINT1"));  // EPF
    return afp.bytes();
}

TEST(DocumentStructure, MultiPageFileWalksWithEveryFieldKnown)
{
    TempDir dir;
    const auto path = WriteFile(dir, "document.afp", BuildDocument());

    clsAFPFunctions decoder;
    std::vector<std::string> nodes;
    std::vector<std::string> references;
    std::vector<std::string> unknown;
    int unread = 0;
    int depth = 0;
    int maxDepth = 0;
    int pages = 0;
    const Walk walk = WalkFile(decoder, path, 10'000, [&](clsAFPFunctions& d) {
        std::int16_t status = 0;
        d.AnalyzeRecord(status);
        const ElementList& elements = d.Elements();
        if (elements.Contains("Unknown")) {
            const std::string id = elements.GetString("HexCode");
            const auto type = static_cast<std::uint8_t>(std::stoi(id.substr(3, 2), nullptr, 16));
            const auto category = static_cast<std::uint8_t>(std::stoi(id.substr(6, 2), nullptr, 16));
            if (InTheseFamilies(type, category))
                unknown.push_back(id);
            return;
        }
        const std::string node = elements.GetString("NodeText");
        nodes.push_back(node);
        pages += node == "BPG" ? 1 : 0;
        unread += elements.Contains("Unread") ? 1 : 0;
        for (const auto& element : elements) {
            if (element.name == "AddResource")
                references.push_back(element.value.AsString());
        }
        // Begin and End fields open and close the groups, never below the file.
        const int kind = status & ~StatusSegmented;
        if (kind == StatusBeginSF)
            maxDepth = std::max(maxDepth, ++depth);
        else if (kind == StatusEndSF)
            --depth;
        EXPECT_GE(depth, 0) << node;
    });

    EXPECT_EQ(walk.lastStatus, StatusEndOfFile);
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(maxDepth, 5);  // print file, document, group, page, object
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(decoder.CodepageDepth(), 1);
    EXPECT_EQ(unread, 4);  // two presentation texts, the graphics data and the image data
    const std::set<std::string> seen(nodes.begin(), nodes.end());
    for (const char* node : {"BPF", "BRG", "BRS", "BMO", "IPS", "EMO", "ERS", "BCF", "ECF", "ERG", "BDT", "NOP", "IMM",
                             "BNG", "BPG", "BAG", "EAG", "BPT", "PTX", "EPT", "EPG", "MCF-2", "MCF-1", "MPS", "MPO",
                             "MDR", "IPO", "IOB", "BGR", "GAD", "EGR", "BIM", "IPD", "EIM", "BBC", "BDA/BSA", "EBC",
                             "BOC", "OCD", "EOC", "ENG", "EDT", "EPF"})
        EXPECT_TRUE(seen.contains(node)) << node;
    EXPECT_EQ(references, (std::vector<std::string>{
                              "6/I/O1OVL/O1OVL",      // the overlay resource
                              "3/I/X0FONT/FONT",      // the coded font resource (the include inside is not a reference)
                              "10/E/MM1/MM1",         // IMM
                              "10/E/MM2/MM2",         // the page group's medium map
                              "3/E/X0FONT/FONT",      // MCF-2
                              "3/E/X0OLD   /OLD   ",  // MCF-1
                              "2/E/T1V10500/V10500",
                              "1/E/C0H20000/H20000",
                              "5/E/S1SEG   /S1SEG   ",  // MPS
                              "6/E/O1PAGE/O1PAGE",      // MPO
                              "4/E/OBJ1/OBJ1",          // MDR
                              "5/E/S1SEG/S1SEG",        // IPS
                              "6/E/O1PAGE/O1PAGE",      // IPO
                              "4/E/OBJ1/OBJ1",          // IOB
                          }));
}

TEST(DocumentStructure, SampleFilesDecodeWithEveryFieldOfTheseFamiliesKnown)
{
    const auto files = SampleFiles();
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        clsAFPFunctions decoder;
        int depth = 0;
        const Walk walk = WalkFile(decoder, path, 1'000'000, [&](clsAFPFunctions& d) {
            std::int16_t status = 0;
            d.AnalyzeRecord(status);
            const std::string id = d.Elements().GetString("HexCode");
            if (d.Elements().Contains("Unknown")) {
                const auto type = static_cast<std::uint8_t>(std::stoi(id.substr(3, 2), nullptr, 16));
                const auto category = static_cast<std::uint8_t>(std::stoi(id.substr(6, 2), nullptr, 16));
                EXPECT_FALSE(InTheseFamilies(type, category)) << id;
            }
            const int kind = status & ~StatusSegmented;
            depth += kind == StatusBeginSF ? 1 : kind == StatusEndSF ? -1 : 0;
        });
        EXPECT_EQ(walk.lastStatus, StatusEndOfFile);
        // Every Begin field opens a code page level that its End field closes
        // (one sample leaves its resource group open).
        EXPECT_EQ(decoder.CodepageDepth(), depth + 1);
    }
}

}  // namespace
}  // namespace quillmark::testing
