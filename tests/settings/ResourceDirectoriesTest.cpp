/*
 * Plants profile files byte for byte in a temporary folder, saves and reads the directory list
 * through ReadResourcePaths and WriteResourcePaths, and compares whole files as strings, so line
 * ends and indentation count. A save goes to both veafp.pro and vepdf.pro, while a read takes its
 * list from veafp.pro. The last tests cover the choice between the program's own folder and the
 * saved list, and the shortening of long paths for display.
 */
#include "settings/ResourceDirectories.h"

#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"
#include "tests/settings/SettingsTestEnvironment.h"

namespace quillmark {
namespace {

class ResourceDirectoriesTest : public testing::SettingsTestEnvironment {
protected:
    // Members are initialised in the order they are declared, and dirTemp of the base class before
    // them, so pthFolder has to stay ahead of the two paths built from it.
    std::filesystem::path pthFolder = dirTemp / "profiles";
    std::filesystem::path pthAfp = pthFolder / "veafp.pro";
    std::filesystem::path pthPdf = pthFolder / "vepdf.pro";

    // The folder exists before each test body but is empty; a test that needs a profile writes it
    // first.
    void SetUp() override { std::filesystem::create_directories(pthFolder); }
};

std::string DirectoryLine(const std::string& strDirectory)
{
    // The form a save gives a line: six spaces, the path, the extension and CRLF. Tests on
    // profiles with plain "\n" line ends spell the line out instead.
    return "      <files path=\"" + strDirectory + "\" extension=\"*\" />\r\n";
}

// One line for each case: the tag is found in any case and "path" is taken although "Path" stands
// before it, while the tab-indented line and the one without a path do not count. The end tag
// closes the list in spite of its capitals, so "/after/the/end" lies outside.
const std::string strProfile =
    "<profile>\r\n"
    "  <resourcelist>\r\n"
    "    <files path=\"/afp/fonts\" extension=\"*\" />\r\n"
    "\t<files path=\"/tab/indented\" />\r\n"
    "  <comment/>\r\n"
    "    <FILES Path=\"x\" path=\"/afp/overlays\" />\r\n"
    "    <files extension=\"*\" />\r\n"
    "  </ResourceList>\r\n"
    "  <files path=\"/after/the/end\" extension=\"*\" />\r\n"
    "</profile>\r\n";

TEST_F(ResourceDirectoriesTest, ReadsTheDirectoryLinesOfTheList)
{
    WriteText(pthAfp, strProfile);
    EXPECT_EQ(ReadResourcePaths(pthFolder), (std::vector<std::string>{"/afp/fonts", "/afp/overlays"}));
    // A folder that does not exist gives an empty list, just as a list without directories would.
    EXPECT_TRUE(ReadResourcePaths(dirTemp / "missing").empty());

    // Without an end line the list runs up to the last line, or to the end
    // when the last line is a directory line itself.
    WriteText(pthAfp, "<files path=\"/one\" />\n<files path=\"/two\" />\n</profile>");
    EXPECT_EQ(ReadResourcePaths(pthFolder), (std::vector<std::string>{"/one", "/two"}));
    // A bare carriage return separates lines too.
    WriteText(pthAfp, "<resourcelist>\r<files path=\"/one\" />\r<files path=\"/two\" />");
    EXPECT_EQ(ReadResourcePaths(pthFolder), (std::vector<std::string>{"/one", "/two"}));
}

TEST_F(ResourceDirectoriesTest, WritesTheListBeforeTheEndLineAndKeepsABackup)
{
    WriteText(pthAfp, strProfile);
    // The PDF profile starts with a list of its own, which shows below that a save replaces it
    // with the same directories the AFP profile gets.
    WriteText(pthPdf, "<resourcelist>\r\n" + DirectoryLine("/pdf/only") + "</resourcelist>\r\n");
    const std::vector<std::string> colList{"/one", "/two", "/three"};
    EXPECT_TRUE(WriteResourcePaths(colList, pthFolder));
    // A save removes just the lines a read would return. The tab-indented line and the one without
    // a path stay where they were, and the new lines go directly before the end tag.
    EXPECT_EQ(ReadText(pthAfp), "<profile>\r\n"
                                "  <resourcelist>\r\n"
                                "\t<files path=\"/tab/indented\" />\r\n"
                                "  <comment/>\r\n"
                                "    <files extension=\"*\" />\r\n" +
                                    DirectoryLine("/one") + DirectoryLine("/two") + DirectoryLine("/three") +
                                    "  </ResourceList>\r\n"
                                    "  <files path=\"/after/the/end\" extension=\"*\" />\r\n"
                                    "</profile>\r\n");
    EXPECT_EQ(ReadText(pthFolder / "veafp.pro.bak"), strProfile);
    EXPECT_EQ(ReadText(pthPdf), "<resourcelist>\r\n" + DirectoryLine("/one") + DirectoryLine("/two") +
                                    DirectoryLine("/three") + "</resourcelist>\r\n");
    EXPECT_EQ(ReadResourcePaths(pthFolder), colList);

    // A second save keeps the first one's result as the backup.
    std::string strFirstSave = ReadText(pthAfp);
    EXPECT_TRUE(WriteResourcePaths({"/four"}, pthFolder));
    EXPECT_EQ(ReadText(pthFolder / "veafp.pro.bak"), strFirstSave);
}

TEST_F(ResourceDirectoriesTest, RepeatedSavesDoNotGrowTheProfile)
{
    // The three starts are a list with its end tag, a directory line followed by another last
    // line, and a lone directory line without a line end.
    for (const std::string& strStart :
         {strProfile, std::string("<a>\n<files path=\"/x\" />\n</a>\n"), std::string("<files path=\"/x\" />")}) {
        SCOPED_TRACE(strStart);
        WriteText(pthAfp, strStart);
        // The first round may rewrite the lines in the program's own form; its result is the state
        // that further rounds must not change.
        ASSERT_TRUE(WriteResourcePaths(ReadResourcePaths(pthFolder), pthFolder));
        std::string strAfterFirst = ReadText(pthAfp);
        std::vector<std::string> colAfterFirst = ReadResourcePaths(pthFolder);
        // A blank or doubled line added by each save would pile up over these rounds and show in
        // the comparison.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(WriteResourcePaths(ReadResourcePaths(pthFolder), pthFolder));
        EXPECT_EQ(ReadText(pthAfp), strAfterFirst);
        EXPECT_EQ(ReadResourcePaths(pthFolder), colAfterFirst);
    }
}

TEST_F(ResourceDirectoriesTest, ProfilesWithoutAnEndLineKeepTheirLastLineLast)
{
    WriteText(pthAfp, "<profile>\n<files path=\"/old\" />\n</profile>");
    WriteText(pthPdf, "<files path=\"/old\" />\n");
    EXPECT_TRUE(WriteResourcePaths({"/new"}, pthFolder));
    // The new line takes the old one's place, and the last line, which had no line end, gets one.
    EXPECT_EQ(ReadText(pthAfp), "<profile>\n      <files path=\"/new\" extension=\"*\" />\n</profile>\n");
    EXPECT_EQ(ReadText(pthPdf), "      <files path=\"/new\" extension=\"*\" />\n");
}

TEST_F(ResourceDirectoriesTest, MissingProfilesAreCreatedWithTheList)
{
    // An empty veafp.pro is treated like the vepdf.pro that does not exist: both receive a
    // complete list with start and end tag.
    WriteText(pthAfp, "");
    EXPECT_TRUE(WriteResourcePaths({"/fonts", "/overlays"}, pthFolder));
    const std::string strCreated = "<resourcelist>\n      <files path=\"/fonts\" extension=\"*\" />\n"
                                   "      <files path=\"/overlays\" extension=\"*\" />\n</resourcelist>\n";
    EXPECT_EQ(ReadText(pthAfp), strCreated);
    EXPECT_EQ(ReadText(pthPdf), strCreated);
    EXPECT_FALSE(std::filesystem::exists(pthFolder / "vepdf.pro.bak"));
    EXPECT_EQ(ReadResourcePaths(pthFolder), (std::vector<std::string>{"/fonts", "/overlays"}));
}

TEST_F(ResourceDirectoriesTest, AProfileThatCannotBeBackedUpStaysAsItWas)
{
    WriteText(pthAfp, strProfile);
    // A folder that is not empty stands at the backup's path, so no file can take its place and
    // the backup fails.
    std::filesystem::create_directories(pthFolder / "veafp.pro.bak" / "blocked");
    // One profile that cannot be saved makes the result false but does not stop the other:
    // vepdf.pro has the new list afterwards.
    EXPECT_FALSE(WriteResourcePaths({"/new"}, pthFolder));
    EXPECT_EQ(ReadText(pthAfp), strProfile);
    EXPECT_EQ(ReadResourcePaths(pthFolder), (std::vector<std::string>{"/afp/fonts", "/afp/overlays"}));
    EXPECT_EQ(ReadText(pthPdf), "<resourcelist>\n      <files path=\"/new\" extension=\"*\" />\n</resourcelist>\n");
}

TEST_F(ResourceDirectoriesTest, DirectoriesThatCannotStandInALineAreLeftOut)
{
    // A quote would end the path attribute early and a line break would split the line. Both are
    // dropped and reported by false, while "/good" is still written.
    EXPECT_FALSE(WriteResourcePaths({"/good", "/with \"quote\"", "/two\nlines"}, pthFolder));
    EXPECT_EQ(ReadResourcePaths(pthFolder), std::vector<std::string>{"/good"});
}

TEST_F(ResourceDirectoriesTest, TheFirstListIsTheProgramsResourcesFolder)
{
    std::filesystem::path pthResources = dirTemp / "program" / "resources";
    // Before any options are saved, the list is the given folder itself, which the call also
    // creates.
    EXPECT_EQ(LoadResourceList(pthResources), std::vector<std::string>{pthResources.string()});
    EXPECT_TRUE(std::filesystem::is_directory(pthResources));

    // Once the options were confirmed, the list comes from the profile in the maker's folder.
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    // SaveSettings reports NotFound without the program key, so the key is created first.
    ASSERT_EQ(SaveSettings(Settings{}), 0);
    // No profile exists yet, and the list is empty instead of going back to the resources folder.
    EXPECT_TRUE(LoadResourceList(pthResources).empty());
    ASSERT_TRUE(WriteResourcePaths({"/fonts"}));
    EXPECT_TRUE(std::filesystem::exists(dirTemp / "data" / "Torvane" / "veafp.pro"));
    EXPECT_EQ(LoadResourceList(pthResources), std::vector<std::string>{"/fonts"});
    EXPECT_EQ(ReadResourcePaths(), std::vector<std::string>{"/fonts"});
    EXPECT_EQ(ProgramResourcesFolder().filename(), "resources");
}

TEST(ShortenResourcePathTest, LongPathsKeepTheirEnds)
{
    const std::string str40(40, 'a');
    EXPECT_EQ(ShortenResourcePath(str40), str40);
    // 41 characters: the first 10 and the last 30 stay and three dots replace the single "x", so
    // the result is longer than the path was.
    const std::string str41 = "0123456789" + std::string(1, 'x') + std::string(30, 'e');
    EXPECT_EQ(ShortenResourcePath(str41), "0123456789..." + std::string(30, 'e'));
    const std::string str45 = std::string(20, 'h') + "mmmmm" + std::string(20, 't');
    EXPECT_EQ(ShortenResourcePath(str45, 20, 20), std::string(20, 'h') + "..." + std::string(20, 't'));
    // Characters, not bytes, are counted.
    std::string strUmlauts;
    for (int i = 0; i < 40; ++i)
        strUmlauts += "\xC3\xBC";
    EXPECT_EQ(ShortenResourcePath(strUmlauts), strUmlauts);
    // 41 characters in 81 bytes: the first 10 umlauts take 20 bytes, and the last 30 characters
    // are 29 umlauts (58 bytes) and the "z".
    EXPECT_EQ(ShortenResourcePath(strUmlauts + "z"), strUmlauts.substr(0, 20) + "..." + strUmlauts.substr(0, 58) + "z");
}

}  // namespace
}  // namespace quillmark
