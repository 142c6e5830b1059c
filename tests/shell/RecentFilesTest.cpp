// The recently-used list: moving to the top, the ninth entry falling off, and
// the menu captions shortened past 53 characters.
#include <gtest/gtest.h>

#include <string>

#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"
#include "shell/RecentFiles.h"
#include "tests/settings/SettingsTestEnvironment.h"

namespace quillmark {
namespace {

// Checks the order of the recently-used list, its menu captions and its loading from the registry.
// Filled gives the list tests a known start in which slot n holds "/f<n>.afp", so the number in a
// name tells which slot the file came from after MoveToTop. Slots count from 1 to 9. Captions come
// from a static function and need no list, and only the loading test needs the registry
// environment.
RecentFiles Filled(int16_t intCount)
{
    RecentFiles files;
    for (int16_t n = 1; n <= intCount; ++n)
        files.SetSlot(n, "/f" + std::to_string(n) + ".afp");
    return files;
}

TEST(RecentFiles, NewFileGoesToTopAndTheNinthFallsOff)
{
    RecentFiles files = Filled(9);
    files.MoveToTop("/new.afp");
    EXPECT_EQ(files.Slot(1), "/new.afp");
    for (int16_t n = 2; n <= 9; ++n)
        EXPECT_EQ(files.Slot(n), "/f" + std::to_string(n - 1) + ".afp");
}

TEST(RecentFiles, KnownFileMovesUpOthersKeepTheirPlaces)
{
    // Only the entries above the old place shift down: f1 to f4 go to slots 2 to 5, and f6 to f9
    // are not touched.
    RecentFiles files = Filled(9);
    files.MoveToTop("/f5.afp");
    EXPECT_EQ(files.Slot(1), "/f5.afp");
    EXPECT_EQ(files.Slot(2), "/f1.afp");
    EXPECT_EQ(files.Slot(5), "/f4.afp");
    for (int16_t n = 6; n <= 9; ++n)
        EXPECT_EQ(files.Slot(n), "/f" + std::to_string(n) + ".afp");
}

TEST(RecentFiles, EachFileOnceNewestFirst)
{
    RecentFiles files;
    files.MoveToTop("/a.afp");
    files.MoveToTop("/b.afp");
    files.MoveToTop("/a.afp");
    EXPECT_EQ(files.Slot(1), "/a.afp");
    EXPECT_EQ(files.Slot(2), "/b.afp");
    EXPECT_EQ(files.Slot(3), "");
    // Linux file names differ by letter case: two files, two entries.
    files.MoveToTop("/A.afp");
    EXPECT_EQ(files.Slot(1), "/A.afp");
    EXPECT_EQ(files.Slot(2), "/a.afp");
}

TEST(RecentFiles, FileInSlotNineIsNotDoubled)
{
    // The list is full, yet nothing is lost: f9 leaves slot 9 for the top, which makes room there
    // for f8.
    RecentFiles files = Filled(9);
    files.MoveToTop("/f9.afp");
    EXPECT_EQ(files.Slot(1), "/f9.afp");
    EXPECT_EQ(files.Slot(9), "/f8.afp");
}

TEST(RecentFiles, MenuCaptions)
{
    const std::string str50(50, 'x');
    EXPECT_EQ(RecentFiles::MenuCaption(1, str50), "&1 " + str50);  // 53 characters: whole
    // With "&1 " this caption has 54 characters, one too many. Its first 25 are cut back to their
    // last "/", and its last 25 hold no "/", so all of them stay after the dots.
    const std::string str51 = std::string(20, 'a') + "/" + std::string(30, 'b');
    const std::string strShort = RecentFiles::MenuCaption(1, str51);
    EXPECT_EQ(strShort, "&1 " + std::string(20, 'a') + "/..." + std::string(25, 'b'));

    EXPECT_EQ(RecentFiles::MenuCaption(1, "/home/user/My Documents/AFP/samples/file.afp"),
              "&1 /home/user/My Documents/AFP/samples/file.afp");  // 47 characters
    // The last 25 characters are "ents/AFP/samples/file.afp"; the part before their first "/" is
    // dropped, so no folder name is shown in half.
    EXPECT_EQ(RecentFiles::MenuCaption(1, "/home/user/Documents and Settings/My Documents/AFP/samples/file.afp"),
              "&1 /home/user/.../AFP/samples/file.afp");
    // No "/" in the first 25 characters: all 25 stay.
    const std::string strName = std::string(30, 'n') + "/dir/sub/another/file-name.afp";
    EXPECT_EQ(RecentFiles::MenuCaption(2, strName),
              "&2 " + std::string(22, 'n') + ".../another/file-name.afp");
}

// The text is a string_view because "ö" takes more than one byte in UTF-8, so the fill constructor
// of std::string cannot repeat it.
std::string Repeated(std::string_view strText, int intCount)
{
    std::string strResult;
    for (int i = 0; i < intCount; ++i)
        strResult += strText;
    return strResult;
}

TEST(RecentFiles, MenuCaptionsCountCharactersNotBytes)
{
    const std::string strUmlauts = "/" + std::string(25, 'a') + "/ä" + Repeated("ö", 22);  // 50 characters
    EXPECT_EQ(RecentFiles::MenuCaption(3, strUmlauts), "&3 " + strUmlauts);
    // One more character makes 54. The last 25 begin exactly at "/ä", so the tail stays whole;
    // counting bytes would cut elsewhere.
    const std::string strLonger = strUmlauts + "ü";
    const std::string strCaption = RecentFiles::MenuCaption(3, strLonger);
    EXPECT_EQ(strCaption, "&3 /.../ä" + Repeated("ö", 22) + "ü");
}

class RecentFilesRegistry : public testing::SettingsTestEnvironment {};

TEST_F(RecentFilesRegistry, LoadReadsNineSlots)
{
    ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, "LastFilesList1", "/one.afp"), 0);
    ASSERT_EQ(clsSillyFunctions::SetRegistryValue(strProgramKey, "LastFilesList9", "/nine.afp"), 0);
    // The list starts full so that the empty slot 2 proves that Load also clears slots without a
    // stored value.
    RecentFiles files = Filled(9);
    files.Load();
    EXPECT_EQ(files.Slot(1), "/one.afp");
    EXPECT_EQ(files.Slot(2), "");
    EXPECT_EQ(files.Slot(9), "/nine.afp");
}

}  // namespace
}  // namespace quillmark
