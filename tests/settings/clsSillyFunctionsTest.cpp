/*
 * Exercises the static helpers of clsSillyFunctions: splitting and replacing text, filling and
 * searching arrays, registry values and keys, folders, and INI files. The text and array tests
 * need no surroundings; those that touch the registry, the environment or the disk run on
 * SettingsTestEnvironment and work below its dirTemp. The registry there is a file in the
 * configuration folder, so what one step writes a later read can check. Both registry tests have
 * to create their key first, because a value cannot be written under a missing one.
 */
#include "settings/clsSillyFunctions.h"

#include "tests/settings/SettingsTestEnvironment.h"

#include <array>

namespace quillmark {
namespace {

using clsSillyFunctionsTest = testing::SettingsTestEnvironment;

// A value write does not create this key; under a missing one it gives NotFound.
constexpr std::string_view strKey = "HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark";

// A Boolean is no registry value: passing one does not compile.
template <typename T>
constexpr bool bolCanWrite = requires(T varValue) { clsSillyFunctions::SetRegistryValue(strKey, "Name", varValue); };
// The refusal has to show in the signature of SetRegistryValue, by a constraint or a deleted
// overload. An error inside its body would stop the build instead of making bolCanWrite false.
static_assert(!bolCanWrite<bool>);
static_assert(bolCanWrite<int16_t> && bolCanWrite<double> && bolCanWrite<const char*> && bolCanWrite<std::string>);

// The search is case sensitive, so "%a" leaves "%A" alone, and it stops after one hit: "%1 and %1"
// becomes "x and %1". Text without the placeholder comes back unchanged.
TEST(ChangeStringTest, ReplacesTheFirstExactOccurrence)
{
    struct Case {
        std::string_view strString, strOld, strNew, strExpected;
    };
    for (const Case& c : std::vector<Case>{
             {"File %1 could not be opened", "%1", "a b.afp", "File a b.afp could not be opened"},
             {"%1 and %1", "%1", "x", "x and %1"},
             {"no placeholder", "%1", "x", "no placeholder"},
             {"case %A", "%a", "x", "case %A"},
             {"%1", "%1", "", ""},
             {"", "%1", "x", ""},
         })
        EXPECT_EQ(clsSillyFunctions::ChangeString(c.strString, c.strOld, c.strNew), c.strExpected) << c.strString;
}

// Fields count from 1. Zero, negative and too high numbers give the empty text, the same answer as
// an empty field, so a caller that loops until the result is empty stops at the first gap.
TEST(ExtractTest, GivesTheNthFieldOrTheEmptyText)
{
    struct Case {
        std::string_view strSource, strDivider;
        int16_t intPart;
        std::string_view strExpected;
    };
    // Only the first character of the divider counts: "/x" splits at "/", and an empty divider
    // splits at blanks. A character may take several bytes, as the three-byte UTF-8 one followed
    // by "!" shows. The literals are cut into pieces because a hex escape would otherwise swallow
    // the "b" or "c" after it as more hex digits.
    for (const Case& c : std::vector<Case>{
             {"1/I/NAME/KEY", "/", 1, "1"},
             {"1/I/NAME/KEY", "/", 3, "NAME"},
             {"a/b/c", "/", 3, "c"},
             {"a/b/c", "/", 4, ""},
             {"a/b/c", "/", 0, ""},
             {"a/b/c", "/", -1, ""},
             {"a//c", "/", 2, ""},
             {"a//c", "/", 3, "c"},
             {"a/b/c", "/x", 2, "b"},
             {"a b c", "", 2, "b"},
             {"a\xE2\x82\xAC" "b\xE2\x82\xAC" "c", "\xE2\x82\xAC!", 2, "b"},
             {"", "/", 1, ""},
             {"", "/", 2, ""},
         })
        EXPECT_EQ(clsSillyFunctions::Extract(c.strSource, c.strDivider, c.intPart), c.strExpected)
            << c.strSource << " " << c.intPart;
}

TEST(ArrayServicesTest, FillAndFind)
{
    std::array<uint8_t, 4> bytArray{};
    // Filling starts at index 1, so the three values land in 1 to 3 and element 0 keeps its zero.
    EXPECT_TRUE(clsSillyFunctions::FillByteArray(1, bytArray, 0x5A, 0xD3, 0xA8));
    EXPECT_EQ(bytArray, (std::array<uint8_t, 4>{0, 0x5A, 0xD3, 0xA8}));
    // From index 3 only the first value fits. It is written before the call reports false, so
    // false does not mean that the array was left untouched.
    EXPECT_FALSE(clsSillyFunctions::FillByteArray(3, bytArray, 1, 2, 3));
    EXPECT_EQ(bytArray[3], 1);
    std::array<int16_t, 3> intArray{};
    EXPECT_TRUE(clsSillyFunctions::FillIntegerArray(0, intArray, -1, 300, 7));
    EXPECT_EQ(intArray, (std::array<int16_t, 3>{-1, 300, 7}));

    // The result is a position counted from 1, which leaves 0 free for "not found". The first 7
    // sits at index 1 and gives 2; the second one is not reached.
    EXPECT_EQ(clsSillyFunctions::FindIntegerValueInArray(std::array<int16_t, 3>{5, 7, 7}, 7), 2);
    EXPECT_EQ(clsSillyFunctions::FindIntegerValueInArray(std::array<int16_t, 3>{5, 7, 7}, 8), 0);
    const std::vector<std::string> strArray{"One", "Two", "Two"};
    EXPECT_EQ(clsSillyFunctions::FindStringValueInArray(strArray, "Two"), 2);
    // Strings are compared with their case, so "two" does not find "Two".
    EXPECT_EQ(clsSillyFunctions::FindStringValueInArray(strArray, "two"), 0);

    std::vector<std::string> colAny;
    clsSillyFunctions::AddToAnyArray(colAny, std::string("x"));
    EXPECT_EQ(colAny, std::vector<std::string>{"x"});
}

TEST_F(clsSillyFunctionsTest, NumbersAreRoundedHalfToEvenAndCheckedForRange)
{
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strKey), 0);
    // lngStored is what a later read gives; -9 is the default of that read and means that nothing
    // was stored.
    struct Case {
        double dblWritten;
        int32_t lngResult;
        int32_t lngStored;
    };
    // A tie goes to the even neighbour: 30.5 gives 30, 31.5 gives 32 and -2.5 gives -2. The range
    // is checked on the rounded number, so 2147483647.4 still fits while 2147483648.0 is refused.
    for (const Case& c : std::vector<Case>{{30.5, 0, 30},
                                           {31.5, 0, 32},
                                           {-2.5, 0, -2},
                                           {2.4999, 0, 2},
                                           {2147483647.4, 0, 2147483647},
                                           {2147483648.0, RegistryError::ArithmeticOverflow, -9},
                                           {1e300, RegistryError::ArithmeticOverflow, -9}}) {
        // Without this delete a refused write would leave the number of the case before, and the
        // read would not fall back to -9. In the first pass there is nothing to delete, and that
        // counts as success too.
        ASSERT_EQ(clsSillyFunctions::DeleteRegistryValue(strKey, "Number"), 0);
        EXPECT_EQ(clsSillyFunctions::SetRegistryValue(strKey, "Number", c.dblWritten), c.lngResult) << c.dblWritten;
        int32_t lngValue = 0;
        clsSillyFunctions::GetRegistryValue(strKey, "Number", lngValue, -9);
        EXPECT_EQ(lngValue, c.lngStored) << c.dblWritten;
    }
    EXPECT_EQ(clsSillyFunctions::SetRegistryValue(strKey, "Number", 30.5f), 0);
    // Two to the power of 40 does not fit 32 bits and must not be cut down.
    EXPECT_EQ(clsSillyFunctions::SetRegistryValue(strKey, "Number", int64_t{1} << 40),
              RegistryError::ArithmeticOverflow);
    // 0xFFFFFFFF is 4294967295, above the signed maximum. It is refused rather than stored as -1.
    EXPECT_EQ(clsSillyFunctions::SetRegistryValue(strKey, "Number", uint32_t{0xFFFFFFFF}),
              RegistryError::ArithmeticOverflow);
    EXPECT_EQ(clsSillyFunctions::SetRegistryValue(strKey, "Number", uint8_t{200}), 0);

    // Under a missing key nothing is written, and that is reported.
    EXPECT_EQ(clsSillyFunctions::SetRegistryValue(std::string(strKey) + "\\Missing", "Number", 1),
              RegistryError::NotFound);
    EXPECT_EQ(clsSillyFunctions::TestRegistryKey(std::string(strKey) + "\\Missing"), RegistryError::NotFound);
}

TEST_F(clsSillyFunctionsTest, ReadsGiveTheDefaultForAnyFailure)
{
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strKey), 0);
    ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strKey, "Big", 70000), 0);
    ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strKey, "Text", "words"), 0);
    int16_t intValue = 0;
    // 70000 is stored as a 32-bit number but exceeds 32767, the top of int16_t. The failing reads
    // use the defaults 3, 4 and 5 in turn, so a value left over from an earlier call cannot pass
    // for the right one.
    EXPECT_EQ(clsSillyFunctions::GetRegistryValue(strKey, "Big", intValue, int16_t{3}),
              RegistryError::ArithmeticOverflow);
    EXPECT_EQ(intValue, 3);
    EXPECT_EQ(clsSillyFunctions::GetRegistryValue(strKey, "Text", intValue, int16_t{4}),
              RegistryError::UnsupportedType);
    EXPECT_EQ(intValue, 4);
    // A root name with no key below it is no valid path, which is a different answer from a key
    // that is missing.
    EXPECT_EQ(clsSillyFunctions::GetRegistryValue("HKEY_CURRENT_USER", "Text", intValue, int16_t{5}),
              RegistryError::InvalidPath);
    EXPECT_EQ(intValue, 5);
    std::string strValue;
    EXPECT_EQ(clsSillyFunctions::GetRegistryValue(strKey, "Text", strValue, "dflt"), 0);
    EXPECT_EQ(strValue, "words");
    RegistryData varValue;
    // Reading into RegistryData takes the value in its stored type, so 70000 comes back as a
    // 32-bit number without a range check for a narrower one.
    EXPECT_EQ(clsSillyFunctions::GetRegistryValue(strKey, "Big", varValue, RegistryData()), 0);
    EXPECT_EQ(varValue, RegistryData(int32_t{70000}));

    std::string strKeys;
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(std::string(strKey) + "\\Sub"), 0);
    EXPECT_EQ(clsSillyFunctions::GetRegKeyList(strKey, strKeys), 0);
    // A backslash follows the name even when it is the only one in the list.
    EXPECT_EQ(strKeys, "Sub\\");
    EXPECT_EQ(clsSillyFunctions::DeleteRegistryKey(std::string(strKey) + "\\Sub"), 0);
    EXPECT_EQ(clsSillyFunctions::TestRegistryKey(std::string(strKey) + "\\Sub"), RegistryError::NotFound);
    // The store is the file the configuration folder names.
    EXPECT_TRUE(std::filesystem::exists(dirTemp / "config" / "quillmark.reg"));
}

TEST_F(clsSillyFunctionsTest, FoldersAreCreatedLevelByLevel)
{
    std::string strPath = (dirTemp / "one" / "two").string();
    EXPECT_TRUE(clsSillyFunctions::MakeDir(strPath));
    // MakeDir changes its argument: the path comes back with a closing slash, ready for a file
    // name to be appended.
    EXPECT_EQ(strPath, (dirTemp / "one" / "two").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dirTemp / "one" / "two"));
    // The folder exists now and the path already ends in a slash; both are fine, and the call
    // still reports success.
    EXPECT_TRUE(clsSillyFunctions::MakeDir(strPath));

    // The current folder belongs to the whole process, so it is kept here and put back before the
    // results are checked.
    std::filesystem::path pthCurrent = std::filesystem::current_path();
    std::filesystem::current_path(dirTemp.path());
    std::string strRelative = "rel//deeper";
    EXPECT_TRUE(clsSillyFunctions::MakeDir(strRelative));
    std::filesystem::current_path(pthCurrent);
    // A relative path comes back absolute. The doubled slash stays in the text although the
    // folders are made as if it were single. The expected text uses canonical because the current
    // folder is reported with symbolic links resolved.
    EXPECT_EQ(strRelative, std::filesystem::canonical(dirTemp.path()).string() + "/rel//deeper/");
    EXPECT_TRUE(std::filesystem::is_directory(dirTemp / "rel" / "deeper"));

    // A plain file stands where a folder level is needed, so the level below it cannot be made.
    WriteText(dirTemp / "file", "x");
    std::string strBlocked = (dirTemp / "file" / "below").string();
    EXPECT_FALSE(clsSillyFunctions::MakeDir(strBlocked));
}

TEST_F(clsSillyFunctionsTest, TheMakersFolderLiesInTheDataFolder)
{
    std::string strFolder = clsSillyFunctions::GetAllUsersAppDir();
    EXPECT_EQ(strFolder, (dirTemp / "data" / "Torvane").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(strFolder));
    // The second call has to make the folder again; handing out a remembered path without looking
    // at the disk would fail here.
    std::filesystem::remove_all(strFolder);
    EXPECT_EQ(clsSillyFunctions::GetAllUsersAppDir(), strFolder);
    EXPECT_TRUE(std::filesystem::is_directory(strFolder));
}

TEST_F(clsSillyFunctionsTest, TheTemporaryFolderEndsWithASlash)
{
    {
        testing::ScopedEnv envTemp("TMPDIR", dirTemp.path().string());
        EXPECT_EQ(clsSillyFunctions::GetTempDir(), dirTemp.path().string() + "/");
    }
    // TMPDIR naming a folder that does not exist is ignored, and /tmp/ is given instead.
    testing::ScopedEnv envTemp("TMPDIR", (dirTemp / "missing").string());
    EXPECT_EQ(clsSillyFunctions::GetTempDir(), "/tmp/");
}

TEST_F(clsSillyFunctionsTest, IniFilesAreReadAndWrittenInPlace)
{
    std::string strFile = (dirTemp / "test.ini").string();
    // The file does not exist yet. Reading it is no error: there are no keys, and the default
    // comes back.
    EXPECT_TRUE(clsSillyFunctions::GetKeyList(strFile, "Main").empty());
    EXPECT_EQ(clsSillyFunctions::GetPrivateProfile(strFile, "Main", "Key", "dflt"), "dflt");

    // The lines have blanks around "=", a trailing blank and a quoted value. Reading strips the
    // blanks and the quotes, and "First" stands in two sections to show that a search stays within
    // its own.
    WriteText(strFile, "; comment\r\n[Main]\r\nFirst = one \r\nQuoted=\"two words\"\r\n\r\n[Other]\r\nFirst=other\r\n");
    EXPECT_EQ(clsSillyFunctions::GetKeyList(strFile, "main"), (std::vector<std::string>{"First", "Quoted"}));
    EXPECT_EQ(clsSillyFunctions::GetPrivateProfile(strFile, "MAIN", "first", "dflt"), "one");
    EXPECT_EQ(clsSillyFunctions::GetPrivateProfile(strFile, "Main", "Quoted", "dflt"), "two words");
    EXPECT_EQ(clsSillyFunctions::GetPrivateProfile(strFile, "Other", "First", "dflt"), "other");
    EXPECT_EQ(clsSillyFunctions::GetPrivateProfile(strFile, "Main", "Missing", "dflt"), "dflt");

    // An existing key is found whatever its case, and its whole line is replaced, so "First = one
    // " turns into "FIRST=changed" with the new spelling.
    EXPECT_TRUE(clsSillyFunctions::WritePrivateProfile(strFile, "Main", "FIRST", "changed"));
    EXPECT_TRUE(clsSillyFunctions::WritePrivateProfile(strFile, "Main", "Third", "3"));
    EXPECT_TRUE(clsSillyFunctions::WritePrivateProfile(strFile, "New", "Key", "v"));
    // An "=" in the key or a line break in the value would read back as something else, so both
    // are refused and the file keeps its content.
    EXPECT_FALSE(clsSillyFunctions::WritePrivateProfile(strFile, "Main", "Bad=Key", "v"));
    EXPECT_FALSE(clsSillyFunctions::WritePrivateProfile(strFile, "Main", "Key", "two\nlines"));
    // "Third" follows the last key of its section, before the blank line, and the new section goes
    // to the end. Lines not written to keep their bytes, and added ones take the file's CR LF.
    EXPECT_EQ(ReadText(strFile), "; comment\r\n[Main]\r\nFIRST=changed\r\nQuoted=\"two words\"\r\nThird=3\r\n\r\n"
                                 "[Other]\r\nFirst=other\r\n[New]\r\nKey=v\r\n");

    std::string strNewFile = (dirTemp / "new.ini").string();
    EXPECT_TRUE(clsSillyFunctions::WritePrivateProfile(strNewFile, "S", "K", "V"));
    // A file made from nothing gets plain LF line ends.
    EXPECT_EQ(ReadText(strNewFile), "[S]\nK=V\n");
    // The folder of the file has to exist already.
    EXPECT_FALSE(clsSillyFunctions::WritePrivateProfile((dirTemp / "no" / "x.ini").string(), "S", "K", "V"));
}

}  // namespace
}  // namespace quillmark
