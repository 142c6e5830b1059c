// The option settings: how files are read and shown. One set per process,
// read once at start-up with a default for every value, written back when the
// user confirms the options dialog. They live under the program key
// HKEY_CURRENT_USER\Software\Torvane\Quillmark, every one as a REG_DWORD.
//
// The window placement, pane sizes and recently-used files under the same key
// belong to the main window and are not options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillmark {

inline constexpr std::string_view strProgramKey = "HKEY_CURRENT_USER\\Software\\Torvane\\Quillmark";
// Present once the options have been confirmed: the resource directories are
// then read from the viewing engine's profile, and the start is no first run.
inline constexpr std::string_view strInitResourcePaths = "InitResourcePaths";

struct Settings {
    int32_t lngCodepage = 37;             // "Codepage": input code page of AFP text
    int32_t lngCodepageNOP = 37;          // "CodepageNOP": of NOP fields (default: lngCodepage)
    int32_t lngCodepageTLE = 37;          // "CodepageTLE": of TLE fields (default: lngCodepage)
    int16_t intLanguage = 1;              // "Language": 1 English, 2 German, 3 French
    int16_t intTechnicalEnglish = 0;      // "TechnicalEnglish": 1 = property texts in English
    int16_t intShowNOP = 1;               // "ShowNOP": show the contents of NOP fields
    int16_t intShowBESF = 1;              // "ShowBESF": names in Begin and End captions
    int16_t intShowIISF = 1;              // "ShowIISF": names in Invoke and Include captions
    int16_t intFolderBold = 1;            // "FolderBold": group folder captions in bold
    int16_t intFolderColored = 1;         // "FolderColored": group folder captions in lngFolderColor
    int32_t lngFolderColor = 0xFF8080;    // "FolderColor": red in the lowest byte, blue in the third
    int16_t intDefaultMeasurement = 0;    // "DefaultMeasurement": 0 inch, 1 cm, 2 mm, 3 points,
                                          //   4, 5, 6 pels at 240, 300, 600 per inch
    int16_t intNormalLineWidth = 1;       // "NormalLineWidth": 0 = 1/100 inch, 1 = 1/120 inch
    int32_t lngCodePageAutoDetect = 1;    // "CodePageAutoDetect": take the file's own code page
    int16_t intUsePreviewWindow = 1;      // "UsePreviewWindow": open the preview when a page is found
    int16_t intHexViewer = 1;             // "HexViewer": show the hex view pane
    int16_t intMessageWindow = 1;         // "MessageWindow": show the messages window on a message
    int16_t intUseAutoRotation = 1;       // "UseAutoRotation": let the preview rotate pages

    // Derived: one normal line width in inch, from intNormalLineWidth (UpdateLineWidthUnit).
    float sngNormalLineWidth = 1.0f / 120.0f;
    // The folder colour for caption mark-up, six hexadecimal digits red, green,
    // blue; set from lngFolderColor (FolderColorHex) at the start of each parse.
    std::string strFolderColorHex;
};

// Reads every option from the program key. A missing or unreadable value, a
// value of another type, and a value outside what the option allows (a
// language other than 1 to 3, a unit index outside its list, a check box other
// than 0 or 1, a code page number that the code page registry does not hold)
// give the option's default. Ends with UpdateLineWidthUnit.
Settings LoadSettings();

// Writes every option and "InitResourcePaths" = 1 under the program key in one
// step. Returns 0, or the registry error (2 when the program key does not
// exist); on an error nothing is written, and the values stand in for the
// file's for the rest of the run (LoadSettings gives them).
int32_t SaveSettings(const Settings& settings);

// sngNormalLineWidth := 1/100 inch when intNormalLineWidth is 0, else 1/120 inch.
void UpdateLineWidthUnit(Settings& settings);

// "8080FF" for the default colour: red, green, blue as upper-case hexadecimal digits.
std::string FolderColorHex(int32_t lngFolderColor);

// The settings of this process.
Settings& ProcessSettings();

}  // namespace quillmark
