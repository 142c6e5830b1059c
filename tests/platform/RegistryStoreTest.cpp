#include "platform/registry/RegistryStore.h"

#include "tests/support/FileText.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RegistryClock.h"
#include "tests/support/RegistryRoundTrip.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quillmark {
namespace {

using namespace std::string_literals;

constexpr const char* strProgramKey = "HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark";

class RegistryStoreTest : public ::testing::Test {
protected:
    // Writes the text as the settings file.
    void WriteSettingsFile(const std::string& strText)
    {
        std::filesystem::create_directories(store.FilePath().parent_path());
        testing::WriteFileText(store.FilePath(), strText);
    }

    testing::TempDir dirTemp;
    RegistryStore store{dirTemp / "config" / "quillmark.reg"};
};

// A file system whose times stand still at tmStill and whose renames take
// the inode freed before: two states of the file of one size have the same
// stamp. The time now is lngSecondsLater after tmStill.
constexpr timespec tmStill{1'700'000'000, 0};
RegistryStore::FileClock StillTimes(const std::atomic<long>& lngSecondsLater)
{
    return {[&lngSecondsLater] { return timespec{tmStill.tv_sec + lngSecondsLater.load(), 0}; },
            [](const FileStamp& stamp) {
                FileStamp still = stamp;
                still.lngInode = 1;
                still.tmModified = tmStill;
                still.tmChanged = tmStill;
                return still;
            }};
}

int32_t ValueOf(const RegistryStore& storeRead, const char* strName = "Value")
{
    int32_t lngValue = 0;
    EXPECT_EQ(storeRead.GetValue(strProgramKey, strName, lngValue, -1), 0);
    return lngValue;
}

// The numbers of the lines that the check found unreadable.
std::vector<std::size_t> UnreadableLineNumbers(const RegistryFileCheck& check)
{
    std::vector<std::size_t> colLines;
    for (const RegistryUnreadableLine& line : check.colUnreadableLines)
        colLines.push_back(line.lngLine);
    return colLines;
}

TEST_F(RegistryStoreTest, InvalidPathsGiveOneAndTheDefault)
{
    for (const char* strKey : {"HKEY_CURRENT_USER", "hkey_current_user\\Software", "HKEY_CURRENT_USER\\",
                               "HKEY_NOWHERE\\Software", "", "\\Software"}) {
        SCOPED_TRACE(strKey);
        EXPECT_EQ(store.TestKey(strKey), RegistryError::InvalidPath);
        EXPECT_EQ(store.CreateKey(strKey), RegistryError::InvalidPath);
        EXPECT_EQ(store.SetValue(strKey, "Name", int32_t{1}), RegistryError::InvalidPath);
        EXPECT_EQ(store.DeleteValue(strKey, "Name"), RegistryError::InvalidPath);
        int32_t lngValue = 0;
        EXPECT_EQ(store.GetValue(strKey, "Name", lngValue, 42), RegistryError::InvalidPath);
        EXPECT_EQ(lngValue, 42);
        std::string strList = "kept";
        EXPECT_EQ(store.GetValueNames(strKey, strList), RegistryError::InvalidPath);
        EXPECT_EQ(strList, "kept");
    }
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\Software\\\\Torvane"), RegistryError::BadPathName);
    // One backslash may end the path; after two, the last name is empty.
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\Software\\"), RegistryError::NotFound);
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\Software\\\\"), RegistryError::BadPathName);
    EXPECT_EQ(store.CreateKey("HKEY_CURRENT_USER\\Soft\nware"), RegistryError::InvalidPath);
    EXPECT_FALSE(std::filesystem::exists(store.FilePath()));
}

TEST_F(RegistryStoreTest, MissingKeysAndValuesGiveNotFoundAndTheDefault)
{
    int32_t lngValue = 0;
    std::string strValue;
    EXPECT_EQ(store.TestKey(strProgramKey), RegistryError::NotFound);
    EXPECT_EQ(store.GetValue(strProgramKey, "Codepage", lngValue, 37), RegistryError::NotFound);
    EXPECT_EQ(lngValue, 37);

    // Writing under a missing key creates neither key nor value.
    EXPECT_EQ(store.SetValue(strProgramKey, "Codepage", int32_t{500}), RegistryError::NotFound);
    EXPECT_EQ(store.TestKey(strProgramKey), RegistryError::NotFound);
    EXPECT_EQ(store.DeleteValue(strProgramKey, "Codepage"), RegistryError::NotFound);

    ASSERT_EQ(store.CreateKey(strProgramKey), RegistryError::Success);
    EXPECT_EQ(store.TestKey(strProgramKey), RegistryError::Success);
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\Software"), RegistryError::Success);  // parents exist
    EXPECT_EQ(store.GetValue(strProgramKey, "Title", strValue, "none"), RegistryError::NotFound);
    EXPECT_EQ(strValue, "none");

    // An empty text is a value like any other.
    ASSERT_EQ(store.SetValue(strProgramKey, "Title", std::string()), RegistryError::Success);
    EXPECT_EQ(store.GetValue(strProgramKey, "Title", strValue, "none"), RegistryError::Success);
    EXPECT_EQ(strValue, "");

    EXPECT_EQ(store.DeleteValue(strProgramKey, "NeverWritten"), RegistryError::Success);
    EXPECT_EQ(store.DeleteValue(strProgramKey, "Title"), RegistryError::Success);
    EXPECT_EQ(store.GetValue(strProgramKey, "Title", strValue, "none"), RegistryError::NotFound);
}

TEST_F(RegistryStoreTest, ValuesOfAnotherTypeReadAsTheDefault)
{
    ASSERT_EQ(store.CreateKey(strProgramKey), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strProgramKey, "Text", std::string("abc")), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strProgramKey, "Number", int32_t{12}), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strProgramKey, "Bytes", RegistryRawValue{2, {0x41, 0, 0, 0}}), RegistryError::Success);

    int32_t lngValue = 0;
    std::string strValue;
    RegistryData varValue;
    EXPECT_EQ(store.GetValue(strProgramKey, "Text", lngValue, 7), RegistryError::UnsupportedType);
    EXPECT_EQ(lngValue, 7);
    EXPECT_EQ(store.GetValue(strProgramKey, "Number", strValue, "dflt"), RegistryError::UnsupportedType);
    EXPECT_EQ(strValue, "dflt");
    EXPECT_EQ(store.GetValue(strProgramKey, "Bytes", lngValue, 8), RegistryError::UnsupportedType);
    EXPECT_EQ(lngValue, 8);
    EXPECT_EQ(store.GetValue(strProgramKey, "Bytes", varValue, RegistryData(int32_t{9})),
              RegistryError::UnsupportedType);
    EXPECT_EQ(varValue, RegistryData(int32_t{9}));

    // Read as stored, whatever it is.
    EXPECT_EQ(store.GetValue(strProgramKey, "Text", varValue, RegistryData()), RegistryError::Success);
    EXPECT_EQ(varValue, RegistryData(std::string("abc")));
    EXPECT_EQ(store.GetValue(strProgramKey, "Number", varValue, RegistryData()), RegistryError::Success);
    EXPECT_EQ(varValue, RegistryData(int32_t{12}));
}

TEST_F(RegistryStoreTest, SeveralValuesAreReadAtOnceAndMissingOnesKeepTheirEntry)
{
    std::vector<RegistryNamedValue> colValues{{"number", RegistryData(int32_t{1})},
                                              {"Missing", RegistryData(int32_t{2})},
                                              {"Text", RegistryData()}};
    const std::vector<RegistryNamedValue> colBefore = colValues;
    EXPECT_EQ(store.GetValues(strProgramKey, colValues), RegistryError::NotFound);
    EXPECT_EQ(store.GetValues("HKEY_NOWHERE\\Software", colValues), RegistryError::InvalidPath);
    EXPECT_EQ(colValues, colBefore);

    ASSERT_EQ(store.CreateKey(strProgramKey), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strProgramKey, "Number", int32_t{12}), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strProgramKey, "Text", std::string("abc")), RegistryError::Success);
    EXPECT_EQ(store.GetValues(strProgramKey, colValues), RegistryError::Success);
    EXPECT_EQ(colValues[0].second, RegistryData(int32_t{12}));  // names ignore case
    EXPECT_EQ(colValues[1].second, RegistryData(int32_t{2}));
    EXPECT_EQ(colValues[2].second, RegistryData(std::string("abc")));
}

TEST_F(RegistryStoreTest, SubKeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    ASSERT_EQ(store.CreateKey(strProgramKey), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strProgramKey, "Codepage", int32_t{37}), RegistryError::Success);
    const char* strOtherCase = "HKEY_CURRENT_USER\\SOFTWARE\\torvane\\QUILLMARK";
    EXPECT_EQ(store.TestKey(strOtherCase), RegistryError::Success);
    EXPECT_EQ(store.CreateKey(strOtherCase), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strOtherCase, "CODEPAGE", int32_t{500}), RegistryError::Success);
    int32_t lngValue = 0;
    EXPECT_EQ(store.GetValue(strProgramKey, "codepage", lngValue, 0), RegistryError::Success);
    EXPECT_EQ(lngValue, 500);

    // A new key below an existing one keeps the existing parents' spelling.
    ASSERT_EQ(store.CreateKey("HKEY_CURRENT_USER\\software\\TORVANE\\Other\\"), RegistryError::Success);
    std::string strText = testing::ReadFileText(store.FilePath());
    EXPECT_NE(strText.find("[HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark]\n\"Codepage\"=dword:000001f4\n"),
              std::string::npos)
        << strText;
    EXPECT_NE(strText.find("[HKEY_CURRENT_USER\\Software\\Torvane\\Other]"), std::string::npos) << strText;
    EXPECT_EQ(strText.find("CODEPAGE"), std::string::npos);
    EXPECT_EQ(strText.find("torvane"), std::string::npos);
}

// A key of a few values goes through them, one of many keeps an index of
// their names: both find names whatever their letter case, through changes.
TEST(RegistryDocumentTest, ValuesAreFoundWhateverTheirCaseInKeysOfFewAndOfManyValues)
{
    for (const int intValues : {3, 16, 17, 40, 300}) {
        SCOPED_TRACE(intValues);
        RegistryDocument document;
        RegistryKeyEntry& key = document.CreateKey(strProgramKey);
        for (int i = 0; i < intValues; ++i)
            EXPECT_TRUE(key.SetValue("Value" + std::to_string(i), int32_t{i}));
        // The same name in other letters changes the value and adds none.
        EXPECT_TRUE(key.SetValue("VALUE0", int32_t{-1}));
        EXPECT_FALSE(key.SetValue("value0", int32_t{-1}));
        ASSERT_EQ(key.Values().size(), static_cast<std::size_t>(intValues));
        EXPECT_EQ(key.Values().front().strName, "Value0");
        // Removing one moves the others up; each is still found.
        EXPECT_TRUE(key.RemoveValue("vAlUe1"));
        EXPECT_FALSE(key.RemoveValue("Value1"));
        EXPECT_EQ(key.FindValue("value1"), nullptr);
        for (int i = 2; i < intValues; ++i) {
            const RegistryValueEntry* value = key.FindValue("VALUE" + std::to_string(i));
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(value->varData, RegistryData{int32_t{i}});
        }
        EXPECT_TRUE(key.SetValue("Value1", int32_t{1}));
        EXPECT_EQ(key.Values().back().strName, "Value1");
        EXPECT_EQ(key.Values().size(), static_cast<std::size_t>(intValues));

        // The written text reads back to the same values.
        RegistryFileProblem problem;
        const std::optional<RegistryDocument> again = RegistryDocument::Parse(document.Serialize(), problem);
        ASSERT_TRUE(again.has_value());
        const RegistryKeyEntry* keyAgain = again->FindKey(strProgramKey);
        ASSERT_NE(keyAgain, nullptr);
        ASSERT_EQ(keyAgain->Values().size(), key.Values().size());
        for (const RegistryValueEntry& value : key.Values()) {
            const RegistryValueEntry* valueAgain = keyAgain->FindValue(value.strName);
            ASSERT_NE(valueAgain, nullptr) << value.strName;
            EXPECT_EQ(valueAgain->varData, value.varData);
        }
    }
}

TEST_F(RegistryStoreTest, TextsAndNumbersSurviveTheFile)
{
    ASSERT_EQ(store.CreateKey(strProgramKey), RegistryError::Success);
    const std::vector<std::string> colTexts{"plain",        "",           "with \"quotes\" and \\ back\\slashes",
                                            "two\r\nlines", "caf\xC3\xA9 \xE2\x82\xAC", "nul\0inside"s};
    const std::vector<int32_t> colNumbers{0, 37, -1, 0x7FFFFFFF, INT32_MIN, 0xFF8080};
    for (std::size_t i = 0; i < colTexts.size(); ++i)
        ASSERT_EQ(store.SetValue(strProgramKey, "Text" + std::to_string(i), colTexts[i]), RegistryError::Success);
    for (std::size_t i = 0; i < colNumbers.size(); ++i)
        ASSERT_EQ(store.SetValue(strProgramKey, "Number" + std::to_string(i), colNumbers[i]), RegistryError::Success);
    ASSERT_EQ(store.SetValue(strProgramKey, "", std::string("default value")), RegistryError::Success);

    RegistryStore storeAgain(store.FilePath());
    for (std::size_t i = 0; i < colTexts.size(); ++i) {
        std::string strValue;
        EXPECT_EQ(storeAgain.GetValue(strProgramKey, "Text" + std::to_string(i), strValue, "x"), 0);
        EXPECT_EQ(strValue, colTexts[i]);
    }
    for (std::size_t i = 0; i < colNumbers.size(); ++i) {
        int32_t lngValue = 1;
        EXPECT_EQ(storeAgain.GetValue(strProgramKey, "Number" + std::to_string(i), lngValue, 1), 0);
        EXPECT_EQ(lngValue, colNumbers[i]);
    }
    std::string strDefault;
    EXPECT_EQ(storeAgain.GetValue(strProgramKey, "", strDefault, ""), 0);
    EXPECT_EQ(strDefault, "default value");

    std::string strText = testing::ReadFileText(store.FilePath());
    EXPECT_TRUE(strText.starts_with("Windows Registry Editor Version 5.00\n")) << strText;
    for (const char* strLine : {"\"Number1\"=dword:00000025\n", "\"Number2\"=dword:ffffffff\n",
                                "\"Text2\"=\"with \\\"quotes\\\" and \\\\ back\\\\slashes\"\n",
                                "\"Text3\"=\"two\\r\\nlines\"\n", "@=\"default value\"\n"})
        EXPECT_NE(strText.find(strLine), std::string::npos) << strLine;
    // No temporary files are left behind.
    EXPECT_EQ(testing::FolderNames(store.FilePath().parent_path()),
              (std::vector<std::string>{"quillmark.reg", "quillmark.reg.lock"}));
}

TEST_F(RegistryStoreTest, ReadsFilesOfTheRegistryEditorAndKeepsWhatItDoesNotUse)
{
    std::filesystem::create_directories(store.FilePath().parent_path());
    testing::WriteFileText(store.FilePath(),
                       "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
                       "; exported by hand\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark]\r\n"
                       "\"Codepage\"=dword:1f4\r\n"
                       "\"Path\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,\\\r\n"
                       "  00,00\r\n"
                       "\"Blob\"=hex:\r\n"
                       "\"Name\" = \"Quill\"\r\n");
    int32_t lngValue = 0;
    EXPECT_EQ(store.GetValue(strProgramKey, "Codepage", lngValue, 0), 0);
    EXPECT_EQ(lngValue, 500);
    std::string strValue;
    EXPECT_EQ(store.GetValue(strProgramKey, "Name", strValue, ""), 0);
    EXPECT_EQ(strValue, "Quill");

    ASSERT_EQ(store.SetValue(strProgramKey, "Language", int32_t{2}), 0);
    RegistryFileProblem problem;
    auto parsed = RegistryDocument::Parse(testing::ReadFileText(store.FilePath()), problem);
    ASSERT_TRUE(parsed);
    const RegistryKeyEntry* key = parsed->FindKey(strProgramKey);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(key->FindValue("Path"), nullptr);
    EXPECT_EQ(key->FindValue("Path")->varData,
              RegistryData(RegistryRawValue{2, {0x25, 0, 0x54, 0, 0x45, 0, 0x4d, 0, 0x50, 0, 0x25, 0, 0, 0}}));
    EXPECT_EQ(key->FindValue("Blob")->varData, RegistryData(RegistryRawValue{3, {}}));
}

// A text that is no registry file cannot be parsed; a line that cannot be
// read is named by its number and what is wrong with it, and the rest of the
// text is read.
TEST(RegistryDocumentTest, SyntaxErrorsNameTheirLine)
{
    const struct {
        std::string strText;
        RegistryFileFault enmFault;
        std::size_t lngLine;
    } colNoRegistry[] = {
        {"\n; a comment\nREGEDIT5\n", RegistryFileFault::NoHeader, 3},
        {"; only a comment\n", RegistryFileFault::OnlyComments, 0},
        {"REGEDIT4\n\0\n"s, RegistryFileFault::BinaryData, 0},
    };
    for (const auto& noRegistry : colNoRegistry) {
        SCOPED_TRACE(noRegistry.strText);
        RegistryFileProblem problem;
        EXPECT_FALSE(RegistryDocument::Parse(noRegistry.strText, problem));
        EXPECT_EQ(problem.enmFault, noRegistry.enmFault);
        EXPECT_EQ(problem.lngLine, noRegistry.lngLine);
    }
    using enum RegistryLineProblem;
    const std::string strKeyA = "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n";
    std::string strTooDeep = "REGEDIT4\n[HKEY_CURRENT_USER";
    for (std::size_t k = 0; k <= lngMaxKeyLevels; ++k)
        strTooDeep += "\\a";
    const std::vector<std::pair<std::string, RegistryUnreadableLine>> colUnreadable{
        {"REGEDIT4\n\"Value\"=dword:1\n", {2, ValueBeforeFirstKey}},
        {strKeyA + "\"Value\"=\"open\n", {3, TextNotClosed}},
        {strKeyA + "\"Value\"=dword:123456789\n", {3, DwordDigits}},
        {strKeyA + "\"Value\"=dword:xyz\n", {3, DwordDigits}},
        {strKeyA + "\"Value\"=hex:1,2,zz\n", {3, HexNotAByte}},
        {strKeyA + "\"Value\"=hex:01,\\\n", {3, HexNotAByte}},
        {strKeyA + "\"Value\"=hex(x):01\n", {3, HexTypeNumber}},
        {strKeyA + "\"Value\"=hex 01\n", {3, HexWithoutColon}},
        {strKeyA + "\"Value\"=-\n", {3, UnknownForm}},
        {strKeyA + "\"Value\" 1\n", {3, ValueNameWithoutEquals}},
        {strKeyA + "Value=1\n", {3, ValueNameNotQuoted}},
        {"REGEDIT4\n[-HKEY_CURRENT_USER\\A]\n", {2, KeyLineForm}},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A\n", {2, KeyLineForm}},
        {"REGEDIT4\n[hkey_current_user\\A]\n", {2, KeyPathMalformed}},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\A\\\\]\n", {2, KeyPathMalformed}},
        {strTooDeep + "]\n", {2, KeyPathTooDeep}},
    };
    for (const auto& [strText, unreadable] : colUnreadable) {
        SCOPED_TRACE(strText);
        RegistryFileProblem problem;
        const std::optional<RegistryDocument> document =
            RegistryDocument::Parse(strText + "\n[HKEY_CURRENT_USER\\Z]\n\"Good\"=dword:7\n", problem);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->UnreadableLines(), std::vector<RegistryUnreadableLine>{unreadable});
        const RegistryKeyEntry* key = document->FindKey("HKEY_CURRENT_USER\\Z");
        ASSERT_NE(key, nullptr);
        EXPECT_NE(key->FindValue("Good"), nullptr);
    }
    // At the end of the text, a hex value's last line has nothing to continue into.
    RegistryFileProblem problem;
    const std::optional<RegistryDocument> document = RegistryDocument::Parse(strKeyA + "\"Value\"=hex:01,\\", problem);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->UnreadableLines(), (std::vector<RegistryUnreadableLine>{{3, HexPastTheEnd}}));
    EXPECT_TRUE(RegistryDocument::Parse("", problem));
    EXPECT_TRUE(RegistryDocument::Parse("\n\r\n", problem));
}

// A write keeps every line it cannot read in the context it was read in:
// read, written and read again, a file has the same keys, values and
// unreadable lines with the same reasons, and a second write gives the same
// bytes as the first.
TEST(RegistryDocumentTest, AWriteIsAFixedPoint)
{
    const std::string strHeader = "Windows Registry Editor Version 5.00\n";
    const std::string strA = "[HKEY_CURRENT_USER\\A]\n";
    const std::string strBadB = "[HKEY_CURRENT_USER\\B\n";  // a key line that is not closed
    const std::string colTexts[] = {
        // A hex value continued into a key line, after an unreadable key
        // line of another stretch of the same key.
        strHeader + strA + strBadB + strA + "\"Bytes\"=hex:01,\\\n[HKEY_CURRENT_USER\\A\\Sub]\n",
        strHeader + strA + strBadB + "\"Lost\"=dword:1\n" + strA + "\"Bytes\"=hex:01,\\\n[HKEY_CURRENT_USER\\A\\Sub]\n",
        // Kept lines of two stretches of one key.
        strHeader + strA + strBadB + strA + "\"Bytes\"=hex:01,\\\n  zz\n",
        strHeader + strA + "x=1\n" + strBadB + "[HKEY_CURRENT_USER\\C]\n" + strA + "y=2\n" + strBadB + "z=3\n",
        // A value name without quotes, and a hex value continued at the end,
        // after an unreadable key line kept under the same key.
        strHeader + strA + strBadB + strA + "Value=1\n",
        strHeader + strA + "\"Good\"=dword:1\n" + strBadB + strA + "\"Half\"=hex:01,\\\n",
        strHeader + strA + "\"Half\"=hex:01,\\",
        strHeader + strA + "[HKEY_CURRENT_USER\\C]\n" + strA + "\"Half\"=hex:01,\\\n",
        strHeader + strA + "junk\n" + "[HKEY_CURRENT_USER\\C]\n" + strA + "\"Half\"=hex:01,\\\n  02,\\\n",
        // Lines before the first key, an unreadable key line with its values.
        strHeader + "early=1\n" + strBadB + "\"Lost\"=hex:01,\\\n" + strA + "\"Kept\"=dword:2\n",
        strHeader + strBadB + "\"Lost\"=hex:01,\\\n",
        // A hex value continued into an empty line and a comment.
        strHeader + strA + "\"Bytes\"=hex:01,\\\n\n; comment\n[HKEY_CURRENT_USER\\C]\n",
        // Keys of several spellings and levels, an empty parent between them.
        strHeader + "[HKEY_CURRENT_USER\\P\\Q\\R]\n[HKEY_CURRENT_USER\\p\\S]\n\"v\"=\"t\"\n[HKEY_CURRENT_USER\\P]\n"
                    "\"V\"=dword:7\n" + strBadB + "[HKEY_CURRENT_USER\\P\\q]\n@=hex(2):41,00\n",
    };
    for (const std::string& strText : colTexts) {
        SCOPED_TRACE(strText);
        EXPECT_EQ(testing::RegistryRoundTripFault(strText), "");
    }
}

// A hex value continued into a key line keeps that line from being a key,
// before a write and after it.
TEST_F(RegistryStoreTest, AKeyLineTakenAsTheContinuationOfAValueStaysNoKeyThroughWrites)
{
    const std::string strSub = std::string(strProgramKey) + "\\Sub";
    WriteSettingsFile("Windows Registry Editor Version 5.00\n[" + std::string(strProgramKey) +
                      "]\n[HKEY_CURRENT_USER\\B\n[" + strProgramKey + "]\n\"Bytes\"=hex:01,\\\n[" + strSub + "]\n");
    for (int intWrite = 0; intWrite < 2; ++intWrite) {
        SCOPED_TRACE(intWrite);
        EXPECT_EQ(store.TestKey(strSub), RegistryError::NotFound);
        EXPECT_EQ(store.CheckFile().colUnreadableLines.size(), 2u);
        ASSERT_EQ(store.SetValue(strProgramKey, "Language", int32_t{intWrite}), 0);
    }
}

// A write never leaves a file that the store would refuse to read: a name
// that the file cannot hold, or a file that would be larger than the store
// reads, fails the call, and the file stays as it was.
TEST_F(RegistryStoreTest, AWriteThatWouldLeaveAFileTheStoreRefusesWritesNothing)
{
    const std::string strKey = std::string("[") + strProgramKey + "]\n";
    const std::string strSmall = "Windows Registry Editor Version 5.00\n\n" + strKey + "\"Codepage\"=dword:00000025\n";
    // Files just under the limit that a write would make larger: short forms
    // that the writer writes long.
    std::string strShortDwords = "Windows Registry Editor Version 5.00\n" + strKey;
    const std::string strLongName(200, 'n');
    for (std::size_t k = 0; strShortDwords.size() + 300 < RegistryStore::lngFileLimit; ++k)
        strShortDwords += "\"v" + std::to_string(k) + strLongName + "\"=dword:1\n";
    std::string strShortHex = "Windows Registry Editor Version 5.00\n" + strKey + "\"Bytes\"=hex:0";
    while (strShortHex.size() + 4 < 11'000'000)
        strShortHex += ",1";
    strShortHex += "\n";
    const std::string strHugeText(17 * 1024 * 1024, 'x');
    const std::string strNulKey = std::string(strProgramKey) + "\\Nul\0Name"s;
    const struct {
        const char* strCase;
        const std::string& strFile;
        std::function<int32_t()> fnWrite;
        int32_t lngResult;
    } colCases[] = {
        {"a text larger than the file may be", strSmall,
         [&] { return store.SetValue(strProgramKey, "Text", strHugeText); }, RegistryError::FileTooLarge},
        {"values that together pass the limit", strSmall,
         [&] {
             const std::vector<RegistryNamedValue> colValues{{"One", std::string(9 * 1024 * 1024, 'a')},
                                                             {"Two", std::string(9 * 1024 * 1024, 'b')}};
             return store.SetValues(strProgramKey, colValues);
         },
         RegistryError::FileTooLarge},
        {"a key name with a NUL", strSmall, [&] { return store.CreateKey(strNulKey); }, RegistryError::InvalidPath},
        {"a value under a key name with a NUL", strSmall,
         [&] { return store.SetValue(strNulKey, "Name", int32_t{1}); }, RegistryError::BadPathName},
        {"a value name with a NUL", strSmall,
         [&] { return store.SetValue(strProgramKey, "Nul\0Name"s, int32_t{1}); }, RegistryError::InvalidParameter},
        {"a value deleted by a name with a NUL", strSmall,
         [&] { return store.DeleteValue(strProgramKey, "Codepage\0"s); }, RegistryError::InvalidParameter},
        {"a value into a file of short dwords", strShortDwords,
         [&] { return store.SetValue(strProgramKey, "Language", int32_t{2}); }, RegistryError::FileTooLarge},
        {"a key into a file of short dwords", strShortDwords,
         [&] { return store.CreateKey("HKEY_CURRENT_USER\\Other"); }, RegistryError::InvalidPath},
        {"a value deleted from a file of short dwords", strShortDwords,
         [&] { return store.DeleteValue(strProgramKey, "v0" + strLongName); }, RegistryError::FileTooLarge},
        {"a value into a file of one-digit bytes", strShortHex,
         [&] { return store.SetValue(strProgramKey, "Language", int32_t{2}); }, RegistryError::FileTooLarge},
    };
    for (const auto& testCase : colCases) {
        SCOPED_TRACE(testCase.strCase);
        WriteSettingsFile(testCase.strFile);
        EXPECT_EQ(testCase.fnWrite(), testCase.lngResult);
        EXPECT_TRUE(testing::ReadFileText(store.FilePath()) == testCase.strFile);
        // The file still reads.
        int32_t lngValue = 0;
        EXPECT_EQ(store.GetValue(strProgramKey, testCase.strFile == strSmall ? "Codepage" : "v1" + strLongName,
                                 lngValue, 0),
                  testCase.strFile == strShortHex ? RegistryError::NotFound : RegistryError::Success);
    }
    EXPECT_EQ(store.TestKey(strNulKey), RegistryError::BadPathName);
    EXPECT_EQ(testing::FolderNames(store.FilePath().parent_path()),
              (std::vector<std::string>{"quillmark.reg", "quillmark.reg.lock"}));
}

// A read parses the file again only when it changed since the last read,
// whoever changed it: in place, within the same second and to the same
// size, or by replacing it. A write keeps what it wrote.
TEST_F(RegistryStoreTest, TheFileIsReadAgainOnlyWhenItChanged)
{
    const auto settings = [](char chrValue) {
        return "Windows Registry Editor Version 5.00\n[" + std::string(strProgramKey) + "]\n\"Value\"=dword:0000000" +
               chrValue + "\n";
    };
    const RegistryStore storeOld(store.FilePath(), testing::ClockAhead(3600));
    WriteSettingsFile(settings('1'));
    EXPECT_EQ(ValueOf(storeOld), 1);
    EXPECT_EQ(storeOld.TestKey(strProgramKey), 0);
    EXPECT_TRUE(storeOld.CheckFile().colUnreadableLines.empty());
    const RegistryStore storeCopy = storeOld;  // shares the store's reads
    EXPECT_EQ(ValueOf(storeCopy), 1);
    EXPECT_EQ(storeOld.FileReads(), 1u);

    // Written in place by another program, to the same size, and given a time
    // of the same second.
    struct stat stsBefore {};
    ASSERT_EQ(::stat(store.FilePath().c_str(), &stsBefore), 0);
    testing::WriteFileText(store.FilePath(), settings('2'));
    timespec tmTimes[2] = {stsBefore.st_atim, stsBefore.st_mtim};
    tmTimes[1].tv_nsec = (tmTimes[1].tv_nsec + 1) % 1'000'000'000;
    ASSERT_EQ(::utimensat(AT_FDCWD, store.FilePath().c_str(), tmTimes, 0), 0);
    struct stat stsAfter {};
    ASSERT_EQ(::stat(store.FilePath().c_str(), &stsAfter), 0);
    ASSERT_EQ(stsAfter.st_ino, stsBefore.st_ino);
    ASSERT_EQ(stsAfter.st_size, stsBefore.st_size);
    ASSERT_EQ(stsAfter.st_mtim.tv_sec, stsBefore.st_mtim.tv_sec);
    EXPECT_EQ(ValueOf(storeOld), 2);
    EXPECT_EQ(storeOld.FileReads(), 2u);
    EXPECT_EQ(ValueOf(storeCopy), 2);
    EXPECT_EQ(storeOld.FileReads(), 2u);

    // Replaced by another store's write; a write reads the file on its own
    // and keeps what it wrote.
    ASSERT_EQ(store.SetValue(strProgramKey, "Value", int32_t{3}), 0);
    EXPECT_EQ(ValueOf(storeOld), 3);
    EXPECT_EQ(storeOld.FileReads(), 3u);
    ASSERT_EQ(storeOld.SetValue(strProgramKey, "Value", int32_t{4}), 0);
    EXPECT_EQ(ValueOf(store), 4);
    EXPECT_EQ(ValueOf(storeOld), 4);
    EXPECT_EQ(storeOld.FileReads(), 3u);

    // Gone, and back as a file that is no registry file.
    std::filesystem::remove(store.FilePath());
    EXPECT_EQ(storeOld.TestKey(strProgramKey), RegistryError::NotFound);
    WriteSettingsFile("no header\n");
    EXPECT_EQ(storeOld.TestKey(strProgramKey), RegistryError::BadDatabase);
    EXPECT_EQ(storeOld.CheckFile(false).problem.enmFault, RegistryFileFault::NoHeader);
    EXPECT_EQ(storeOld.FileReads(), 5u);

    // The stores of the current user share their reads.
    const testing::ScopedEnv envConfig("QUILLMARK_CONFIG_DIR", (dirTemp / "user").string());
    const RegistryStore storeUser = RegistryStore::ForCurrentUser();
    std::filesystem::create_directories(storeUser.FilePath().parent_path());
    testing::WriteFileText(storeUser.FilePath(), settings('5'));
    EXPECT_EQ(ValueOf(storeUser), 5);
    EXPECT_EQ(ValueOf(RegistryStore::ForCurrentUser()), 5);
    EXPECT_EQ(RegistryStore::ForCurrentUser().FileReads(), storeUser.FileReads());
    EXPECT_GE(storeUser.FileReads(), 1u);
}

// Where the file system's times tick coarsely, two states of the file have
// the same stamp: a file changed within the last tick is read again at each
// read, and parsed again when its bytes changed.
TEST_F(RegistryStoreTest, AFileChangedWithinATickOfItsTimesIsReadAgain)
{
    std::atomic<long> lngSecondsLater = 1;
    const RegistryStore storeCoarse(store.FilePath(), StillTimes(lngSecondsLater));
    ASSERT_EQ(store.CreateKey(strProgramKey), 0);
    ASSERT_EQ(store.SetValue(strProgramKey, "Value", int32_t{1}), 0);
    EXPECT_EQ(ValueOf(storeCoarse), 1);
    EXPECT_EQ(ValueOf(storeCoarse), 1);
    EXPECT_EQ(storeCoarse.FileReads(), 1u);

    // Edited in place to the same size.
    std::string strText = testing::ReadFileText(store.FilePath());
    const std::size_t lngDigit = strText.find("00000001");
    ASSERT_NE(lngDigit, std::string::npos);
    strText[lngDigit + 7] = '2';
    testing::WriteFileText(store.FilePath(), strText);
    EXPECT_EQ(ValueOf(storeCoarse), 2);
    // Replaced by another store.
    ASSERT_EQ(store.SetValue(strProgramKey, "Value", int32_t{3}), 0);
    EXPECT_EQ(ValueOf(storeCoarse), 3);
    EXPECT_EQ(storeCoarse.FileReads(), 3u);

    // A tick later what the last parse gave holds for the stamp; so does
    // what the store writes itself.
    lngSecondsLater = RegistryStore::lngFileTimeStep;
    EXPECT_EQ(ValueOf(storeCoarse), 3);
    ASSERT_EQ(storeCoarse.SetValue(strProgramKey, "Value", int32_t{4}), 0);
    EXPECT_EQ(ValueOf(storeCoarse), 4);
    EXPECT_EQ(storeCoarse.FileReads(), 3u);
}

// Threads that read through one store while it and another store write see
// a whole file each time, never one older than the last write that ended
// before the read began: also where the file system's stamps tell no two
// states of the file apart.
TEST_F(RegistryStoreTest, ThreadsReadThroughOneStoreWhileItIsWritten)
{
    const std::atomic<long> lngSecondsLater = 0;
    const RegistryStore storeRead(store.FilePath(), StillTimes(lngSecondsLater));
    const RegistryStore storeOther(store.FilePath(), StillTimes(lngSecondsLater));
    const auto write = [](const RegistryStore& storeWrite, int32_t lngValue) {
        return storeWrite.SetValues(strProgramKey, std::vector<RegistryNamedValue>{{"A", lngValue}, {"B", lngValue}});
    };
    ASSERT_EQ(storeRead.CreateKey(strProgramKey), 0);
    ASSERT_EQ(write(storeRead, 0), 0);
    constexpr int intWrites = 60;
    std::atomic<int> intWritten = 0;
    std::atomic<bool> bolDone = false;
    std::atomic<int> intBad = 0;
    std::vector<std::thread> colReaders;
    for (int intThread = 0; intThread < 4; ++intThread) {
        colReaders.emplace_back([&] {
            while (!bolDone) {
                const int intBefore = intWritten;
                std::vector<RegistryNamedValue> colValues{{"A", int32_t{-1}}, {"B", int32_t{-2}}};
                // Both values of one write, read in one read.
                if (storeRead.GetValues(strProgramKey, colValues) != 0 || colValues[0].second != colValues[1].second ||
                    std::get<int32_t>(colValues[0].second) < intBefore)
                    ++intBad;
            }
        });
    }
    for (int i = 1; i <= intWrites; ++i) {
        EXPECT_EQ(write(i % 2 == 0 ? storeRead : storeOther, i), 0);
        intWritten = i;
    }
    bolDone = true;
    for (std::thread& thread : colReaders)
        thread.join();
    EXPECT_EQ(intBad, 0);
    EXPECT_EQ(ValueOf(storeRead, "A"), intWrites);
}

// Where the settings file is a symbolic link, or a chain of them, a write
// replaces the file at its end, in that file's folder, and the links stay.
TEST_F(RegistryStoreTest, AWriteThroughALinkReplacesTheFileItNamesAndTheLinkStays)
{
    const std::filesystem::path pthLink = store.FilePath();
    const std::filesystem::path pthDotfiles = dirTemp / "dotfiles";
    const struct {
        const char* strCase;
        std::vector<std::pair<std::filesystem::path, std::filesystem::path>> colLinks;  // link, target
        std::filesystem::path pthEnd;
        bool bolEndExists;
    } colCases[] = {
        {"an absolute link", {{pthLink, pthDotfiles / "quillmark.reg"}}, pthDotfiles / "quillmark.reg", true},
        {"a relative link", {{pthLink, "../dotfiles/quillmark.reg"}}, pthDotfiles / "quillmark.reg", true},
        // The second link's target is taken from its own folder.
        {"a chain of relative links",
         {{pthLink, "../dotfiles/link.reg"}, {pthDotfiles / "link.reg", "kept/quillmark.reg"}},
         pthDotfiles / "kept" / "quillmark.reg",
         true},
        {"a link that names no file yet", {{pthLink, "../dotfiles/new.reg"}}, pthDotfiles / "new.reg", false},
    };
    for (const auto& testCase : colCases) {
        SCOPED_TRACE(testCase.strCase);
        std::filesystem::remove_all(pthLink.parent_path());
        std::filesystem::remove_all(pthDotfiles);
        std::filesystem::create_directories(pthLink.parent_path());
        std::filesystem::create_directories(testCase.pthEnd.parent_path());
        for (const auto& [pthFrom, pthTo] : testCase.colLinks)
            std::filesystem::create_symlink(pthTo, pthFrom);
        if (testCase.bolEndExists)
            testing::WriteFileText(testCase.pthEnd, "Windows Registry Editor Version 5.00\n\n[" +
                                                        std::string(strProgramKey) + "]\n\"Value\"=dword:00000001\n");
        ASSERT_EQ(store.CreateKey(strProgramKey), 0);
        ASSERT_EQ(store.SetValue(strProgramKey, "Value", int32_t{2}), 0);
        for (const auto& [pthFrom, pthTo] : testCase.colLinks) {
            EXPECT_TRUE(std::filesystem::is_symlink(pthFrom)) << pthFrom;
            EXPECT_EQ(std::filesystem::read_symlink(pthFrom), pthTo);
        }
        EXPECT_NE(testing::ReadFileText(testCase.pthEnd).find("\"Value\"=dword:00000002"), std::string::npos);
        EXPECT_EQ(ValueOf(RegistryStore(pthLink)), 2);
        // Nothing left beside the link and the file but the lock.
        EXPECT_EQ(testing::FolderNames(pthLink.parent_path()),
                  (std::vector<std::string>{"quillmark.reg", "quillmark.reg.lock"}));
        EXPECT_EQ(testing::FolderNames(testCase.pthEnd.parent_path()),
                  std::vector<std::string>{testCase.pthEnd.filename().string()});
    }
}

TEST_F(RegistryStoreTest, NameListsAreAppendedWithBackslashes)
{
    ASSERT_EQ(store.CreateKey(strProgramKey), 0);
    std::string strList;
    EXPECT_EQ(store.GetValueNames(strProgramKey, strList), 0);
    EXPECT_EQ(strList, "");
    ASSERT_EQ(store.SetValue(strProgramKey, "Codepage", int32_t{37}), 0);
    ASSERT_EQ(store.SetValue(strProgramKey, "Language", int32_t{1}), 0);
    EXPECT_EQ(store.GetValueNames(strProgramKey, strList), 0);
    EXPECT_EQ(strList, "Codepage\\Language\\");
    strList = "Old\\";
    EXPECT_EQ(store.GetValueNames(strProgramKey, strList), 0);
    EXPECT_EQ(strList, "Old\\Codepage\\Language\\");

    ASSERT_EQ(store.CreateKey(std::string(strProgramKey) + "\\Recent\\Deeper"), 0);
    ASSERT_EQ(store.CreateKey(std::string(strProgramKey) + "\\Window"), 0);
    strList.clear();
    EXPECT_EQ(store.GetSubKeyNames(strProgramKey, strList), 0);
    EXPECT_EQ(strList, "Recent\\Window\\");
    EXPECT_EQ(store.GetSubKeyNames(std::string(strProgramKey) + "\\Missing", strList), RegistryError::NotFound);
}

TEST_F(RegistryStoreTest, KeysAreCreatedOnceAndDeletedOnlyWithoutSubKeys)
{
    ASSERT_EQ(store.CreateKey(strProgramKey), 0);
    ASSERT_EQ(store.SetValue(strProgramKey, "Codepage", int32_t{500}), 0);
    EXPECT_EQ(store.CreateKey(strProgramKey), 0);
    int32_t lngValue = 0;
    EXPECT_EQ(store.GetValue(strProgramKey, "Codepage", lngValue, 0), 0);
    EXPECT_EQ(lngValue, 500);

    EXPECT_EQ(store.DeleteKey("HKEY_CURRENT_USER\\Software\\Torvane"), RegistryError::AccessDenied);
    EXPECT_EQ(store.DeleteKey(strProgramKey), 0);
    EXPECT_EQ(store.TestKey(strProgramKey), RegistryError::NotFound);
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\Software\\Torvane"), 0);
    EXPECT_EQ(store.DeleteKey(strProgramKey), RegistryError::NotFound);
}

TEST_F(RegistryStoreTest, TheMachineKeysGiveTheDataFolderAndCannotBeWritten)
{
    testing::ScopedEnv envData("XDG_DATA_HOME", (dirTemp / "data").string());
    std::string strFolder;
    EXPECT_EQ(store.GetValue(std::string(RegistryStore::strShellFoldersKey), "Common AppData", strFolder, "none"), 0);
    EXPECT_EQ(strFolder, (dirTemp / "data").string());
    EXPECT_EQ(store.TestKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft"), 0);
    EXPECT_EQ(store.TestKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Other"), RegistryError::NotFound);
    EXPECT_EQ(store.SetValue(std::string(RegistryStore::strShellFoldersKey), "Common AppData", std::string("/x")),
              RegistryError::AccessDenied);
    EXPECT_EQ(store.CreateKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Torvane"), RegistryError::InvalidPath);
    EXPECT_EQ(store.DeleteKey(std::string(RegistryStore::strShellFoldersKey)), RegistryError::AccessDenied);
    EXPECT_FALSE(std::filesystem::exists(store.FilePath()));
}

// Lines that cannot be read cost only their own values: the rest is read,
// the check lists them by number, and a write keeps them as they stand.
TEST_F(RegistryStoreTest, LinesThatCannotBeReadAreListedAndKeptAndTheRestIsRead)
{
    std::filesystem::create_directories(store.FilePath().parent_path());
    const std::string strText = "Windows Registry Editor Version 5.00\n"       // 1
                                "\"Early\"=dword:00000001\n"                    // 2: before any key
                                "[HKEY_CURRENT_USER\\A]\n"                      // 3
                                "\"Codepage\"=dword:000001f4\n"                 // 4
                                "\"Broken\"=\n"                                  // 5: no value
                                "\"Raw\"=hex:01,zz,\\\n"                        // 6: not a byte,
                                "  03\n"                                        // 7  on two lines
                                "\"Name\"=\"text\"\n"                           // 8
                                "[HKEY_CURRENT_USER\\B\n"                       // 9: not closed
                                "\"Lost\"=dword:00000002\n"                     // 10: of that key
                                "[HKEY_CURRENT_USER\\C]\n"                      // 11
                                "\"Kept\"=dword:00000003\n";                    // 12
    testing::WriteFileText(store.FilePath(), strText);

    int32_t lngValue = 0;
    std::string strValue;
    EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\A", "Codepage", lngValue, 37), 0);
    EXPECT_EQ(lngValue, 500);
    EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\A", "Name", strValue, ""), 0);
    EXPECT_EQ(strValue, "text");
    EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\A", "Broken", lngValue, 5), RegistryError::NotFound);
    EXPECT_EQ(lngValue, 5);
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\B"), RegistryError::NotFound);
    EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\C", "Kept", lngValue, 0), 0);
    EXPECT_EQ(lngValue, 3);

    const RegistryFileCheck check = store.CheckFile();
    EXPECT_EQ(check.lngResult, 0);
    EXPECT_FALSE(check.bolSetAside);
    EXPECT_FALSE(check.bolNotRegistryFile);
    EXPECT_FALSE(check.bolReadOnly);
    EXPECT_EQ(UnreadableLineNumbers(check), (std::vector<std::size_t>{2, 5, 6, 9, 10}));
    ASSERT_EQ(check.colUnreadableLines.size(), 5u);
    EXPECT_EQ(check.colUnreadableLines[2].enmProblem, RegistryLineProblem::HexNotAByte);
    EXPECT_EQ(testing::ReadFileText(store.FilePath()), strText);

    // A write keeps the lines that could not be read, under their key.
    EXPECT_EQ(store.SetValue("HKEY_CURRENT_USER\\A", "Other", int32_t{1}), 0);
    const std::string strWritten = testing::ReadFileText(store.FilePath());
    for (const char* strLine : {"\n\"Early\"=dword:00000001\n", "\n\"Broken\"=\n\"Raw\"=hex:01,zz,\\\n  03\n",
                                "\n[HKEY_CURRENT_USER\\B\n\"Lost\"=dword:00000002\n"})
        EXPECT_NE(strWritten.find(strLine), std::string::npos) << strLine << " in\n" << strWritten;
    EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\A", "Other", lngValue, 0), 0);
    EXPECT_EQ(lngValue, 1);
    EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\A", "Codepage", lngValue, 0), 0);
    EXPECT_EQ(lngValue, 500);
    EXPECT_EQ(store.CheckFile().colUnreadableLines.size(), 5u);
}

// A key line whose last name is empty ("[...\\A\\\\]") names no key: it is an
// unreadable line with its values, and does not become the key A when written.
TEST_F(RegistryStoreTest, AKeyLineWithAnEmptyLastNameStaysUnreadableThroughWrites)
{
    const std::string strEmptyName = "[HKEY_CURRENT_USER\\A\\\\]\n\"Value\"=dword:00000002\n";
    WriteSettingsFile("Windows Registry Editor Version 5.00\n"  // 1
                      "[HKEY_CURRENT_USER\\A]\n"               // 2
                      "\"Value\"=dword:00000001\n" +            // 3
                      strEmptyName +                           // 4, 5
                      "[" + strProgramKey + "]\n");            // 6
    for (int intWrite = 0; intWrite < 2; ++intWrite) {
        SCOPED_TRACE(intWrite);
        int32_t lngValue = 0;
        EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\A", "Value", lngValue, 0), 0);
        EXPECT_EQ(lngValue, 1);
        EXPECT_EQ(store.CheckFile().colUnreadableLines.size(), 2u);
        ASSERT_EQ(store.SetValue(strProgramKey, "Language", int32_t{intWrite}), 0);
        EXPECT_NE(testing::ReadFileText(store.FilePath()).find(strEmptyName), std::string::npos);
    }
}

// A key line is read and written as one line whatever its levels; a key
// deeper than the registry's levels allow is an unreadable line, kept as it
// stands, and the store's calls refuse its path.
TEST_F(RegistryStoreTest, AKeyOfManyLevelsIsOneLineAndADeeperOneIsKeptUnread)
{
    const auto path = [](std::size_t lngLevels, const char* strName) {
        std::string strPath = "HKEY_CURRENT_USER";
        for (std::size_t k = 0; k < lngLevels; ++k)
            strPath += std::string("\\") + strName;
        return strPath;
    };
    const std::string strDeepest = path(lngMaxKeyLevels, "a");
    const std::string strTooDeep = "[" + path(lngMaxKeyLevels + 1, "b") + "]\n\"Lost\"=dword:00000002\n";
    const std::string strText = "Windows Registry Editor Version 5.00\n"  // 1
                                "[" + strDeepest + "]\n"                   // 2
                                "\"Deep\"=dword:00000001\n" +             // 3
                                strTooDeep +                              // 4, 5
                                "[" + strProgramKey + "]\n";              // 6
    WriteSettingsFile(strText);
    EXPECT_EQ(store.TestKey(path(lngMaxKeyLevels + 1, "b")), RegistryError::BadPathName);
    EXPECT_EQ(store.CreateKey(path(lngMaxKeyLevels + 1, "a")), RegistryError::InvalidPath);
    std::string strWritten;
    for (int intWrite = 0; intWrite < 2; ++intWrite) {
        SCOPED_TRACE(intWrite);
        int32_t lngValue = 0;
        EXPECT_EQ(store.GetValue(strDeepest, "Deep", lngValue, 0), 0);
        EXPECT_EQ(lngValue, 1);
        std::string strNames;
        EXPECT_EQ(store.GetSubKeyNames(path(lngMaxKeyLevels - 1, "a"), strNames), 0);
        EXPECT_EQ(strNames, "a\\");
        const std::vector<std::size_t> colUnreadable = UnreadableLineNumbers(store.CheckFile());
        EXPECT_EQ(colUnreadable.size(), 2u);
        if (intWrite == 0) {
            EXPECT_EQ(colUnreadable, (std::vector<std::size_t>{4, 5}));
        }

        ASSERT_EQ(store.SetValue(strProgramKey, "Language", int32_t{2}), 0);
        const std::string strAgain = testing::ReadFileText(store.FilePath());
        // Each key line once, none for the parents it makes.
        EXPECT_EQ(std::count(strAgain.begin(), strAgain.end(), '['), 3) << strAgain.substr(0, 1000);
        EXPECT_NE(strAgain.find("\n[" + strDeepest + "]\n\"Deep\"=dword:00000001\n"), std::string::npos);
        EXPECT_NE(strAgain.find(strTooDeep), std::string::npos);
        if (intWrite > 0) {
            EXPECT_EQ(strAgain, strWritten);
        }
        strWritten = strAgain;
    }
}

// The parents that a key line makes stay keys when what lies below them goes.
TEST_F(RegistryStoreTest, TheParentsOfAKeyLineOutliveItsKey)
{
    WriteSettingsFile("Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\P\\Q\\R\\S]\n"
                      "[HKEY_CURRENT_USER\\P\\Q\\T]\n");
    ASSERT_EQ(store.SetValue("HKEY_CURRENT_USER\\P\\Q", "Value", int32_t{7}), 0);
    ASSERT_EQ(store.DeleteKey("HKEY_CURRENT_USER\\P\\Q\\R\\S"), 0);
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\P\\Q\\R"), 0);
    ASSERT_EQ(store.DeleteKey("HKEY_CURRENT_USER\\P\\Q\\R"), 0);
    ASSERT_EQ(store.CreateKey("HKEY_CURRENT_USER\\P\\Q\\U"), 0);
    int32_t lngValue = 0;
    EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\P\\Q", "Value", lngValue, 0), 0);
    EXPECT_EQ(lngValue, 7);
    std::string strNames;
    EXPECT_EQ(store.GetSubKeyNames("HKEY_CURRENT_USER\\P\\Q", strNames), 0);
    EXPECT_EQ(strNames, "T\\U\\");
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\P\\Q\\T"), 0);
    ASSERT_EQ(store.DeleteKey("HKEY_CURRENT_USER\\P\\Q\\T"), 0);
    ASSERT_EQ(store.DeleteKey("HKEY_CURRENT_USER\\P\\Q\\U"), 0);
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\P\\Q"), 0);
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\P"), 0);
}

// A hex value whose last line ends in a backslash at the end of the file is
// unreadable, and stays so however a write arranges the file.
TEST_F(RegistryStoreTest, AHexValueThatContinuesPastTheEndStaysUnreadableThroughWrites)
{
    const std::string strHalf = "\"Half\"=hex:01\\\n";
    WriteSettingsFile("Windows Registry Editor Version 5.00\n"
                      "[" + std::string(strProgramKey) + "\\Sub]\n"
                      "[" + strProgramKey + "]\n"
                      "\"Codepage\"=dword:00000025\n" +
                      strHalf);
    for (int intWrite = 0; intWrite < 3; ++intWrite) {
        SCOPED_TRACE(intWrite);
        RegistryData varValue;
        EXPECT_EQ(store.GetValue(strProgramKey, "Half", varValue, RegistryData()), RegistryError::NotFound);
        EXPECT_EQ(store.CheckFile().colUnreadableLines.size(), 1u);
        // The program's settings write; the last one makes a key after the others.
        ASSERT_EQ(store.SetValue(strProgramKey, "Language", int32_t{intWrite}), 0);
        if (intWrite == 1) {
            ASSERT_EQ(store.CreateKey("HKEY_CURRENT_USER\\Later"), 0);
        }
        EXPECT_TRUE(testing::ReadFileText(store.FilePath()).ends_with("\n" + strHalf));
    }
}

// A file that is no registry file at all is never overwritten; the check sets it aside.
TEST_F(RegistryStoreTest, AFileThatIsNoRegistryFileIsSetAsideAndNeverOverwritten)
{
    std::filesystem::create_directories(store.FilePath().parent_path());
    const std::string strHeader = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n";
    for (const std::string& strGarbage : {"[HKEY_CURRENT_USER\\A]\n\"Value\"=dword:00000001\n"s,
                                          strHeader + "\"Value\"=dword:0000\0\0\0\0\n"s, "; only a comment\n"s}) {
        SCOPED_TRACE(strGarbage);
        testing::WriteFileText(store.FilePath(), strGarbage);
        int32_t lngValue = 0;
        EXPECT_EQ(store.GetValue("HKEY_CURRENT_USER\\A", "Value", lngValue, 5), RegistryError::BadDatabase);
        EXPECT_EQ(lngValue, 5);
        EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\A"), RegistryError::BadDatabase);
        EXPECT_EQ(store.SetValue("HKEY_CURRENT_USER\\A", "Other", int32_t{1}), RegistryError::BadDatabase);
        EXPECT_EQ(store.CreateKey("HKEY_CURRENT_USER\\B"), RegistryError::InvalidPath);
        EXPECT_EQ(testing::ReadFileText(store.FilePath()), strGarbage);
        const RegistryFileCheck look = store.CheckFile(false);
        EXPECT_EQ(look.lngResult, RegistryError::BadDatabase);
        EXPECT_TRUE(look.bolNotRegistryFile);
        EXPECT_FALSE(look.bolSetAside);
        EXPECT_TRUE(std::filesystem::exists(store.FilePath()));
    }

    RegistryFileCheck check = store.CheckFile();
    EXPECT_EQ(check.lngResult, 0);
    ASSERT_TRUE(check.bolSetAside);
    EXPECT_EQ(check.problem.enmFault, RegistryFileFault::OnlyComments);
    EXPECT_EQ(testing::ReadFileText(check.pthKeptAs), "; only a comment\n");
    EXPECT_TRUE(check.pthKeptAs.filename().string().starts_with("quillmark.reg.unreadable-"));
    EXPECT_FALSE(std::filesystem::exists(store.FilePath()));

    // The program goes on with an empty registry.
    EXPECT_EQ(store.TestKey("HKEY_CURRENT_USER\\A"), RegistryError::NotFound);
    EXPECT_EQ(store.CreateKey("HKEY_CURRENT_USER\\A"), 0);
    RegistryFileCheck checkGood = store.CheckFile();
    EXPECT_EQ(checkGood.lngResult, 0);
    EXPECT_FALSE(checkGood.bolSetAside);

    // A second broken file does not replace the first one kept aside.
    testing::WriteFileText(store.FilePath(), "no header\n");
    RegistryFileCheck checkAgain = store.CheckFile();
    ASSERT_TRUE(checkAgain.bolSetAside);
    EXPECT_EQ(checkAgain.problem.enmFault, RegistryFileFault::NoHeader);
    EXPECT_EQ(checkAgain.problem.lngLine, 1u);
    EXPECT_NE(checkAgain.pthKeptAs, check.pthKeptAs);
    EXPECT_EQ(testing::ReadFileText(check.pthKeptAs), "; only a comment\n");
}

// A file that exists but cannot be read says why; a file read in a folder
// that cannot be written is read, and the check says that nothing can be saved.
TEST_F(RegistryStoreTest, TheCheckSaysWhatKeepsTheFileFromBeingReadOrWritten)
{
    const std::filesystem::path pthFolder = store.FilePath().parent_path();
    std::filesystem::create_directories(store.FilePath());
    RegistryFileCheck check = store.CheckFile();
    EXPECT_EQ(check.lngResult, RegistryError::IoFailed);
    EXPECT_FALSE(check.bolNotRegistryFile);
    EXPECT_EQ(check.problem.enmFault, RegistryFileFault::NotAFile);
    EXPECT_TRUE(std::filesystem::is_directory(store.FilePath()));
    std::filesystem::remove(store.FilePath());

    ASSERT_EQ(store.CreateKey(strProgramKey), 0);
    ASSERT_EQ(store.SetValue(strProgramKey, "Codepage", int32_t{500}), 0);
    std::filesystem::remove(store.FilePath().string() + ".lock");
    const testing::ReadOnlyFolder readOnly(pthFolder);
    if (!readOnly.IsReadOnly())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    check = store.CheckFile();
    EXPECT_EQ(check.lngResult, 0);
    EXPECT_TRUE(check.bolReadOnly);
    EXPECT_FALSE(check.bolSetAside);
    int32_t lngValue = 0;
    EXPECT_EQ(store.GetValue(strProgramKey, "Codepage", lngValue, 37), 0);
    EXPECT_EQ(lngValue, 500);
    EXPECT_NE(store.SetValue(strProgramKey, "Codepage", int32_t{37}), 0);

    // A link in a folder that takes writes names a file in one that does not:
    // nothing can be saved either.
    const std::filesystem::path pthLinkFolder = dirTemp / "linked";
    std::filesystem::create_directories(pthLinkFolder);
    RegistryStore linked(pthLinkFolder / "quillmark.reg");
    std::filesystem::create_symlink(store.FilePath(), linked.FilePath());
    check = linked.CheckFile();
    EXPECT_EQ(check.lngResult, 0);
    EXPECT_TRUE(check.bolReadOnly);
    EXPECT_NE(linked.SetValue(strProgramKey, "Codepage", int32_t{37}), 0);
}

TEST_F(RegistryStoreTest, AWriteThatFailsIsReported)
{
    // The registry folder's place is taken by a file: nothing can be written.
    testing::WriteFileText(dirTemp / "config", "not a folder");
    EXPECT_EQ(store.CreateKey(strProgramKey), RegistryError::InvalidPath);
    EXPECT_EQ(store.SetValue(strProgramKey, "Codepage", int32_t{37}), RegistryError::IoFailed);
    EXPECT_EQ(store.TestKey(strProgramKey), RegistryError::IoFailed);
}

TEST_F(RegistryStoreTest, TwoProcessesWritingAtOnceKeepAllTheirValues)
{
    ASSERT_EQ(store.CreateKey(strProgramKey), 0);
    constexpr int intPerProcess = 150;
    std::vector<pid_t> colChildren;
    for (int intProcess = 0; intProcess < 2; ++intProcess) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            RegistryStore storeChild(store.FilePath());  // an instance of its own
            int intFailures = 0;
            for (int i = 0; i < intPerProcess; ++i) {
                std::string strName = "P" + std::to_string(intProcess) + "_" + std::to_string(i);
                intFailures += storeChild.SetValue(strProgramKey, strName, int32_t{i}) != 0;
            }
            ::_exit(intFailures == 0 ? 0 : 1);
        }
        colChildren.push_back(pid);
    }
    for (pid_t pid : colChildren) {
        int intStatus = 0;
        ASSERT_EQ(::waitpid(pid, &intStatus, 0), pid);
        EXPECT_TRUE(WIFEXITED(intStatus) && WEXITSTATUS(intStatus) == 0);
    }
    int intMissing = 0;
    for (int intProcess = 0; intProcess < 2; ++intProcess) {
        for (int i = 0; i < intPerProcess; ++i) {
            int32_t lngValue = -1;
            std::string strName = "P" + std::to_string(intProcess) + "_" + std::to_string(i);
            intMissing += store.GetValue(strProgramKey, strName, lngValue, -1) != 0 || lngValue != i;
        }
    }
    EXPECT_EQ(intMissing, 0);
}

}  // namespace
}  // namespace quillmark
