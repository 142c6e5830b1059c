/*
 * Loads and saves the options against a registry that is a text file, quillmark.reg, in the test's
 * own config folder. Each test stores values through clsSillyFunctions or SaveSettings, or writes
 * the file directly, and then looks at what LoadSettings makes of them. The program key has to
 * exist before SaveSettings can store anything, so most tests create it first. The cases run from
 * an empty registry over values out of range to a file that cannot be read or written.
 */
#include "settings/Settings.h"

#include "settings/clsSillyFunctions.h"
#include "settings/vocabulary/TextTable.h"
#include "tests/settings/SettingsTestEnvironment.h"

#include <string>
#include <utility>
#include <variant>

namespace quillmark {
namespace {

using SettingsTest = testing::SettingsTestEnvironment;

// The options with the values of a fresh installation, in the order of the settings struct.
std::vector<int32_t> Values(const Settings& s)
{
    // Puts the eighteen whole-number options into one list so that a single comparison covers them
    // and the 16-bit ones widen to 32 bits. The line width sngNormalLineWidth is a float and is
    // compared separately.
    return {s.lngCodepage,        s.lngCodepageNOP,       s.lngCodepageTLE,        s.intLanguage,
            s.intTechnicalEnglish, s.intShowNOP,          s.intShowBESF,           s.intShowIISF,
            s.intFolderBold,      s.intFolderColored,     s.lngFolderColor,        s.intDefaultMeasurement,
            s.intNormalLineWidth, s.lngCodePageAutoDetect, s.intUsePreviewWindow, s.intHexViewer,
            s.intMessageWindow,   s.intUseAutoRotation};
}

// Compared position by position with the result of Values, so an option added there needs its
// default at the same place here.
const std::vector<int32_t> colDefaults{37, 37, 37, 1, 0, 1, 1, 1, 1, 1, 0xFF8080, 0, 1, 1, 1, 1, 1, 1};

TEST_F(SettingsTest, AnEmptyRegistryGivesEveryDefault)
{
    Settings settings = LoadSettings();
    EXPECT_EQ(Values(settings), colDefaults);
    EXPECT_FLOAT_EQ(settings.sngNormalLineWidth, 1.0f / 120.0f);
    // A Settings object that was never loaded holds the same values as one loaded from nothing.
    EXPECT_EQ(Values(Settings{}), colDefaults);

    // The key alone changes nothing.
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    EXPECT_EQ(Values(LoadSettings()), colDefaults);
}

// The code page just read is the default of the NOP and TLE code pages; a
// number the code page registry does not hold falls back.
TEST_F(SettingsTest, CodepagesDefaultToTheCodepageAndMustBeRegistered)
{
    struct Case {
        int32_t lngCodepage, lngCodepageTLE;  // 0: not stored
        std::vector<int32_t> colExpected;     // Codepage, CodepageNOP, CodepageTLE
    };
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    // CodepageNOP is never stored, so it follows the code page. In the second row 999 is not
    // registered and gives 37, which NOP takes over, while 1200 is registered and stays. In the
    // third row the unregistered TLE number falls back to 273, the code page just read, and not to
    // 37.
    for (const Case& c : std::vector<Case>{{500, 0, {500, 500, 500}},
                                           {999, 1200, {37, 37, 1200}},
                                           {273, 999, {273, 273, 273}}}) {
        ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, "Codepage", c.lngCodepage), 0);
        // The rows share one key, so a row without a TLE number has to delete what an earlier row
        // stored. Deleting a value that is not there, as in the first row, also returns 0.
        ASSERT_EQ(c.lngCodepageTLE != 0 ? clsSillyFunctions::SetRegistryValue(strProgramKey, "CodepageTLE", c.lngCodepageTLE)
                                        : clsSillyFunctions::DeleteRegistryValue(strProgramKey, "CodepageTLE"),
                  0);
        Settings settings = LoadSettings();
        EXPECT_EQ((std::vector<int32_t>{settings.lngCodepage, settings.lngCodepageNOP, settings.lngCodepageTLE}),
                  c.colExpected)
            << c.lngCodepage;
    }
}

TEST_F(SettingsTest, SavedSettingsReadBackAsNineteenNumbers)
{
    // Every option gets a value that differs from its default; one that the save or the load left
    // out would come back as the default and fail the comparison.
    Settings settings;
    settings.lngCodepage = 500;
    settings.lngCodepageNOP = 273;
    settings.lngCodepageTLE = 1252;
    settings.intLanguage = 3;
    settings.intTechnicalEnglish = 1;
    settings.intShowNOP = 0;
    settings.intShowBESF = 0;
    settings.intShowIISF = 0;
    settings.intFolderBold = 0;
    settings.intFolderColored = 0;
    settings.lngFolderColor = 0x123456;
    settings.intDefaultMeasurement = 6;
    settings.intNormalLineWidth = 0;
    settings.lngCodePageAutoDetect = 0;
    settings.intUsePreviewWindow = 0;
    settings.intHexViewer = 0;
    settings.intMessageWindow = 0;
    settings.intUseAutoRotation = 0;

    // Without the program key nothing is written, and that is reported.
    EXPECT_EQ(SaveSettings(settings), RegistryError::NotFound);
    // The failed save has not created the key on the way.
    EXPECT_EQ(clsSillyFunctions::TestRegistryKey(strProgramKey), RegistryError::NotFound);

    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    ASSERT_EQ(SaveSettings(settings), 0);
    Settings loaded = LoadSettings();
    EXPECT_EQ(Values(loaded), Values(settings));
    // The saved object still held the default width of 1/120. The loaded 0.01 is worked out from
    // the stored NormalLineWidth of 0.
    EXPECT_FLOAT_EQ(loaded.sngNormalLineWidth, 0.01f);

    std::string strNames;
    ASSERT_EQ(clsSillyFunctions::GetValueList(strProgramKey, strNames), 0);
    // Nineteen names, each followed by a backslash: the eighteen options of Values and the marker
    // InitResourcePaths. The float width is not among them, as it is derived on loading.
    EXPECT_EQ(strNames,
              "Codepage\\CodepageNOP\\CodepageTLE\\Language\\TechnicalEnglish\\ShowNOP\\ShowBESF\\ShowIISF\\"
              "FolderBold\\FolderColored\\FolderColor\\DefaultMeasurement\\NormalLineWidth\\InitResourcePaths\\"
              "CodePageAutoDetect\\UsePreviewWindow\\HexViewer\\MessageWindow\\UseAutoRotation\\");
    int32_t lngMarker = 0;
    // The default passed here is 0, so a 1 can only come from the registry.
    EXPECT_EQ(clsSillyFunctions::GetRegistryValue(strProgramKey, strInitResourcePaths, lngMarker, 0), 0);
    EXPECT_EQ(lngMarker, 1);
}

TEST_F(SettingsTest, StoredValuesOutOfRangeFallBackToTheDefault)
{
    struct Case {
        const char* strName;
        RegistryData varStored;
        // The options have two integer widths, so each row sets the member pointer that fits its
        // option and leaves the other one null.
        int32_t Settings::*lngMember;
        int16_t Settings::*intMember;
        int32_t lngExpected;
    };
    // The rows test both sides of a limit where there are two: Language takes 1 to 3,
    // DefaultMeasurement 0 to 6, and 0x1000000 is one more than a 24-bit colour can be. A number
    // stored as text, such as "2", counts as invalid even if its digits would be in range.
    const std::vector<Case> colCases{
        {"Language", int32_t{0}, nullptr, &Settings::intLanguage, 1},
        {"Language", int32_t{4}, nullptr, &Settings::intLanguage, 1},
        {"Language", int32_t{2}, nullptr, &Settings::intLanguage, 2},
        {"Language", std::string("2"), nullptr, &Settings::intLanguage, 1},
        {"TechnicalEnglish", int32_t{-1}, nullptr, &Settings::intTechnicalEnglish, 0},
        {"ShowNOP", int32_t{2}, nullptr, &Settings::intShowNOP, 1},
        {"DefaultMeasurement", int32_t{7}, nullptr, &Settings::intDefaultMeasurement, 0},
        {"DefaultMeasurement", int32_t{-1}, nullptr, &Settings::intDefaultMeasurement, 0},
        {"DefaultMeasurement", int32_t{6}, nullptr, &Settings::intDefaultMeasurement, 6},
        {"NormalLineWidth", int32_t{2}, nullptr, &Settings::intNormalLineWidth, 1},
        {"UseAutoRotation", int32_t{70000}, nullptr, &Settings::intUseAutoRotation, 1},
        {"FolderColor", int32_t{0x1000000}, &Settings::lngFolderColor, nullptr, 0xFF8080},
        {"FolderColor", int32_t{-1}, &Settings::lngFolderColor, nullptr, 0xFF8080},
        {"CodePageAutoDetect", int32_t{3}, &Settings::lngCodePageAutoDetect, nullptr, 1},
        {"Codepage", int32_t{0}, &Settings::lngCodepage, nullptr, 37},
        {"Codepage", std::string("500"), &Settings::lngCodepage, nullptr, 37},
        {"CodepageNOP", int32_t{-37}, &Settings::lngCodepageNOP, nullptr, 37},
    };
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    for (const Case& testCase : colCases) {
        SCOPED_TRACE(testCase.strName);
        if (const auto* strText = std::get_if<std::string>(&testCase.varStored))
            ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, testCase.strName, *strText), 0);
        else
            ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, testCase.strName,
                                                          std::get<int32_t>(testCase.varStored)),
                      0);
        Settings settings = LoadSettings();
        int32_t lngActual = testCase.lngMember != nullptr ? settings.*testCase.lngMember : settings.*testCase.intMember;
        EXPECT_EQ(lngActual, testCase.lngExpected);
        // Each row has to start from an empty key. A code page left behind, for instance, would
        // change the default that the CodepageNOP row expects.
        ASSERT_EQ(clsSillyFunctions::DeleteRegistryValue(strProgramKey, testCase.strName), 0);
    }
}

TEST_F(SettingsTest, AnUnreadableRegistryGivesTheDefaults)
{
    std::filesystem::create_directories(dirTemp / "config");
    WriteText(dirTemp / "config" / "quillmark.reg", "this is no registry file\n");
    EXPECT_EQ(Values(LoadSettings()), colDefaults);
    // A save does not replace a file it cannot read: it reports BadDatabase, and the text is the
    // same afterwards.
    EXPECT_EQ(SaveSettings(Settings{}), RegistryError::BadDatabase);
    EXPECT_EQ(ReadText(dirTemp / "config" / "quillmark.reg"), "this is no registry file\n");
}

// A value whose write failed is what every read of it gives, the options'
// too, until a write of it succeeds; a name that the file cannot hold is
// refused and read as before.
TEST_F(SettingsTest, AValueWhoseWriteFailedIsReadUntilAWriteOfItSucceeds)
{
    using namespace std::string_literals;
    // The settings folder is a file: nothing can be written.
    WriteText(dirTemp / "config", "a file, not a folder\n");
    const std::string strFolder(200, 'f');
    // The write is reported as failed, yet the value is kept in memory for the reads below.
    EXPECT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, "Folder", strFolder), RegistryError::IoFailed);
    Settings settings;
    settings.intLanguage = LanguageFrench;
    EXPECT_EQ(SaveSettings(settings), RegistryError::IoFailed);

    // Returns the result code together with the text, so that "none" with NotFound can be told
    // from a value that was found.
    const auto text = [](std::string_view strName) {
        std::string strValue;
        const int32_t lngResult = clsSillyFunctions::GetRegistryValue(strProgramKey, strName, strValue, "none");
        return std::pair(lngResult, strValue);
    };
    // Names are found regardless of case: "FOLDER" reads what was set as "Folder".
    EXPECT_EQ(text("FOLDER"), std::pair(RegistryError::Success, strFolder));
    int32_t lngValue = 0;
    // The value kept in memory also keeps its type: reading the text as a number fails and leaves
    // the caller with the default, 7.
    EXPECT_EQ(clsSillyFunctions::GetRegistryValue(strProgramKey, "Folder", lngValue, 7), RegistryError::UnsupportedType);
    EXPECT_EQ(lngValue, 7);
    EXPECT_EQ(LoadSettings().intLanguage, LanguageFrench);

    // With a folder again, a write of other values leaves it as it is; its own ends it.
    std::filesystem::remove(dirTemp / "config");
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, "Other", 1), 0);
    // The s suffix makes a std::string of the full length; a plain literal would end at the null
    // character and pass the valid name "Nul".
    EXPECT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, "Nul\0Name"s, 1), RegistryError::InvalidParameter);
    EXPECT_EQ(text("Nul\0Name"s), std::pair(RegistryError::NotFound, "none"s));
    // The file can be written again and already holds "Other", but "Folder" has not been written
    // since its failure, so the value in memory still counts.
    EXPECT_EQ(text("Folder"), std::pair(RegistryError::Success, strFolder));
    ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, "Folder", "saved"), 0);
    const std::filesystem::path pthFile = dirTemp / "config" / "quillmark.reg";
    std::string strText = ReadText(pthFile);
    // The search text is "saved" with its quotes, seven characters. The edit bypasses the program,
    // so reading the new text below proves that the value comes from the file again.
    strText.replace(strText.find("\"saved\""), 7, "\"from the file\"");
    WriteText(pthFile, strText);
    EXPECT_EQ(text("Folder"), std::pair(RegistryError::Success, "from the file"s));
    // No later write included the language, so the value of the failed save is still the one read.
    EXPECT_EQ(LoadSettings().intLanguage, LanguageFrench);
}

TEST(SettingsHelpersTest, LineWidthUnitAndFolderColour)
{
    Settings settings;
    settings.intNormalLineWidth = 0;
    // The flag and the width are separate fields, so this call has to follow each change of
    // intNormalLineWidth: 0 gives 0.01 and 1 gives 1/120.
    UpdateLineWidthUnit(settings);
    EXPECT_FLOAT_EQ(settings.sngNormalLineWidth, 0.01f);
    settings.intNormalLineWidth = 1;
    UpdateLineWidthUnit(settings);
    EXPECT_FLOAT_EQ(settings.sngNormalLineWidth, 1.0f / 120.0f);

    // The first and the last of the three bytes change places: 0x123456 becomes "563412".
    EXPECT_EQ(FolderColorHex(0xFF8080), "8080FF");
    EXPECT_EQ(FolderColorHex(0x0000FF), "FF0000");
    EXPECT_EQ(FolderColorHex(0x123456), "563412");
    // Both calls return the same object, so a change made through one reference is seen by every
    // other user of it.
    EXPECT_EQ(&ProcessSettings(), &ProcessSettings());
}

}  // namespace
}  // namespace quillmark
