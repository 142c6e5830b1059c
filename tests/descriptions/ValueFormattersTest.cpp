/*
 * Checks the formatters that turn raw numbers into description text: lengths, standard colours and
 * bar code types. The tests call free functions with tables of inputs and compare the returned
 * text, so no fixture is needed; one measure test also builds a DescriptionContext to check that
 * the unit comes from the settings. FormatMeasure takes the unit names and the number format as
 * separate arguments, so a German result needs both the German texts and kGerman.
 */
#include "descriptions/ValueFormatters.h"

#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillmark::testing {
namespace {

using enum TextVariable;

// The length in inches is value / unitsPerInch, then scaled to the unit. Rounding to four decimals
// comes last: 100/1440 inch times 25.4 gives 1.7639 mm, whereas converting the already rounded
// 0.0694 would give 1.7628. Trailing zeros are dropped, so a whole inch reads "1 Inch".
TEST(FormatMeasure, EveryUnitInEnglishAndGerman)
{
    const TextVariables english = AnalysisTexts(LanguageEnglish);
    const TextVariables german = AnalysisTexts(LanguageGerman);
    const struct Case {
        std::int32_t value;
        std::int32_t unitsPerInch;
        std::int16_t unit;
        std::string_view english;
        std::string_view german;
    } cases[] = {
        {1440, 1440, 0, "1 Inch", "1 Zoll"},
        {1440, 1440, 1, "2.54 cm", "2,54 cm"},
        {1440, 1440, 2, "25.4 mm", "25,4 mm"},
        {1440, 1440, 3, "72 Point", "72 Punkt"},
        {1440, 1440, 4, "240 pels", "240 pels"},
        {1440, 1440, 5, "300 pels", "300 pels"},
        {1440, 1440, 6, "600 pels", "600 pels"},
        {100, 1440, 0, "0.0694 Inch", "0,0694 Zoll"},
        {100, 1440, 2, "1.7639 mm", "1,7639 mm"},
        {-720, 1440, 0, "-0.5 Inch", "-0,5 Zoll"},
        {2880, 1440, 2, "50.8 mm", "50,8 mm"},
        {2880, 1440, 6, "1,200 pels", "1.200 pels"},
        {0, 1440, 1, "0 cm", "0 cm"},
        {1000, 240, 4, "1,000 pels", "1.000 pels"},
        {12345, 0, 0, "", ""},       // no measurement base: nothing
        {1440, 1440, 7, "0", "0"},   // unit outside the list: 0 and no name
        {1440, 1440, -1, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.unitsPerInch) + " unit " +
                     std::to_string(c.unit));
        EXPECT_EQ(FormatMeasure(c.value, c.unitsPerInch, c.unit, english, kEnglish), c.english);
        EXPECT_EQ(FormatMeasure(c.value, c.unitsPerInch, c.unit, german, kGerman), c.german);
    }
}

TEST(FormatMeasure, ContextUsesTheUnitOfTheSettings)
{
    NodeTreeX tree;
    NodeRecordStore records;
    RecordingMessageSink messages;
    const TextVariables texts = AnalysisTexts(LanguageEnglish);
    Settings settings;
    MeasurementUnits units;
    DescriptionContext context(tree, records, messages, texts, settings, units, kEnglish);
    // Set after the context is built: a context that copied the settings in its constructor would
    // miss this unit. With unit 3, 720 at 1440 units per inch is half an inch, hence 36 points.
    settings.intDefaultMeasurement = 3;
    EXPECT_EQ(context.FormatMeasure(720, units.intPageUnitsPerInchX), "36 Point");
}

TEST(StandardColorName, EveryStandardColour)
{
    const TextVariables texts = AnalysisTexts(LanguageEnglish);
    // 0xFF00 to 0xFF06 repeat the names of 0 to 6, but from 0xFF07 on the two ranges differ. The
    // value must not be cut to 16 bits: -1 would then become 0xFFFF, "Default", and 0x10000 would
    // become 0, "Drawing default".
    const struct Case {
        std::int64_t value;
        std::string_view name;
    } cases[] = {
        {0x0000, "Drawing default"}, {0xFF00, "Drawing default"},
        {0x0001, "Blue"}, {0xFF01, "Blue"},
        {0x0002, "Red"}, {0xFF02, "Red"},
        {0x0003, "Pink/Magenta"}, {0xFF03, "Pink/Magenta"},
        {0x0004, "Green"}, {0xFF04, "Green"},
        {0x0005, "Turquoise/Cyan"}, {0xFF05, "Turquoise/Cyan"},
        {0x0006, "Yellow"}, {0xFF06, "Yellow"},
        {0x0007, "White"}, {0x0008, "Black"}, {0x0009, "Dark blue"}, {0x000A, "Orange"},
        {0x000B, "Purple"}, {0x000C, "Dark green"}, {0x000D, "Dark turquoise"}, {0x000E, "Mustard"},
        {0x000F, "Gray"}, {0x0010, "Brown"},
        {0xFF07, "Device default (normally black)"}, {0xFF08, "Color of paper"}, {0xFFFF, "Default"},
        {0x0011, ""}, {0xFF09, ""}, {65'289, ""}, {0xFFFE, ""}, {-1, ""}, {0x10000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StandardColorName(c.value, texts), c.name);
    }
    EXPECT_EQ(StandardColorName(0x000E, AnalysisTexts(LanguageGerman)), "Senfgelb");
}

TEST(BarcodeTypeName, NamedTypesAndEmptyForTheRest)
{
    const std::set<std::int64_t> named = {0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                                          0x0C, 0x0D, 0x11, 0x16, 0x17, 0x18, 0x1A, 0x1B, 0x1C, 0x1D,
                                          0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25};
    // Runs one step past both ends of the byte range, so a name added or lost anywhere in it fails
    // here until the set above is changed too.
    for (std::int64_t type = -1; type <= 256; ++type) {
        SCOPED_TRACE(type);
        const auto name = BarcodeTypeName(type);
        EXPECT_EQ(name.has_value(), named.contains(type));
        if (name) {
            EXPECT_FALSE(name->empty());
        }
    }
    EXPECT_EQ(BarcodeTypeName(0x01), "Code 39 (3-of-9 Code), AIM(TM) USS-39");
    EXPECT_EQ(BarcodeTypeName(0x0C), "Interleaved 2-of-5, AIM USS-I 2/5");
    EXPECT_EQ(BarcodeTypeName(0x25), "Royal Mail Mailmark");
    EXPECT_FALSE(BarcodeTypeName(4).has_value());
}

}  // namespace
}  // namespace quillmark::testing
