// The value lines of encoding schemes, time stamps, checksums, origins,
// orientation, mixing, IMM insertion, font fidelity and parameter types, and of
// the toner saver, colour fidelity and presentation control.
#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/ValueTableTestSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// Checks the text written for single decoded elements, mostly through tables that pair an element
// name and a typed value with the expected line or with kUnknown. One test goes further: it
// decodes real triplet bytes, describes the resulting elements and walks the nodes built from
// them. The German fixture repeats a few values to show which parts of a line are translated. The
// last test needs no fixture, as it compares the line tables with the lookup by element name.
class EncodingPresentationValues : public ValueTables {};

TEST_F(EncodingPresentationValues, EncodingScheme)
{
    // Codes 7 and 8 are named differently for the two structures: 7 is plain "UTF-16" in the first
    // and "UTF-16 inkl. surrogates" for user data, so the two name lists cannot be merged. The C++
    // type of each value matters to the row: structures are doubles, the byte type a 16-bit
    // integer and the extension a single byte. The kUnknown rows pick codes in gaps, such as 4
    // between 3 and 6.
    const ValueCase cases[] = {
        {"EncodingStructure", 0.0, "Encoding Structure: Not specified"},
        {"EncodingStructure", 1.0, "Encoding Structure: EBCDIC"},
        {"EncodingStructure", 2.0, "Encoding Structure: IBM PC-Data"},
        {"EncodingStructure", 3.0, "Encoding Structure: IBM PC-Display"},
        {"EncodingStructure", 6.0, "Encoding Structure: EBCDIC Presentation"},
        {"EncodingStructure", 7.0, "Encoding Structure: UTF-16"},
        {"EncodingStructure", 8.0, "Encoding Structure: UCS Unicode"},
        {"EncodingStructure", 4.0, kUnknown},
        {"EncodingStructure", 15.0, kUnknown},
        {"EncodingStructureUserData", 0.0, "Encoding Structure for User Data: Not specified"},
        {"EncodingStructureUserData", 6.0, "Encoding Structure for User Data: EBCDIC Presentation"},
        {"EncodingStructureUserData", 7.0, "Encoding Structure for User Data: UTF-16 inkl. surrogates"},
        {"EncodingStructureUserData", 8.0, "Encoding Structure for User Data: UTF-16, directly mappable"},
        {"EncodingStructureUserData", 5.0, kUnknown},
        {"EncodingBytes", std::int16_t{0}, "Character Set Type: Not specified"},
        {"EncodingBytes", std::int16_t{1}, "Character Set Type: Fixed single-byte"},
        {"EncodingBytes", std::int16_t{2}, "Character Set Type: Fixed double-byte"},
        {"EncodingBytes", std::int16_t{8}, "Character Set Type: UTF-n variable numbers of bytes"},
        {"EncodingBytes", std::int16_t{3}, kUnknown},
        {"CodeExtension", std::uint8_t{0}, "Code Extension: none"},
        {"CodeExtension", std::uint8_t{7}, "Code Extension: UTF-8"},
        {"CodeExtension", std::uint8_t{1}, kUnknown},
    };
    for (const ValueCase& c : cases)
        Check(c);
}

TEST_F(EncodingPresentationValues, StampChecksumOriginAndOrientation)
{
    // The kUnknown rows sit where a wrong bound would show: 2 is a hole between time stamp types 1
    // and 3, 0 lies just below the first format and system, and 6 just above the last orientation.
    const ValueCase cases[] = {
        {"TSType", std::uint8_t{0}, "Time Stamp Type: Creation"},
        {"TSType", std::uint8_t{1}, "Time Stamp Type: RMARK"},
        {"TSType", std::uint8_t{3}, "Time Stamp Type: Revision"},
        {"TSType", std::uint8_t{2}, kUnknown},
        {"Format", std::uint8_t{1}, "Format: Object Cyclic Redundancy Check (CRC)"},
        {"Format", std::uint8_t{2}, "Format: Font Redundancy Check (CRC)"},
        {"Format", std::uint8_t{0}, kUnknown},
        {"System", std::uint8_t{1}, "System: MVS"},
        {"System", std::uint8_t{2}, "System: VM"},
        {"System", std::uint8_t{3}, "System: PC-DOS"},
        {"System", std::uint8_t{4}, "System: VSE"},
        {"System", std::uint8_t{0}, kUnknown},
        {"MediumOrientation", std::uint8_t{0}, "Medium orientation: Portrait"},
        {"MediumOrientation", std::uint8_t{1}, "Medium orientation: Landscape"},
        {"MediumOrientation", std::uint8_t{2}, "Medium orientation: Reverse Portrait"},
        {"MediumOrientation", std::uint8_t{3}, "Medium orientation: Reverse Landscape"},
        {"MediumOrientation", std::uint8_t{4}, "Medium orientation: Portrait, 90\u00B0"},
        {"MediumOrientation", std::uint8_t{5}, "Medium orientation: Landscape, 90\u00B0"},
        {"MediumOrientation", std::uint8_t{6}, kUnknown},
    };
    for (const ValueCase& c : cases)
        Check(c);
}

TEST_F(EncodingPresentationValues, MixingFidelityAndParameters)
{
    // Overprint reads inverted: false gives "Yes, Add" and true gives "No, Replace". The four
    // mixing elements differ in label but share their value names, so the rows spread 0 to 3 and
    // 255 over them; 254 stays unknown although 255 is "Default". FontNotAvailable has no unknown
    // value: 1 stops, and 0, 2 and 200 all continue.
    const ValueCase cases[] = {
        {"Overprint", false, "Overprint actual page with following data: Yes, Add"},
        {"Overprint", true, "Overprint actual page with following data: No, Replace"},
        {"MixBonB", std::int16_t{0}, "Background (new) on Background (existing): Not specified"},
        {"MixBonF", std::int16_t{1}, "Background (new) on Foreground (existing): Replace"},
        {"MixFonB", std::int16_t{2}, "Foreground (new) on Background (existing): Keep"},
        {"MixFonF", std::int16_t{3}, "Foreground (new) on Foreground (existing): Mix"},
        {"MixFonF", std::int16_t{255}, "Foreground (new) on Foreground (existing): Default"},
        {"MixBonB", std::int16_t{4}, kUnknown},
        {"MixFonB", std::int16_t{254}, kUnknown},
        {"IMMInsertation", true,
         "The IMM structured field was included at a later date by a filtering application."},
        {"FontNotAvailable", std::uint8_t{1}, "If font is not available: Stop"},
        {"FontNotAvailable", std::uint8_t{0}, "If font is not available: Continue"},
        {"FontNotAvailable", std::uint8_t{2}, "If font is not available: Continue"},
        {"FontNotAvailable", std::uint8_t{200}, "If font is not available: Continue"},
        {"ParmType", std::uint8_t{0}, "Parameter type: Undefined data"},
        {"ParmType", std::uint8_t{1}, "Parameter type: unsigned binary number"},
        {"ParmType", std::uint8_t{2}, "Parameter type: signed binary number"},
        {"ParmType", std::uint8_t{3}, "Parameter type: BIT string"},
        {"ParmType", std::uint8_t{4}, "Parameter type: Constant data"},
        {"ParmType", std::uint8_t{5}, "Parameter type: Character string"},
        {"ParmType", std::uint8_t{6}, "Parameter type: Name"},
        {"ParmType", std::uint8_t{7}, kUnknown},
    };
    for (const ValueCase& c : cases)
        Check(c);
}

TEST_F(EncodingPresentationValues, TonerColourFidelityAndPresentationControl)
{
    // ColorSubst gives "Any color" for 1 and for 77 alike, so its value does not choose the text.
    // TonerSaver does look at its value: 255 is "Default", while 2 is unknown.
    const ValueCase cases[] = {
        {"TonerSaver", std::uint8_t{0}, "Toner saver mode: Deactivated"},
        {"TonerSaver", std::uint8_t{1}, "Toner saver mode: Activated"},
        {"TonerSaver", std::uint8_t{255}, "Toner saver mode: Default"},
        {"TonerSaver", std::uint8_t{2}, kUnknown},
        {"ColorCont", std::int16_t{1}, "Color exception rule: Stop"},
        {"ColorCont", std::int16_t{2}, "Color exception rule: Continue"},
        {"Notification", true, "Report error: Yes"},
        {"Notification", false, "Report error: No"},
        {"ColorSubst", std::uint8_t{1}, "Substitute missing color with: Any color"},
        {"ColorSubst", std::uint8_t{77}, "Substitute missing color with: Any color"},
        {"ViewData", false, "Intended for viewing: No"},
        {"ViewData", true, "Intended for viewing: Yes"},
        {"IndexData", true, "Intended for indexing: Yes"},
        {"IndexData", false, "Intended for indexing: No"},
    };
    for (const ValueCase& c : cases)
        Check(c);
}

// The decoder's elements of these triplets find their lines, and the triplet
// nodes their captions.
TEST_F(EncodingPresentationValues, DecodedTripletsGetTheirCaptionsAndLines)
{
    DecoderCore core;
    // The bytes are chosen to split into several elements. In triplet 50, 0x12 holds structure 1
    // and byte type 2 in its two halves, and 0x82 holds structure 8 and again type 2; the 0x07
    // after it gives UTF-8, while the 0x00 after 0x12 gives no line. In triplet 71, 0x70 with 0x01
    // sets background on background to Replace and 0x73 with 0xFF sets foreground on foreground to
    // Default, leaving the other two not specified.
    const Bytes run = triplet(0x50, {0x12, 0x00, 0x82, 0x07}) + triplet(0x68, {0x01}) +
                      triplet(0x71, {0x70, 0x01, 0x73, 0xFF}) + triplet(0x73, {0x00}) +
                      triplet(0x75, {0x02, 0x00, 0x01, 0x00, 0x00, 0x00}) + triplet(0x83, {0x80});
    LoadField(core, FieldBytes(sf::NOP, run), 2001);
    // D3 EE EE is the identifier of the NOP field that carries the triplets. It is set by hand
    // because the test calls DecodeTriplets directly.
    core.strSFIdText = "D3 EE EE";
    core.ClearCollections();
    core.DecodeTriplets(core.lngEnd);

    BeginField(2001, 60);
    // Elements are described in decoding order, which fixes the order of the nodes and of the
    // lines within each node.
    for (const ElementPair& element : core.Elements())
        Describe(element.name, element.value);
    EndField();

    // One row per triplet, in the order of the bytes above, because the loop below steps through
    // the sibling nodes in parallel.
    const struct {
        const char* caption;
        const char* lines;
    } expected[] = {
        {"[50] Encoding scheme",
         "Encoding Structure: EBCDIC\r\nCharacter Set Type: Fixed double-byte\r\n"
         "Encoding Structure for User Data: UTF-16, directly mappable\r\nCharacter Set Type: Fixed double-byte\r\n"
         "Code Extension: UTF-8"},
        {"[68] Medium orientation", "Medium orientation: Landscape"},
        {"[71] PS mixing rules",
         "Background (new) on Background (existing): Replace\r\n"
         "Background (new) on Foreground (existing): Not specified\r\n"
         "Foreground (new) on Background (existing): Not specified\r\n"
         "Foreground (new) on Foreground (existing): Default"},
        {"[73] IMM insertation", "The IMM structured field was included at a later date by a filtering application."},
        {"[75] Color fidelity",
         "Color exception rule: Continue\r\nReport error: Yes\r\nSubstitute missing color with: Any color"},
        {"[83] Presentation control", "Intended for viewing: Yes\r\nIntended for indexing: No"},
    };
    INode node = field.GetFirstChild();
    for (const auto& e : expected) {
        SCOPED_TRACE(e.caption);
        // Must be fatal: with a node too few, the next lines would read from an empty node.
        ASSERT_TRUE(node);
        EXPECT_EQ(node.Text(), e.caption);
        const std::string& text = TextOf(node);
        // Only the end of the text is compared, so other text may stand before the lines, but
        // nothing may follow or come between them.
        EXPECT_TRUE(text.ends_with(std::string(e.lines) + "\r\n")) << text;
        node = node.GetNextSibling();
    }
    // The loop has stepped past the last expected node, so a node left here would be a surplus
    // one.
    EXPECT_FALSE(node);
    EXPECT_TRUE(messages.rows.empty());
}

class GermanEncodingValues : public GermanValueTables {};

TEST_F(GermanEncodingValues, LabelsAndNamesFollowTheAnalysisLanguageLiteralsDoNot)
{
    BeginField();
    Describe("EncodingStructure", 1.0);
    Describe("Overprint", false);
    Describe("TonerSaver", std::uint8_t{9});
    // "EBCDIC" stays as it is while its label is translated. The value 9 has no name, so it is
    // shown as a number between the Red and Standard markers; the label before it stays outside
    // the red part.
    EXPECT_EQ(Written(), "Kodierungsstruktur: EBCDIC\r\n"
                         "Aktuelle Seite mit folgenden Daten \u00FCberdrucken: Ja, Hinzuf\u00FCgen\r\n"
                         "Tonersparmodus: " +
                             std::string(Red) + "Unbekannt (9)" + std::string(Standard) + "\r\n");
}

TEST(EncodingPresentationValueIndex, EveryElementNameIsDescribedOnce)
{
    // Comparing addresses catches a name that stands twice, even once in each family: the lookup
    // can return only one of the two entries, so the other fails. This needs both functions to
    // return views of the tables, since the elements of a copied container would have addresses of
    // their own.
    for (const auto family : {EncodingValueLines(), PresentationValueLines()}) {
        for (const FieldLine& line : family)
            EXPECT_EQ(FindFieldLine(line.element), &line) << line.element;
    }
}

}  // namespace
}  // namespace quillmark::testing
