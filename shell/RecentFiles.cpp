/*
 * Keeps the recent files in an array where slot n is element n - 1, and shortens their names for
 * the menu. Load fills the slots from the registry; MoveToTop reorders them in memory only.
 */
#include "shell/RecentFiles.h"

#include "descriptions/CharacterText.h"
#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

// Lets Slot return a reference even when n is out of range.
const std::string strNoFile;

}  // namespace

std::string RecentFiles::ValueName(int16_t n) { return "LastFilesList" + std::to_string(n); }

const std::string& RecentFiles::Slot(int16_t n) const
{
    return n >= 1 && n <= kSlotCount ? strLastFiles_[static_cast<std::size_t>(n - 1)] : strNoFile;
}

void RecentFiles::SetSlot(int16_t n, std::string strFilename)
{
    if (n >= 1 && n <= kSlotCount)
        strLastFiles_[static_cast<std::size_t>(n - 1)] = std::move(strFilename);
}

void RecentFiles::MoveToTop(const std::string& strFilename)
{
    // Remove the first equal entry among slots 1 to 8; slot 9 is not compared.
    // File names are compared as the file system does: with their letter case.
    for (std::size_t i = 0; i + 1 < strLastFiles_.size(); ++i) {
        if (strLastFiles_[i] == strFilename) {
            // Closing the gap leaves slot 9 doubled in slot 8, and the shift below then overwrites
            // the spare copy. With C chosen, A B C D becomes C A B D and no file is lost. A match
            // in slot 9 simply falls off in that shift.
            for (std::size_t j = i; j + 1 < strLastFiles_.size(); ++j)
                strLastFiles_[j] = strLastFiles_[j + 1];
            break;
        }
    }
    // Runs from the end, so that each name is copied before it is overwritten.
    for (std::size_t i = strLastFiles_.size() - 1; i > 0; --i)
        strLastFiles_[i] = strLastFiles_[i - 1];
    strLastFiles_[0] = strFilename;
}

void RecentFiles::Load()
{
    for (int16_t n = 1; n <= kSlotCount; ++n) {
        std::string strValue;
        clsSillyFunctions::GetRegistryValue(strProgramKey, RecentFiles::ValueName(n), strValue, "");
        SetSlot(n, std::move(strValue));
    }
}

std::string RecentFiles::MenuCaption(int16_t n, std::string_view strFilename)
{
    std::string strCaption = "&" + std::to_string(n) + " ";
    strCaption += strFilename;
    // The "&", digit and blank count as well, so a file name of up to 50 characters stays whole.
    const std::size_t lngCharacters = CharacterCount(strCaption);
    if (lngCharacters <= kLongestCaption)
        return strCaption;

    constexpr std::size_t lngPartLength = 25;
    std::string_view strAll = strCaption;
    // "&1 /data/archive/invoices" is cut back to "&1 /data/archive/".
    std::string_view strFirst = LeadingCharacters(strAll, lngPartLength);
    if (const std::size_t lngSlash = strFirst.rfind('/'); lngSlash != std::string_view::npos)
        strFirst = strFirst.substr(0, lngSlash + 1);
    // Of 60 characters this takes 36 to 60, counted from 1. Two parts of 25 and the dots make at
    // most 53 again.
    std::string_view strLast = MiddleCharacters(strAll, lngCharacters - lngPartLength + 1, lngPartLength);
    if (const std::size_t lngSlash = strLast.find('/'); lngSlash != std::string_view::npos)
        strLast = strLast.substr(lngSlash);
    return std::string(strFirst) + "..." + std::string(strLast);
}

}  // namespace quillmark
